// The Redis room directory: scripts for rooms, channels for frames, keys for node liveness.
#include "relay/RedisRoomDirectory.h"

#include <hiredis/hiredis.h>
#include <sys/socket.h>

#include <asio.hpp>
#include <future>

namespace relay {

namespace {

// Keeps rooms as Redis hashes and passes frames between nodes over two connections. Calls whose
// answer matters go through Command, which waits for the reply; the others go through Append,
// which queues them for a later Flush. Both share the command connection, its count of unread
// replies and the network thread, while the subscriber thread blocks on its own connection and
// posts what it reads to that thread. Connect has to succeed before Start, and StopOnNetworkThread
// needs the network thread still running.
constexpr int kMaxNodes = 2047;  // node numbers sit above the 20 serial bits of a player id

const char* kCreateScript =
    "if redis.call('EXISTS', KEYS[1]) == 1 then return -1 end "
    "redis.call('HSET', KEYS[1], 'max', ARGV[1], ARGV[2], ARGV[3]) "
    "redis.call('PEXPIRE', KEYS[1], ARGV[4]) "
    "return 0";
// Returns -2 for no such room, -3 for a full one, otherwise the whole hash with the newcomer in
// it. HLEN counts the 'max' field too, hence the minus one: with max 2 and two players HLEN is 3,
// and 3 - 1 >= 2 refuses a third.
const char* kJoinScript =
    "if redis.call('EXISTS', KEYS[1]) == 0 then return -2 end "
    "local max = tonumber(redis.call('HGET', KEYS[1], 'max') or '2') "
    "if redis.call('HLEN', KEYS[1]) - 1 >= max then return -3 end "
    "redis.call('HSET', KEYS[1], ARGV[1], ARGV[2]) "
    "redis.call('PEXPIRE', KEYS[1], ARGV[3]) "
    "return redis.call('HGETALL', KEYS[1])";
// A length of 1 means just the 'max' field is left, so the empty room is deleted at once and its
// name is free again before the expiry.
const char* kLeaveScript =
    "redis.call('HDEL', KEYS[1], ARGV[1]) "
    "if redis.call('HLEN', KEYS[1]) <= 1 then redis.call('DEL', KEYS[1]) end "
    "return 0";
// The HEXISTS test keeps a late update from bringing back a player who left, or from making a hash
// that has neither 'max' nor an expiry.
const char* kUpdateScript =
    "if redis.call('HEXISTS', KEYS[1], ARGV[1]) == 1 then redis.call('HSET', KEYS[1], ARGV[1], ARGV[2]) end "
    "return 0";

// Lengths keep a version holding ':' from meeting a room name holding one.
std::string RoomKey(const std::string& version, const std::string& name) {
  // Version "1:2" with name "x" gives "tuvrik:room:3:1:2:x", version "1" with name "2:x" gives
  // "tuvrik:room:1:1:2:x"; without the length both would end in "1:2:x".
  return "tuvrik:room:" + std::to_string(version.size()) + ":" + version + ":" + name;
}
std::string NodeKey(std::uint32_t node) { return "tuvrik:node:" + std::to_string(node); }
std::string Channel(std::uint32_t node) { return "tuvrik:to:" + std::to_string(node); }
std::string Field(std::int32_t player) { return "p:" + std::to_string(player); }

// High byte first whatever the machine's own order, so nodes on different hardware read the same
// number.
void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}
std::uint32_t GetU32(const char* p) {
  // Plain char may be signed; without the cast a byte such as 0xFF would widen to a negative
  // number and spoil the higher bits.
  auto b = reinterpret_cast<const unsigned char*>(p);
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// A member entry: its node, then the player as a "player entered" frame (decoded with the checks).
std::string EncodeMember(const DirectoryMember& m) {
  std::string out;
  PutU32(out, m.node);
  Frame frame = EncodeFrame(ServerMessage{server::PlayerEntered{RelayPlayer{m.id, m.properties}}});
  out.append(frame.begin(), frame.end());
  return out;
}

std::optional<DirectoryMember> DecodeMember(const char* data, std::size_t size) {
  // Four bytes of node number, then the four bytes at the front of the frame, which the decoder
  // does not take; the message body starts at offset 8.
  if (size < 8) return std::nullopt;
  std::string error;
  auto body = std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data) + 8, size - 8);
  auto message = DecodeServerMessage(body, error);
  const auto* entered = message ? std::get_if<server::PlayerEntered>(&*message) : nullptr;
  if (!entered) return std::nullopt;
  return DirectoryMember{entered->player.id, GetU32(data), entered->player.properties};
}

}  // namespace

// Owns one hiredis reply. It tests false both when no reply came and when Redis answered with an
// error, so callers need one check before reading type or elements.
struct RedisRoomDirectory::Reply {
  std::unique_ptr<redisReply, void (*)(void*)> reply{nullptr, freeReplyObject};
  explicit operator bool() const { return reply && reply->type != REDIS_REPLY_ERROR; }
  redisReply* operator->() const { return reply.get(); }
};

struct RedisRoomDirectory::Timer {
  explicit Timer(asio::io_context& io) : timer(io) {}
  asio::steady_timer timer;
};

RedisRoomDirectory::RedisRoomDirectory(asio::io_context& io, RelayHub& hub, RelayHub::LogFn log,
                                       RedisDirectorySettings settings)
    : io_(io), hub_(hub), log_(std::move(log)), settings_(settings), timer_(std::make_unique<Timer>(io)) {
  // Calling an empty std::function throws, so a do-nothing one stands in and the log calls need no
  // test.
  if (!log_) log_ = [](std::string_view) {};
}

RedisRoomDirectory::~RedisRoomDirectory() {
  stopping_ = true;
  // The subscriber thread sits in a blocking read; shutting the socket down makes that read fail
  // and the thread end. The context may be freed only after the join, because the thread still
  // uses it until then.
  if (subscriber_) ::shutdown(subscriber_->fd, SHUT_RDWR);
  if (subscriberThread_.joinable()) subscriberThread_.join();
  if (subscriber_) redisFree(subscriber_);
  if (commands_) redisFree(commands_);
}

// On failure the contexts stay in their fields for the destructor to free. The commands here run
// on the calling thread, which is why the network thread must not be using this object yet.
bool RedisRoomDirectory::Connect(const std::string& host, std::uint16_t port, std::string& error) {
  host_ = host;
  port_ = port;
  timeval timeout{1, 0};
  commands_ = redisConnectWithTimeout(host.c_str(), port, timeout);
  subscriber_ = redisConnectWithTimeout(host.c_str(), port, timeout);
  for (redisContext* c : {commands_, subscriber_}) {
    if (!c || c->err) {
      error = c ? c->errstr : "out of memory";
      return false;
    }
  }
  // Only the command connection gets a read timeout. The subscriber may wait a long time between
  // messages, and a timeout there would count as a lost connection and end its loop.
  redisSetTimeout(commands_, timeout);
  Reply n = Command({"INCR", "tuvrik:nodes"});
  if (!n || n->type != REDIS_REPLY_INTEGER) {
    error = "INCR refused";
    return false;
  }
  // Maps the ever-growing counter to 1..2047: 1 gives 1, 2047 gives 2047, 2048 gives 1 again. Zero
  // stays free for a hub without a directory, and 2047 shifted by 20 bits still fits a positive
  // int32.
  node_ = static_cast<std::uint32_t>((n->integer - 1) % kMaxNodes) + 1;
  Command({"SET", NodeKey(node_), "1", "PX", std::to_string(settings_.nodeLifetime.count())});
  std::string channel = Channel(node_);
  Reply sub;
  // The confirmation is read here, before the thread exists, so the channel is already live when
  // Connect returns and the two threads do not share the context.
  sub.reply.reset(static_cast<redisReply*>(redisCommand(subscriber_, "SUBSCRIBE %b", channel.data(), channel.size())));
  if (!sub) {
    error = "SUBSCRIBE refused";
    return false;
  }
  subscriberThread_ = std::thread([this] { Subscribe(); });
  return true;
}

void RedisRoomDirectory::Subscribe() {
  while (!stopping_) {
    void* raw = nullptr;
    if (redisGetReply(subscriber_, &raw) != REDIS_OK) {
      if (!stopping_) log_("Redis subscriber lost its connection");
      return;
    }
    Reply r;
    r.reply.reset(static_cast<redisReply*>(raw));
    // A published message arrives as three elements: kind, channel, payload.
    if (!r || r->type != REDIS_REPLY_ARRAY || r->elements != 3) continue;
    redisReply* payload = r->element[2];
    // Sender node, target player and the frame's own front take 4 bytes each, so anything under 12
    // cannot hold a frame.
    if (payload->type != REDIS_REPLY_STRING || payload->len < 12) continue;
    std::uint32_t from = GetU32(payload->str);
    auto to = static_cast<std::int32_t>(GetU32(payload->str + 4));
    // The frame is copied because the reply is freed at the end of this pass, before the posted
    // handler runs.
    std::vector<std::uint8_t> frame(payload->str + 8, payload->str + payload->len);
    asio::post(io_, [this, from, to, frame = std::move(frame)] { hub_.DeliverFromNode(from, to, frame); });
  }
}

bool RedisRoomDirectory::Reconnect() {
  if (commands_ && !commands_->err) return true;
  if (commands_) redisFree(commands_);
  // Replies still due on the old connection are gone with it; waiting for them on the new one
  // would block until the timeout.
  outstanding_ = 0;
  timeval timeout{1, 0};
  commands_ = redisConnectWithTimeout(host_.c_str(), port_, timeout);
  if (!commands_ || commands_->err) {
    log_("Redis did not answer");
    return false;
  }
  redisSetTimeout(commands_, timeout);
  return true;
}

RedisRoomDirectory::Reply RedisRoomDirectory::Command(const std::vector<std::string>& args) {
  // Redis answers in the order of sending, so queued replies have to be read first; otherwise this
  // call would get the answer to an earlier Append. Arguments go with their lengths since encoded
  // members hold zero bytes.
  Flush();
  Reply r;
  if (!Reconnect()) return r;
  std::vector<const char*> argv;
  std::vector<std::size_t> lengths;
  for (const auto& a : args) {
    argv.push_back(a.data());
    lengths.push_back(a.size());
  }
  r.reply.reset(static_cast<redisReply*>(
      redisCommandArgv(commands_, static_cast<int>(argv.size()), argv.data(), lengths.data())));
  if (!r.reply) log_("Redis command " + args.front() + " failed");
  return r;
}

// Queues a command whose result no one reads. The bytes go out with the next Flush, or with the
// next Command, which flushes first; without a connection the command is dropped.
void RedisRoomDirectory::Append(const std::vector<std::string>& args) {
  if (!Reconnect()) return;
  std::vector<const char*> argv;
  std::vector<std::size_t> lengths;
  for (const auto& a : args) {
    argv.push_back(a.data());
    lengths.push_back(a.size());
  }
  redisAppendCommandArgv(commands_, static_cast<int>(argv.size()), argv.data(), lengths.data());
  ++outstanding_;
  // One Flush is posted for a whole batch: ten frames sent within one handler cost one posted
  // Flush.
  if (!flushPosted_) {
    flushPosted_ = true;
    asio::post(io_, [this] { Flush(); });
  }
}

void RedisRoomDirectory::Flush() {
  flushPosted_ = false;
  while (outstanding_ > 0 && commands_ && !commands_->err) {
    void* raw = nullptr;
    if (redisGetReply(commands_, &raw) != REDIS_OK) break;
    freeReplyObject(raw);
    --outstanding_;
  }
  // After a failed read the remaining replies will not come, so the count is cleared here too, and
  // the next call reconnects.
  outstanding_ = 0;
}

std::int32_t RedisRoomDirectory::Create(const std::string& version, const std::string& name, int maxPlayers,
                                        const DirectoryMember& self) {
  Reply r = Command({"EVAL", kCreateScript, "1", RoomKey(version, name), std::to_string(maxPlayers), Field(self.id),
                     EncodeMember(self), std::to_string(settings_.roomLifetime.count())});
  if (!r || r->type != REDIS_REPLY_INTEGER) return RelayErrorCode::kInternalError;
  return r->integer == 0 ? 0 : RelayErrorCode::kRoomAlreadyExists;
}

std::int32_t RedisRoomDirectory::Join(const std::string& version, const std::string& name, const DirectoryMember& self,
                                      std::vector<DirectoryMember>& members) {
  Reply r = Command({"EVAL", kJoinScript, "1", RoomKey(version, name), Field(self.id), EncodeMember(self),
                     std::to_string(settings_.roomLifetime.count())});
  if (!r) return RelayErrorCode::kInternalError;
  // The script answers with a number when it refuses and with the hash when the player is in.
  if (r->type == REDIS_REPLY_INTEGER) {
    return r->integer == -2 ? RelayErrorCode::kRoomDoesNotExist : RelayErrorCode::kRoomFull;
  }
  if (r->type != REDIS_REPLY_ARRAY) return RelayErrorCode::kInternalError;
  members.clear();
  // HGETALL alternates field and value, so a room of two players gives six elements: 'max' and its
  // number, then two "p:" pairs. The list includes the caller, whose entry was written just
  // before.
  for (std::size_t i = 0; i + 1 < r->elements; i += 2) {
    redisReply* field = r->element[i];
    redisReply* value = r->element[i + 1];
    if (field->type != REDIS_REPLY_STRING || value->type != REDIS_REPLY_STRING) continue;
    if (std::string_view(field->str, field->len).substr(0, 2) != "p:") continue;
    if (auto m = DecodeMember(value->str, value->len)) {
      members.push_back(*m);
    } else {
      log_("Dropped a damaged member entry of room " + name);
    }
  }
  return 0;
}

void RedisRoomDirectory::Leave(const std::string& version, const std::string& name, std::int32_t playerId) {
  Append({"EVAL", kLeaveScript, "1", RoomKey(version, name), Field(playerId)});
}

void RedisRoomDirectory::Update(const std::string& version, const std::string& name, const DirectoryMember& self) {
  Append({"EVAL", kUpdateScript, "1", RoomKey(version, name), Field(self.id), EncodeMember(self)});
}

void RedisRoomDirectory::Deliver(std::uint32_t node, std::int32_t to, const Frame& frame) {
  std::string payload;
  payload.reserve(8 + frame.size());
  // Subscribe reads this same layout: sender node at 0, target player at 4, the frame from 8 on.
  PutU32(payload, node_);
  PutU32(payload, static_cast<std::uint32_t>(to));
  payload.append(frame.begin(), frame.end());
  Append({"PUBLISH", Channel(node), std::move(payload)});
}

void RedisRoomDirectory::Start() {
  asio::post(io_, [this] { Heartbeat(); });
}

void RedisRoomDirectory::Heartbeat() {
  // A timer handler already queued when the timer is cancelled still runs without an error code;
  // this test ends the chain then.
  if (stopping_) return;
  Append({"SET", NodeKey(node_), "1", "PX", std::to_string(settings_.nodeLifetime.count())});
  auto now = std::chrono::steady_clock::now();
  // With the default settings rooms are renewed about every tenth beat, which leaves two or three
  // renewals within a room's 30 seconds.
  if (now - lastRoomRefresh_ >= settings_.roomRefresh) {
    lastRoomRefresh_ = now;
    for (const auto& [version, name] : hub_.LocalRooms()) {
      Append({"PEXPIRE", RoomKey(version, name), std::to_string(settings_.roomLifetime.count())});
    }
  }
  for (std::uint32_t node : hub_.RemoteNodes()) {
    Reply alive = Command({"EXISTS", NodeKey(node)});
    // Only a definite "no such key" counts as a lost node; a failed command says nothing about the
    // peer, so its players stay.
    if (alive && alive->type == REDIS_REPLY_INTEGER && alive->integer == 0) hub_.NodeLost(node);
  }
  // The timer is set again after the work, so a slow Redis stretches the beat and beats do not
  // pile up.
  timer_->timer.expires_after(settings_.heartbeat);
  timer_->timer.async_wait([this](asio::error_code ec) {
    if (!ec) Heartbeat();
  });
}

void RedisRoomDirectory::StopOnNetworkThread(asio::io_context& io) {
  std::promise<void> done;
  asio::post(io, [&] {
    stopping_ = true;
    timer_->timer.cancel();
    Flush();
    // This node's players go with it; peers see them leave without waiting for the key to expire.
    Command({"DEL", NodeKey(node_)});
    done.set_value();
  });
  // The lambda refers to locals of this call, so the caller has to wait. Called on the network
  // thread itself, or with that thread stopped, the wait would not end.
  done.get_future().wait();
  if (subscriber_) ::shutdown(subscriber_->fd, SHUT_RDWR);
  if (subscriberThread_.joinable()) subscriberThread_.join();
}

}  // namespace relay
