// The announcement of the LAN pairing: one small JSON record per datagram.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace com::Network::LocalDiscovery {

// What a device tells the others while it looks for a partner. The datagram is the record's JSON
// text in ASCII, keys in this order; fields missing from a datagram keep their defaults.
// `Address` is the sender's own word about itself and is never used to reach it: the datagram's
// source address is. `DeviceId` is drawn afresh for each search (no lasting identifier goes on
// the network); it tells a device its own announcement from a stranger's that started in the
// same tick, and decides who is first between those two.
struct BroadCastData {
  static constexpr const char* kVersion = "_Version2_";
  static constexpr std::size_t kMaxBytes = 512;  // longer datagrams are not announcements

  std::string GameVersion = kVersion;
  std::int64_t StartBroadCast = 0;  // ticks (100 ns since the start of year 1), local clock
  std::string Address;
  std::int64_t DeviceId = 0;

  std::vector<std::uint8_t> ToBytes() const;
  // Fills this record from the bytes and returns it; damaged bytes leave it as it was.
  BroadCastData& FromBytes(const std::vector<std::uint8_t>& bytes);
  // The record the bytes hold, or nothing with the reason: not ASCII, too long, not JSON, a field
  // of the wrong type.
  static std::optional<BroadCastData> Decode(const std::vector<std::uint8_t>& bytes, std::string* problem);
};
ENGINE_RECORD(BroadCastData, GameVersion, StartBroadCast, Address, DeviceId)

}  // namespace com::Network::LocalDiscovery
