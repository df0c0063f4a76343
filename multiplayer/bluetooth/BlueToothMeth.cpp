// The Bluetooth message codec.
#include "multiplayer/bluetooth/BlueToothMeth.h"

#include "multiplayer/relay/MatchCalls.h"

namespace BlueToothMeth {

namespace {

// Turns match messages into bytes and back in three layers: the message itself, an envelope with
// an id, and packets small enough for one Bluetooth write. Sending runs Encode, SerializeWithAch
// and Fragment; receiving runs Reassembler::Add, DeserialzeWithAch and Decode, in the reverse
// order. Decode checks the layout first and the values second, so the battle is handed a Message
// only after Problem found nothing against it. The functions keep no state between calls; the
// Reassembler alone remembers the packets of envelopes that are still incomplete.
constexpr std::uint8_t kInts = 0, kText = 1;
constexpr std::size_t kMessageHeader = 5;   // type, kind, count
constexpr std::size_t kEnvelopeHeader = 6;  // type, id
constexpr std::uint8_t kLastFlag = 0x80;
constexpr int kBombingRun = 5;

void PutU16(Bytes& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xff));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void PutI32(Bytes& out, std::int32_t v) {
  // Shifting the unsigned copy keeps negative values well defined: -2 goes out as FE FF FF FF and
  // I32 reads it back as -2.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xff));
}
unsigned U16(const Bytes& b, std::size_t at) { return b[at] | (b[at + 1] << 8); }
std::int32_t I32(const Bytes& b, std::size_t at) {
  const std::uint32_t u = static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                          static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
  return static_cast<std::int32_t>(u);
}

// Counts on Meths running from 0 without gaps up to ShowAllShip; a type added after it is refused
// until this bound moves.
bool KnownType(unsigned v) { return v <= static_cast<unsigned>(Meths::ShowAllShip); }

bool Header(const Bytes& b, Meths& type, std::uint8_t& kind, std::size_t& count) {
  if (b.size() < kMessageHeader || !KnownType(U16(b, 0))) return false;
  type = static_cast<Meths>(U16(b, 0));
  kind = b[2];
  count = U16(b, 3);
  return true;
}

std::string Bad(const char* what, const std::vector<int>& ints) {
  return std::string(what) + ": " + std::to_string(ints.size()) + " integers";
}

// Takes the ship's four closing values from the back, since the number of cells varies. {34, 34,
// 35, 2, 0, 34, 1} gives hit cell 34, cells 34 and 35, shipType 2, shipVariant 0, startCellId 34
// and type 1. It needs at least five values, which Problem's size test guarantees.
MatchCalls::ShipMessage Ship(const std::vector<int>& v) {
  MatchCalls::ShipMessage s;
  s.hitCell = v.front();
  s.cells.assign(v.begin() + 1, v.end() - 4);
  s.shipType = v[v.size() - 4];
  s.shipVariant = v[v.size() - 3];
  s.startCellId = v[v.size() - 2];
  s.type = v.back();
  return s;
}

// Empty when the values of `m` are usable, else why not.
std::string Problem(const Message& m) {
  const std::vector<int>& v = m.ints;
  // For signals whose arrival is the whole message: one integer must be there, its value is not
  // looked at.
  auto one = [&](const char* what) { return v.size() == 1 ? std::string() : Bad(what, v); };
  switch (m.type) {
    case Meths::UpdateName: {
      if (!m.isText) return "UpdateName: not a text";
      if (m.text.size() > kMaxNameBytes) return "UpdateName: a name of " + std::to_string(m.text.size()) + " bytes";
      // Read as unsigned char, so bytes from 0x80 up, as in UTF-8 letters, pass; as a signed char
      // they would be negative and count as control characters.
      for (unsigned char c : m.text)
        if (c < 0x20 || c == 0x7f) return "UpdateName: a control character in the name";
      return {};
    }
    case Meths::AKN:
    case Meths::UPDATE:
    case Meths::ShowAllShip:
      return "type " + std::to_string(static_cast<int>(m.type)) + " is not a message of the match";
    default:
      break;
  }
  if (m.isText) return "type " + std::to_string(static_cast<int>(m.type)) + ": a text where integers belong";
  switch (m.type) {
    case Meths::SendShoot:
      // On the wire the order is cell, type, direction, while the check takes the direction
      // second. Three integers with another shot type fall through to the size test and are
      // refused.
      if (v.size() == 3 && v[1] == kBombingRun) return MatchCalls::Check(MatchCalls::ReceiveCustomShoot{v[0], v[2], v[1]});
      if (v.size() != 2) return Bad("SendShoot", v);
      return MatchCalls::Check(MatchCalls::ReceiveShoot{v[0], v[1]});
    case Meths::ShotResult:
      if (v.size() != 3) return Bad("ShotResult", v);
      return MatchCalls::Check(MatchCalls::ReceiveShootResult{v[0], v[1], v[2]});
    case Meths::ShipSinked:
    case Meths::ShowRemainShip: {
      // One hit cell, one to four ship cells and four closing values: 1 + 1 + 4 = 6 up to 1 + 4 +
      // 4 = 9.
      if (v.size() < 6 || v.size() > 9) return Bad("ship", v);
      const MatchCalls::ShipMessage s = Ship(v);
      return m.type == Meths::ShipSinked ? MatchCalls::Check(MatchCalls::ReceiveShipSinked{s})
                                         : MatchCalls::Check(MatchCalls::EnenyShowRemainShip{s});
    }
    case Meths::SwitchToEnemyTurn:
      if (v.size() != 1) return Bad("SwitchToEnemyTurn", v);
      return v[0] == 0 || v[0] == 1 ? std::string() : "SwitchToEnemyTurn: " + std::to_string(v[0]) + " is not 0 or 1";
    case Meths::StateChanged:
      if (v.size() != 1) return Bad("StateChanged", v);
      return MatchCalls::Check(MatchCalls::StateChanged{v[0]});
    case Meths::SendTimer1:
      if (v.size() != 1) return Bad("SendTimer1", v);
      return v[0] >= 0 && v[0] <= kLongestClock ? std::string() : "SendTimer1: " + std::to_string(v[0]) + " s";
    case Meths::Skin:
      if (v.size() != 1) return Bad("Skin", v);
      return v[0] >= 0 && v[0] <= kLastSkin ? std::string() : "Skin: " + std::to_string(v[0]) + " is no skin";
    case Meths::PlayerLoose:
      return one("PlayerLoose");
    case Meths::PlayerInactive:
      return one("PlayerInactive");
    case Meths::RevengeRequest:
      return one("RevengeRequest");
    case Meths::PlayerReady:
      return one("PlayerReady");
    case Meths::None:
      return one("keep-alive");
    default:
      return "unknown type";
  }
}

}  // namespace

Bytes SerializeInts(Meths idMeth, const std::vector<int>& ints) {
  Bytes out;
  PutU16(out, static_cast<unsigned>(idMeth));
  out.push_back(kInts);
  PutU16(out, static_cast<unsigned>(ints.size()));
  for (int v : ints) PutI32(out, v);
  return out;
}

bool DeserializeInts(const Bytes& bytes, Meths& idMeth, std::vector<int>& ints) {
  std::uint8_t kind = 0;
  std::size_t count = 0;
  // The size must match the count exactly: two integers make 5 + 4 * 2 = 13 bytes, and 12 or 14
  // are refused. On failure idMeth may already be overwritten, ints is not.
  if (!Header(bytes, idMeth, kind, count) || kind != kInts || bytes.size() != kMessageHeader + 4 * count) return false;
  ints.clear();
  for (std::size_t i = 0; i < count; ++i) ints.push_back(I32(bytes, kMessageHeader + 4 * i));
  return true;
}

Bytes SerializeString(Meths idMeth, const std::string& name) {
  Bytes out;
  PutU16(out, static_cast<unsigned>(idMeth));
  out.push_back(kText);
  PutU16(out, static_cast<unsigned>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  return out;
}

bool DeserializeString(const Bytes& bytes, Meths& idMeth, std::string& name) {
  std::uint8_t kind = 0;
  std::size_t count = 0;
  if (!Header(bytes, idMeth, kind, count) || kind != kText || bytes.size() != kMessageHeader + count) return false;
  name.assign(bytes.begin() + kMessageHeader, bytes.end());
  return true;
}

std::optional<Meths> GetIdMeth(const Bytes& bytes) {
  if (bytes.size() < 2 || !KnownType(U16(bytes, 0))) return std::nullopt;
  return static_cast<Meths>(U16(bytes, 0));
}

Bytes SerializeWithAch(Meths type, std::int32_t idPackage, const Bytes& bytes) {
  Bytes out;
  PutU16(out, static_cast<unsigned>(type));
  PutI32(out, idPackage);
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

std::optional<Bytes> DeserialzeWithAch(std::int32_t& idPackage, Meths& type, const Bytes& bytes) {
  // An envelope of exactly six bytes is valid and gives an empty body, which is how an
  // acknowledgement looks.
  if (bytes.size() < kEnvelopeHeader) return std::nullopt;
  const unsigned t = U16(bytes, 0);
  if (t != static_cast<unsigned>(Meths::AKN) && t != static_cast<unsigned>(Meths::UPDATE) &&
      t != static_cast<unsigned>(Meths::None))
    return std::nullopt;
  type = static_cast<Meths>(t);
  idPackage = I32(bytes, 2);
  return Bytes(bytes.begin() + kEnvelopeHeader, bytes.end());
}

Bytes Encode(const Message& m) { return m.isText ? SerializeString(m.type, m.text) : SerializeInts(m.type, m.ints); }

std::optional<Message> Decode(const Bytes& bytes, std::string& error) {
  Message m;
  std::uint8_t kind = 0;
  std::size_t count = 0;
  if (!Header(bytes, m.type, kind, count)) {
    error = "a message of " + std::to_string(bytes.size()) + " bytes without a known type";
    return std::nullopt;
  }
  m.isText = kind == kText;
  const bool read = m.isText ? DeserializeString(bytes, m.type, m.text) : DeserializeInts(bytes, m.type, m.ints);
  if (!read) {
    error = "type " + std::to_string(static_cast<int>(m.type)) + ": a layout of " + std::to_string(bytes.size()) +
            " bytes that does not add up";
    return std::nullopt;
  }
  if (std::string p = Problem(m); !p.empty()) {
    error = p;
    return std::nullopt;
  }
  return m;
}

std::vector<Bytes> Fragment(const Bytes& envelope, std::uint8_t tag, std::size_t limit) {
  std::vector<Bytes> out;
  if (limit <= kPacketHeader) return out;
  const std::size_t slice = limit - kPacketHeader;
  // Rounds up: with a limit of 20 a slice is 18, so 40 bytes need (40 + 17) / 18 = 3 packets of
  // 18, 18 and 4 bytes before headers. An empty envelope still gets one packet, to carry the last
  // flag.
  const std::size_t count = envelope.empty() ? 1 : (envelope.size() + slice - 1) / slice;
  if (count > kMaxPackets) return out;
  for (std::size_t i = 0; i < count; ++i) {
    Bytes p{tag, static_cast<std::uint8_t>(i | (i + 1 == count ? kLastFlag : 0))};
    const std::size_t from = i * slice, to = std::min(envelope.size(), from + slice);
    p.insert(p.end(), envelope.begin() + static_cast<std::ptrdiff_t>(from), envelope.begin() + static_cast<std::ptrdiff_t>(to));
    out.push_back(std::move(p));
  }
  return out;
}

std::optional<Bytes> Reassembler::Add(const Bytes& packet, std::string& error) {
  if (packet.size() < kPacketHeader) {
    error = "a packet of " + std::to_string(packet.size()) + " bytes";
    return std::nullopt;
  }
  const std::uint8_t tag = packet[0];
  const int index = packet[1] & ~kLastFlag;
  const bool last = (packet[1] & kLastFlag) != 0;
  if (index >= static_cast<int>(kMaxPackets)) {
    error = "packet index " + std::to_string(index);
    return std::nullopt;
  }
  auto it = open_.find(tag);
  if (it == open_.end()) {
    if (open_.size() >= kOpen) {
      auto oldest = open_.begin();
      for (auto o = open_.begin(); o != open_.end(); ++o)
        if (o->second.order < oldest->second.order) oldest = o;
      open_.erase(oldest);
    }
    it = open_.emplace(tag, Open{}).first;
    it->second.order = counter_++;
  }
  Open& o = it->second;
  if (last) {
    // The end may be named only once per envelope: a second, different end or a part already
    // stored beyond it means that the packets do not belong together, and all of them are dropped.
    if ((o.last >= 0 && o.last != index) || (!o.parts.empty() && o.parts.rbegin()->first > index)) {
      open_.erase(it);
      error = "packets of one envelope that disagree on its end";
      return std::nullopt;
    }
    o.last = index;
  } else if (o.last >= 0 && index >= o.last) {
    open_.erase(it);
    error = "a packet past the envelope's end";
    return std::nullopt;
  }
  o.parts[index] = Bytes(packet.begin() + kPacketHeader, packet.end());
  // No stored index lies past the end, so as many parts as last + 1 means none is missing. Packets
  // 0x00, 0x82, 0x01 set last to 2 and complete on the third.
  if (o.last < 0 || o.parts.size() != static_cast<std::size_t>(o.last + 1)) return std::nullopt;
  Bytes whole;
  // The map is ordered by index, so the slices join correctly whatever order they arrived in.
  for (auto& [i, part] : o.parts) whole.insert(whole.end(), part.begin(), part.end());
  open_.erase(it);
  return whole;
}

}  // namespace BlueToothMeth
