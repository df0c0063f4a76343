// The Bluetooth match messages: their bytes, their envelope, their packets and the checks at the door.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace BlueToothMeth {

using Bytes = std::vector<std::uint8_t>;

enum class Meths : std::uint16_t {
  SendShoot = 0,
  ShowRemainShip = 1,
  UpdateName = 2,
  ShotResult = 3,
  ShipSinked = 4,
  PlayerLoose = 5,
  SwitchToEnemyTurn = 6,
  PlayerInactive = 7,
  RevengeRequest = 8,
  StateChanged = 9,
  SendTimer1 = 10,
  Skin = 11,
  PlayerReady = 12,
  None = 13,  // the keep-alive
  AKN = 14,   // envelope: the acknowledgement of an id
  UPDATE = 15,  // envelope: a message that wants an acknowledgement
  ShowAllShip = 16,
};

inline constexpr std::size_t kMaxNameBytes = 64;
inline constexpr int kLastSkin = 63;
inline constexpr int kLongestClock = 3600;  // seconds; a clock message above this is not a move clock

// A message: a type and either integers or one string.
struct Message {
  Meths type = Meths::None;
  std::vector<int> ints;
  std::string text;
  bool isText = false;
  bool operator==(const Message&) const = default;
};

// Message bytes: u16 type, u8 kind (0 integers, 1 text), u16 count, then the integers as 32-bit
// little-endian values or the text's bytes.
Bytes SerializeInts(Meths idMeth, const std::vector<int>& ints);
bool DeserializeInts(const Bytes& bytes, Meths& idMeth, std::vector<int>& ints);
Bytes SerializeString(Meths idMeth, const std::string& name);
bool DeserializeString(const Bytes& bytes, Meths& idMeth, std::string& name);
std::optional<Meths> GetIdMeth(const Bytes& bytes);

// Envelope: u16 envelope type (UPDATE, AKN or None), i32 id, then the message bytes.
Bytes SerializeWithAch(Meths type, std::int32_t idPackage, const Bytes& bytes);
std::optional<Bytes> DeserialzeWithAch(std::int32_t& idPackage, Meths& type, const Bytes& bytes);

// What the other device sent, decoded and checked: the layout exactly, and values the battle can
// use (cells of the 10 x 10 board, shot types 0 to 7 with the bombing run's direction 0 to 3, ships
// of 1 to 4 distinct cells, results 0 or 1, states 0 to 6, a clock of 0 to kLongestClock seconds,
// a skin 0 to kLastSkin, a name of at most kMaxNameBytes printable bytes). Nothing, with the reason
// in `error`, otherwise.
std::optional<Message> Decode(const Bytes& bytes, std::string& error);
Bytes Encode(const Message& message);

// Packets of at most `limit` bytes: u8 tag (one per envelope sent), u8 index with the top bit on
// the last packet, then a slice of the envelope.
inline constexpr std::size_t kPacketHeader = 2;
inline constexpr std::size_t kMaxPackets = 16;
std::vector<Bytes> Fragment(const Bytes& envelope, std::uint8_t tag, std::size_t limit);

// Puts packets back together; a packet of a tag not seen lately starts a new envelope, and the
// oldest unfinished one is dropped once kOpen are open, so lost or stale slices never pile up.
class Reassembler {
 public:
  static constexpr std::size_t kOpen = 4;
  // The whole envelope once its last missing packet arrived; `error` says why a packet was refused.
  std::optional<Bytes> Add(const Bytes& packet, std::string& error);

 private:
  struct Open {
    std::map<int, Bytes> parts;
    int last = -1;
    std::uint64_t order = 0;
  };
  std::map<std::uint8_t, Open> open_;
  std::uint64_t counter_ = 0;
};

}  // namespace BlueToothMeth
