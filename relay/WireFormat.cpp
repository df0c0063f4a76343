// Encoding and strict decoding of the relay's frames.
#include "relay/WireFormat.h"

#include <bit>
#include <cstring>

namespace relay {

namespace {

// The first byte of a body. Client messages count up from 1 (SendCall is 8, Ping 9) and server
// messages from 64 (CallFrom is 72, Closing 74), so a message sent the wrong way is refused as an
// unknown type. 0 is left unused: the decoders take it for a type that could not be read.
// Inserting a name in the middle renumbers those after it and breaks peers built with the old
// numbers.
enum class Type : std::uint8_t {
  Hello = 1, JoinLobby, LeaveLobby, SetProperties, CreateRoom, JoinRoom, LeaveRoom, SendCall, Ping,
  Welcome = 64, LobbyJoined, RoomList, RoomJoined, RequestFailed, PlayerEntered, PlayerLeft,
  PropertiesChanged, CallFrom, Pong, Closing,
};

// Written before each argument of a call. The numbers are part of the wire format and are set
// apart from the order of the alternatives in RelayValue, so reordering the variant does not
// change a frame.
enum class ValueTag : std::uint8_t { Int = 1, IntArray = 2, Bool = 3, Float = 4 };
enum class PropertyTag : std::uint8_t { Int = 1, Text = 2 };

// Builds one frame, numbers in big-endian order. It checks no limits: counts and lengths are cut
// to the width of their field, so values must be within the limits before they get here, as
// CheckCall and CheckProperties test.
class Writer {
 public:
  // Leaves room for the length, which is not known until Finish.
  Writer() { out_.resize(4); }
  void U8(std::uint8_t v) { out_.push_back(v); }
  void Kind(Type t) { U8(static_cast<std::uint8_t>(t)); }
  void U16(std::uint16_t v) {
    out_.push_back(static_cast<std::uint8_t>(v >> 8));
    out_.push_back(static_cast<std::uint8_t>(v));
  }
  void U32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out_.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // A two-byte length, then the raw bytes with no terminator: "Skin" becomes 00 04 and four
  // characters.
  void Text(std::string_view s) {
    U16(static_cast<std::uint16_t>(s.size()));
    out_.insert(out_.end(), s.begin(), s.end());
  }
  // The map is walked in key order, so the keys go out strictly ascending, which
  // Reader::Properties demands. A container without that order would produce frames the other end
  // refuses.
  void Properties(const RelayProperties& properties) {
    U8(static_cast<std::uint8_t>(properties.size()));
    for (const auto& [key, value] : properties) {
      Text(key);
      if (const auto* i = std::get_if<std::int32_t>(&value)) {
        U8(static_cast<std::uint8_t>(PropertyTag::Int));
        I32(*i);
      } else {
        U8(static_cast<std::uint8_t>(PropertyTag::Text));
        Text(std::get<std::string>(value));
      }
    }
  }
  void Player(const RelayPlayer& p) {
    I32(p.id);
    Properties(p.properties);
  }
  // The shared tail of SendCall and CallFrom. CallFromFrame copies these bytes unread, so both
  // messages must go on using the same layout.
  void Call(const RelayCall& call) {
    I32(call.view);
    Text(call.method);
    U8(static_cast<std::uint8_t>(call.args.size()));
    for (const RelayValue& v : call.args) {
      std::visit(
          [this](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // The branches test the exact type, so each alternative gets its own tag; the last
            // else takes what remains, which is float. A new alternative in RelayValue needs a
            // branch here and a case in Reader::Call.
            if constexpr (std::is_same_v<T, std::int32_t>) {
              U8(static_cast<std::uint8_t>(ValueTag::Int));
              I32(x);
            } else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
              U8(static_cast<std::uint8_t>(ValueTag::IntArray));
              U16(static_cast<std::uint16_t>(x.size()));
              for (std::int32_t i : x) I32(i);
            } else if constexpr (std::is_same_v<T, bool>) {
              U8(static_cast<std::uint8_t>(ValueTag::Bool));
              U8(x ? 1 : 0);
            } else {
              U8(static_cast<std::uint8_t>(ValueTag::Float));
              // The float travels as its 32 bits, so it arrives bit for bit, NaN included.
              U32(std::bit_cast<std::uint32_t>(x));
            }
          },
          v);
    }
  }
  Frame Finish() {
    // The length leaves out its own four bytes. A Ping has a one-byte body, so its frame is 00 00
    // 00 01 09. The buffer is moved out, so the Writer is spent after this.
    const auto size = static_cast<std::uint32_t>(out_.size() - 4);
    for (int i = 0; i < 4; ++i) out_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    return std::move(out_);
  }

 private:
  Frame out_;
};

// Reads a body; the first failure sticks and names what was wrong.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> in) : in_(in) {}
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // Later failures are mostly results of the first one, so they do not overwrite it. The reason
  // must not be empty, because an empty error_ means no failure.
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }
  bool AtEnd() const { return pos_ == in_.size(); }

  // After a failure the read methods return zero or empty values and do not move on, so a decoder
  // can read several fields in a row and test ok() once. Such values mean nothing until ok() has
  // been tested.
  std::uint8_t U8() {
    if (!Need(1)) return 0;
    return in_[pos_++];
  }
  std::uint16_t U16() {
    if (!Need(2)) return 0;
    std::uint16_t v = static_cast<std::uint16_t>((in_[pos_] << 8) | in_[pos_ + 1]);
    pos_ += 2;
    return v;
  }
  std::uint32_t U32() {
    if (!Need(4)) return 0;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | in_[pos_++];
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  // Refuses 2 to 255, so that a flag has one encoding for each value.
  bool Bool(const char* what) {
    std::uint8_t b = U8();
    if (b > 1) Fail(std::string(what) + " is not 0 or 1");
    return b == 1;
  }
  std::string Text(std::size_t maxLength, const char* what) {
    std::uint16_t n = U16();
    // After a failed read n is 0, which would otherwise look like a valid empty text. The length
    // is compared with the limit before the bytes are looked for, so the error names the limit. An
    // empty text passes here; names are tested by the IsValid functions.
    if (!ok()) return {};
    if (n > maxLength) {
      Fail(std::string(what) + " longer than " + std::to_string(maxLength));
      return {};
    }
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  RelayProperties Properties() {
    RelayProperties out;
    std::uint8_t count = U8();
    // Failing here makes ok() false, so the loop below does not start.
    if (count > kMaxProperties) Fail("more than " + std::to_string(kMaxProperties) + " properties");
    std::string previous;
    for (std::uint8_t i = 0; ok() && i < count; ++i) {
      std::string key = Text(kMaxPropertyKey, "property key");
      if (!ok()) break;
      if (!IsValidPropertyKey(key)) Fail("property key '" + key + "'");
      // Strictly ascending keys rule out duplicates, which emplace would silently ignore, and give
      // a table one order on the wire: "Name" then "Skin" passes, while "Skin" then "Name", or
      // "Name" twice, fails.
      if (i > 0 && key <= previous) Fail("property keys out of order");
      auto tag = static_cast<PropertyTag>(U8());
      if (tag == PropertyTag::Int) {
        out.emplace(key, I32());
      } else if (tag == PropertyTag::Text) {
        out.emplace(key, Text(kMaxPropertyText, "property text"));
      } else {
        // Also reached with tag 0 after a failed key; the earlier error is kept then. The
        // half-filled table is dropped later, when Finish sees the failure.
        Fail("property type " + std::to_string(static_cast<int>(tag)));
      }
      previous = std::move(key);
    }
    return out;
  }
  RelayPlayer Player() {
    RelayPlayer p;
    p.id = I32();
    p.properties = Properties();
    return p;
  }
  RelayCall Call() {
    // Applies the limits of CheckCall to the individual parts, since the sender may not have done
    // so. If the name fails, count reads as 0 and the loop is skipped.
    RelayCall call;
    call.view = I32();
    call.method = Text(kMaxMethodName, "method name");
    if (ok() && !IsValidMethodName(call.method)) Fail("method name '" + call.method + "'");
    std::uint8_t count = U8();
    if (count > kMaxCallArgs) Fail("more than " + std::to_string(kMaxCallArgs) + " arguments");
    for (std::uint8_t i = 0; ok() && i < count; ++i) {
      auto tag = static_cast<ValueTag>(U8());
      switch (tag) {
        case ValueTag::Int: call.args.emplace_back(I32()); break;
        case ValueTag::IntArray: {
          std::uint16_t n = U16();
          if (n > kMaxArrayLength) {
            Fail("int array longer than " + std::to_string(kMaxArrayLength));
            break;
          }
          std::vector<std::int32_t> values;
          // Makes sure the bytes are there before memory is reserved: 256 elements need 1024
          // bytes, and a body that holds fewer fails here. The break leaves the switch, and the
          // loop then ends because ok() is false.
          if (!Need(std::size_t{n} * 4)) break;
          values.reserve(n);
          for (std::uint16_t k = 0; k < n; ++k) values.push_back(I32());
          call.args.emplace_back(std::move(values));
          break;
        }
        case ValueTag::Bool: call.args.emplace_back(Bool("bool argument")); break;
        case ValueTag::Float: call.args.emplace_back(std::bit_cast<float>(U32())); break;
        default: Fail("argument type " + std::to_string(static_cast<int>(tag)));
      }
    }
    return call;
  }

 private:
  bool Need(std::size_t n) {
    if (!ok()) return false;
    // Compares with what is left instead of adding to pos_, so a large n cannot overflow. pos_
    // never passes the end, since the readers advance by no more than they asked for here.
    if (in_.size() - pos_ < n) {
      Fail("message cut short");
      return false;
    }
    return true;
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  std::string error_;
};

// Plain ASCII ranges, so the answer does not depend on the locale as isalnum would.
bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsPrintableName(std::string_view s, std::size_t maxLength) {
  if (s.empty() || s.size() > maxLength) return false;
  for (char c : s) {
    // Accepts '!' to '~', which leaves out the space (0x20), control characters and DEL (0x7f).
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative or above
    // 0x7e.
    if (c < 0x21 || c > 0x7e) return false;
  }
  return true;
}

// The last step of each decoded message. Bytes left over are an error too, so a Ping body of 09 00
// is refused. T is named by the caller so that a single message converts to the variant.
template <class T>
std::optional<T> Finish(Reader& r, T message, std::string& error) {
  if (r.ok() && !r.AtEnd()) r.Fail("bytes after the message");
  if (!r.ok()) {
    error = r.error();
    return std::nullopt;
  }
  return message;
}

}  // namespace

std::string_view ToString(RelayDisconnectCause cause) {
  switch (cause) {
    case RelayDisconnectCause::None: return "None";
    case RelayDisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    case RelayDisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
    case RelayDisconnectCause::ServerTimeout: return "ServerTimeout";
    case RelayDisconnectCause::ClientTimeout: return "ClientTimeout";
    case RelayDisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
    case RelayDisconnectCause::InvalidVersion: return "InvalidVersion";
    case RelayDisconnectCause::ProtocolError: return "ProtocolError";
    case RelayDisconnectCause::Exception: return "Exception";
  }
  // There is no default above, so compilers that check switches can point out a cause added
  // without a name. A value cast from a number outside the enum ends up here.
  return "Unknown";
}

bool IsValidMethodName(std::string_view name) {
  if (name.empty() || name.size() > kMaxMethodName) return false;
  for (char c : name) {
    if (!IsWordChar(c)) return false;
  }
  return true;
}

bool IsValidRoomName(std::string_view name) { return IsPrintableName(name, kMaxRoomName); }
bool IsValidVersion(std::string_view version) { return IsPrintableName(version, kMaxVersion); }

bool IsValidPropertyKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxPropertyKey) return false;
  for (char c : key) {
    if (!IsWordChar(c)) return false;
  }
  return true;
}

// Returns the reason the call cannot be sent, or an empty string when it can.
std::string CheckCall(const RelayCall& call) {
  if (!IsValidMethodName(call.method)) return "method name '" + call.method + "'";
  if (call.args.size() > kMaxCallArgs) return "more than " + std::to_string(kMaxCallArgs) + " arguments";
  for (const RelayValue& v : call.args) {
    if (const auto* a = std::get_if<std::vector<std::int32_t>>(&v); a && a->size() > kMaxArrayLength) {
      return "int array longer than " + std::to_string(kMaxArrayLength);
    }
  }
  // The counts must be tested before encoding, because the Writer cuts them to their fields. The
  // total needs its own test: 16 arrays of 256 ints pass the limits above, but take 16 * (1 + 2 +
  // 1024) = 16432 bytes, more than the 16384 of a body. The 4 taken off is the length prefix.
  if (EncodeFrame(client::SendCall{call}).size() - 4 > kMaxFrameBytes) return "call larger than a frame";
  return {};
}

// Returns the reason for refusal, or an empty string. Needs no test of the total: 8 entries of at
// most 2 + 32 + 1 + 2 + 128 bytes come to 1320, far below a frame.
std::string CheckProperties(const RelayProperties& properties) {
  if (properties.size() > kMaxProperties) return "more than " + std::to_string(kMaxProperties) + " properties";
  for (const auto& [key, value] : properties) {
    if (!IsValidPropertyKey(key)) return "property key '" + key + "'";
    if (const auto* s = std::get_if<std::string>(&value); s && s->size() > kMaxPropertyText) {
      return "property '" + key + "' longer than " + std::to_string(kMaxPropertyText);
    }
  }
  return {};
}

// The fields are written in the order DecodeClientMessage reads them, so a change to one needs the
// same change to the other. The final else stands for Ping: a new message type without its own
// branch would be sent as one, provided it compiles.
Frame EncodeFrame(const ClientMessage& message) {
  Writer w;
  std::visit(
      [&w](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, client::Hello>) {
          w.Kind(Type::Hello);
          w.Text(m.version);
        } else if constexpr (std::is_same_v<T, client::JoinLobby>) {
          w.Kind(Type::JoinLobby);
        } else if constexpr (std::is_same_v<T, client::LeaveLobby>) {
          w.Kind(Type::LeaveLobby);
        } else if constexpr (std::is_same_v<T, client::SetProperties>) {
          w.Kind(Type::SetProperties);
          w.Properties(m.properties);
        } else if constexpr (std::is_same_v<T, client::CreateRoom>) {
          w.Kind(Type::CreateRoom);
          w.Text(m.name);
          w.U8(m.maxPlayers);
        } else if constexpr (std::is_same_v<T, client::JoinRoom>) {
          w.Kind(Type::JoinRoom);
          w.Text(m.name);
        } else if constexpr (std::is_same_v<T, client::LeaveRoom>) {
          w.Kind(Type::LeaveRoom);
        } else if constexpr (std::is_same_v<T, client::SendCall>) {
          w.Kind(Type::SendCall);
          w.Call(m.call);
        } else {
          w.Kind(Type::Ping);
        }
      },
      message);
  return w.Finish();
}

Frame EncodeFrame(const ServerMessage& message) {
  Writer w;
  std::visit(
      [&w](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, server::Welcome>) {
          w.Kind(Type::Welcome);
          w.I32(m.playerId);
        } else if constexpr (std::is_same_v<T, server::LobbyJoined>) {
          w.Kind(Type::LobbyJoined);
        } else if constexpr (std::is_same_v<T, server::RoomList>) {
          w.Kind(Type::RoomList);
          w.I32(m.openRooms);
        } else if constexpr (std::is_same_v<T, server::RoomJoined>) {
          w.Kind(Type::RoomJoined);
          w.Text(m.name);
          w.U8(m.created ? 1 : 0);
          // One byte for the count; DecodeServerMessage refuses more than kMaxRoomPlayers.
          w.U8(static_cast<std::uint8_t>(m.players.size()));
          for (const RelayPlayer& p : m.players) w.Player(p);
        } else if constexpr (std::is_same_v<T, server::RequestFailed>) {
          w.Kind(Type::RequestFailed);
          w.U8(m.create ? 1 : 0);
          w.I32(m.code);
          // Keep the message within kMaxPropertyText (128 bytes): nothing here shortens it, and
          // the decoder refuses a longer one.
          w.Text(m.message);
        } else if constexpr (std::is_same_v<T, server::PlayerEntered>) {
          w.Kind(Type::PlayerEntered);
          w.Player(m.player);
        } else if constexpr (std::is_same_v<T, server::PlayerLeft>) {
          w.Kind(Type::PlayerLeft);
          w.I32(m.playerId);
        } else if constexpr (std::is_same_v<T, server::PropertiesChanged>) {
          w.Kind(Type::PropertiesChanged);
          w.Player(m.player);
        } else if constexpr (std::is_same_v<T, server::CallFrom>) {
          w.Kind(Type::CallFrom);
          w.I32(m.sender);
          w.Call(m.call);
        } else if constexpr (std::is_same_v<T, server::Pong>) {
          w.Kind(Type::Pong);
        } else {
          w.Kind(Type::Closing);
          w.U8(static_cast<std::uint8_t>(m.cause));
        }
      },
      message);
  return w.Finish();
}

// Looks at the type byte alone and says nothing about the rest of the body. An empty body gives
// false, so a body that passes also meets the needs of CallFromFrame.
bool IsSendCall(std::span<const std::uint8_t> body) {
  return !body.empty() && body[0] == static_cast<std::uint8_t>(Type::SendCall);
}

// Turns a SendCall body into a CallFrom frame without decoding and encoding the arguments again:
// it swaps the type byte, puts the sender after it and copies the rest. The body must not be
// empty, or size() - 1 wraps round. It is not checked here, so decode it first if it came from a
// client.
Frame CallFromFrame(std::int32_t sender, std::span<const std::uint8_t> sendCallBody) {
  // New type byte, sender id, then the body without its old type byte. A 21-byte SendCall gives 1
  // + 4 + 20 = 25, and the frame is 29 bytes with its prefix.
  const std::size_t length = 1 + 4 + (sendCallBody.size() - 1);
  Frame out;
  out.reserve(4 + length);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
  out.push_back(static_cast<std::uint8_t>(Type::CallFrom));
  const auto id = static_cast<std::uint32_t>(sender);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(id >> shift));
  out.insert(out.end(), sendCallBody.begin() + 1, sendCallBody.end());
  return out;
}

std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> body, std::string& error) {
  Reader r(body);
  const Type type = static_cast<Type>(r.U8());
  // An empty body makes U8 fail; Type{} is 0, which matches no case, so control falls to the
  // default and the reader's "message cut short" is reported.
  switch (r.ok() ? type : Type{}) {
    case Type::Hello: {
      client::Hello m{r.Text(kMaxVersion, "game version")};
      // The ok() test keeps an empty text left by a failed read from being judged as a version.
      if (r.ok() && !IsValidVersion(m.version)) r.Fail("game version '" + m.version + "'");
      return Finish<ClientMessage>(r, m, error);
    }
    case Type::JoinLobby: return Finish<ClientMessage>(r, client::JoinLobby{}, error);
    case Type::LeaveLobby: return Finish<ClientMessage>(r, client::LeaveLobby{}, error);
    case Type::SetProperties: return Finish<ClientMessage>(r, client::SetProperties{r.Properties()}, error);
    case Type::CreateRoom: {
      client::CreateRoom m;
      m.name = r.Text(kMaxRoomName, "room name");
      if (r.ok() && !IsValidRoomName(m.name)) r.Fail("room name '" + m.name + "'");
      m.maxPlayers = r.U8();
      // Room sizes 1 and 2 pass; 0 and 3 upwards fail the whole message, not just the request.
      if (r.ok() && (m.maxPlayers < 1 || m.maxPlayers > kMaxRoomPlayers)) {
        r.Fail("room size " + std::to_string(m.maxPlayers));
      }
      return Finish<ClientMessage>(r, m, error);
    }
    case Type::JoinRoom: {
      client::JoinRoom m{r.Text(kMaxRoomName, "room name")};
      if (r.ok() && !IsValidRoomName(m.name)) r.Fail("room name '" + m.name + "'");
      return Finish<ClientMessage>(r, m, error);
    }
    case Type::LeaveRoom: return Finish<ClientMessage>(r, client::LeaveRoom{}, error);
    // The braces read the call before Finish runs, so Finish sees the reader's final position and
    // error.
    case Type::SendCall: return Finish<ClientMessage>(r, client::SendCall{r.Call()}, error);
    case Type::Ping: return Finish<ClientMessage>(r, client::Ping{}, error);
    default: break;
  }
  // Reached for a type that is unknown or belongs to the other direction, and for a body without a
  // type byte. error is left untouched when decoding succeeds.
  error = r.ok() ? "message type " + std::to_string(static_cast<int>(type)) : r.error();
  return std::nullopt;
}

// The counterpart of DecodeClientMessage for the receiving client, just as strict with the relay's
// frames.
std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> body, std::string& error) {
  Reader r(body);
  const Type type = static_cast<Type>(r.U8());
  switch (r.ok() ? type : Type{}) {
    case Type::Welcome: return Finish<ServerMessage>(r, server::Welcome{r.I32()}, error);
    case Type::LobbyJoined: return Finish<ServerMessage>(r, server::LobbyJoined{}, error);
    case Type::RoomList: return Finish<ServerMessage>(r, server::RoomList{r.I32()}, error);
    case Type::RoomJoined: {
      server::RoomJoined m;
      m.name = r.Text(kMaxRoomName, "room name");
      if (r.ok() && !IsValidRoomName(m.name)) r.Fail("room name '" + m.name + "'");
      m.created = r.Bool("created flag");
      std::uint8_t count = r.U8();
      // An excessive count fails the reader, so the loop below reads no players. A count of 0 is
      // accepted.
      if (count > kMaxRoomPlayers) r.Fail("more than " + std::to_string(kMaxRoomPlayers) + " players");
      for (std::uint8_t i = 0; r.ok() && i < count; ++i) m.players.push_back(r.Player());
      return Finish<ServerMessage>(r, m, error);
    }
    case Type::RequestFailed: {
      server::RequestFailed m;
      m.create = r.Bool("create flag");
      m.code = r.I32();
      m.message = r.Text(kMaxPropertyText, "failure message");
      return Finish<ServerMessage>(r, m, error);
    }
    case Type::PlayerEntered: return Finish<ServerMessage>(r, server::PlayerEntered{r.Player()}, error);
    case Type::PlayerLeft: return Finish<ServerMessage>(r, server::PlayerLeft{r.I32()}, error);
    case Type::PropertiesChanged: return Finish<ServerMessage>(r, server::PropertiesChanged{r.Player()}, error);
    case Type::CallFrom: {
      server::CallFrom m;
      m.sender = r.I32();
      m.call = r.Call();
      return Finish<ServerMessage>(r, m, error);
    }
    case Type::Pong: return Finish<ServerMessage>(r, server::Pong{}, error);
    case Type::Closing: {
      std::uint8_t cause = r.U8();
      // Tested before the cast, so that a decoded Closing holds a named cause. A new cause must
      // also raise kLastRelayDisconnectCause, or it is refused here.
      if (r.ok() && cause > kLastRelayDisconnectCause) r.Fail("disconnect cause " + std::to_string(cause));
      return Finish<ServerMessage>(r, server::Closing{static_cast<RelayDisconnectCause>(cause)}, error);
    }
    default: break;
  }
  error = r.ok() ? "message type " + std::to_string(static_cast<int>(type)) : r.error();
  return std::nullopt;
}

// Adds bytes as they arrive, cut anywhere, even inside a length prefix. It may move the buffer, so
// a span returned by Next must not be used after it. False means the stream has failed, and it
// stays failed, because there is no telling where the next frame starts.
bool FrameDecoder::Feed(std::span<const std::uint8_t> bytes) {
  if (failed_) return false;
  // The usual case: what came before was read to the end, so the buffer restarts without copying
  // and keeps its capacity.
  if (readPos_ > 0 && readPos_ == buffer_.size()) {
    buffer_.clear();
    readPos_ = 0;
  } else if (readPos_ > 4096 && readPos_ * 2 > buffer_.size()) {
    // Drops consumed bytes once they exceed 4096 and make up more than half the buffer, so each
    // move copies fewer bytes than it frees. With 6000 of 10000 bytes read, 4000 move; with 4500
    // read, nothing moves yet.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(readPos_));
    readPos_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return CheckHeader();
}

bool FrameDecoder::CheckHeader() {
  if (failed_) return false;
  // An incomplete prefix is no error; it is looked at again when more bytes have come.
  if (buffered() < 4) return true;
  const std::uint8_t* p = buffer_.data() + readPos_;
  std::uint32_t length = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  // Checked before the body arrives, so a huge length is refused at once instead of being buffered
  // for. 00 00 40 00 (16384) passes and 00 00 40 01 does not. 0 fails because a body has at least
  // its type byte.
  if (length == 0 || length > kMaxFrameBytes) {
    failed_ = true;
    error_ = "frame length " + std::to_string(length) + " outside 1.." + std::to_string(kMaxFrameBytes);
    return false;
  }
  return true;
}

// Returns the next whole body as a view into the buffer, without a copy, or nothing. Nothing can
// mean that more bytes are needed or that the stream failed; failed() tells them apart.
std::optional<std::span<const std::uint8_t>> FrameDecoder::Next() {
  if (failed_ || buffered() < 4) return std::nullopt;
  const std::uint8_t* p = buffer_.data() + readPos_;
  std::uint32_t length = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
  // The length already passed CheckHeader, from Feed or from the previous Next, so it is within
  // the limit. A partial frame stays put and readPos_ does not move.
  if (buffered() < 4 + std::size_t{length}) return std::nullopt;
  std::span<const std::uint8_t> body(p + 4, length);
  // Moves on first, so that the check below looks at the following frame. If that one is bad the
  // decoder fails, yet this body is still returned and stays valid, since the check leaves the
  // buffer alone.
  readPos_ += 4 + length;
  // The header of the frame after this one is checked as soon as it is whole.
  CheckHeader();
  return body;
}

}  // namespace relay
