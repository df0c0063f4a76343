// The relay's load figures: 500 rooms of two clients play a scripted battle's calls through one
// node, then through two nodes sharing one Redis; every call must arrive once and in order.
// Prints calls per second and the round trip of a shot (p50, p99), and the node's memory per idle
// room, each beside its target.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "relay/WireFormat.h"
#include "tests/support/LoopbackProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using relay::RelayCall;

constexpr int kRooms = 500;
constexpr int kTurns = 60;          // shots in one battle; each turn is four calls
constexpr int kDriverThreads = 4;
constexpr double kTargetCallsPerSecond = 50000;
constexpr double kTargetP99Ms = 5.0;
constexpr double kTargetIdleRoomKb = 10.0;
// Run waits up to this long for the rooms to fill and then again up to this long for the battles
// to end.
constexpr auto kPhaseLimit = 120s;

// ---- the scripted battle -------------------------------------------------------------------
// Turn t: the shooter (the creator on even turns) sends a shot; the defender answers with the
// result and its new state; the shooter hands the move over. Before the first turn each side
// sends its ready call and its ten ships; after the last, the side handed the move concedes.

bool CreatorShoots(int turn) { return turn % 2 == 0; }
// Turn 37 gives 7 * 256 + 3 = 1795. The first 100 turns give different cells, so with kTurns at 60
// no two shots are equal and a doubled or swapped one differs from the call expected.
int Cell(int turn) { return (turn % 10) * 256 + (turn / 10) % 10; }

RelayCall Ready() { return {0, "RpcPlayerReady", {}}; }
RelayCall Ship(int i) {
  // Ship 3 has anchor 768 and cells 768 and 769. Each i gives other numbers, so ships that arrive
  // out of order are noticed.
  int anchor = i * 256;
  return {0, "RpcEnenyShowRemainShip", {anchor, std::vector<std::int32_t>{anchor, anchor + 1}, 2, 1, anchor, 1}};
}
RelayCall Shot(int t) { return {0, "RpcReceiveShoot", {Cell(t), 0}}; }
RelayCall Result(int t) { return {0, "RpcReceiveShootResult", {Cell(t), t % 3 == 0 ? 0 : 1, 0}}; }
RelayCall State(int t) { return {0, "RpcStateChanged", {CreatorShoots(t) ? 4 : 3}}; }
RelayCall Move(int t) { return {0, "RpcPlayerMove", {t % 2 == 1}}; }
RelayCall Loose() { return {0, "RpcPlayerLoose", {}}; }

// Everything one side sends, in order.
std::vector<RelayCall> Script(bool creator) {
  // Clients send from their own handlers, not from this list, so a change of order or content here
  // must be matched in StartBattle and OnCall. With 60 turns the creator's list has 1 + 10 + 120 +
  // 1 = 132 calls and the joiner's 131.
  std::vector<RelayCall> out{Ready()};
  for (int i = 0; i < 10; ++i) out.push_back(Ship(i));
  for (int t = 0; t < kTurns; ++t) {
    if (CreatorShoots(t) == creator) {
      out.push_back(Shot(t));
      out.push_back(Move(t));
    } else {
      out.push_back(Result(t));
      out.push_back(State(t));
    }
  }
  // The last shooter hands the move to the other side, which concedes. Turn 59 is odd, so the
  // joiner shoots it and the creator adds this call.
  if (CreatorShoots(kTurns - 1) != creator) out.push_back(Loose());
  return out;
}

std::vector<std::uint8_t> Encoded(const RelayCall& c) { return relay::EncodeFrame(relay::client::SendCall{c}); }

// ---- one client on a socket ------------------------------------------------------------------
struct Stats {
  // These counters are atomic because the clients on every driver thread add to them while the
  // main thread polls them. A call that is not the expected one still counts in calls; any fault
  // ends the waits in Run and fails the run.
  std::atomic<std::uint64_t> calls{0};
  std::atomic<std::uint64_t> faults{0};
  std::atomic<int> inRoom{0};
  std::atomic<int> finished{0};
};

// One player driven by the calls it receives. After Connect, its methods and handlers run on the
// single thread of its io_context, so its members need no lock; Run reads the round trips only
// once that thread has been joined.
class Client {
 public:
  // The expected calls are kept by reference, so the script must outlive the client.
  Client(asio::io_context& io, Stats& stats, bool creator, std::string room, const std::vector<RelayCall>& expected)
      : socket_(io), timer_(io), stats_(stats), creator_(creator), room_(std::move(room)), expected_(expected) {}

  bool Connect(std::uint16_t port) {
    asio::error_code ec;
    socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (ec) return false;
    // Without this, small frames could be held back until earlier ones are acknowledged, and that
    // delay would show up in the round trips. An error here does not fail the connection.
    socket_.set_option(asio::ip::tcp::no_delay(true), ec);
    return true;
  }
  void Begin() {
    // Hello is queued before anything else, and Send keeps the order, so EnterRoom must come after
    // Begin.
    Send(relay::EncodeFrame(relay::client::Hello{"1"}));
    Read();
  }
  void EnterRoom() {
    Send(relay::EncodeFrame(creator_ ? relay::ClientMessage{relay::client::CreateRoom{room_, 2}}
                                     : relay::ClientMessage{relay::client::JoinRoom{room_}}));
  }
  // With a turn interval, shot t of this room waits for start + t * interval (then it is fired at
  // once, however late): a steady pace, so round trips are measured at a known load.
  void StartBattle(Clock::time_point start, std::chrono::microseconds interval) {
    start_ = start;
    interval_ = interval;
    SendCall(Ready());
    for (int i = 0; i < 10; ++i) SendCall(Ship(i));
  }
  bool room() const { return inRoom_; }
  std::vector<double>& roundTrips() { return roundTrips_; }
  // Faulty calls do not advance received_, so this holds only when the whole script came in order.
  bool complete() const { return received_ == expected_.size(); }
  void Ping() { Send(relay::EncodeFrame(relay::client::Ping{})); }

 private:
  void SendCall(const RelayCall& c) { Send(Encoded(c)); }
  void Send(const std::vector<std::uint8_t>& frame) {
    // One write is in flight at a time. Frames sent meanwhile gather in pending_ and go out
    // together in the next write, in the order they were sent.
    pending_.insert(pending_.end(), frame.begin(), frame.end());
    if (writing_.empty()) Write();
  }
  void Write() {
    // async_write reads from writing_ until its handler runs, so new frames must not be appended
    // there. The swap hands over the batch and leaves pending_ empty, as writing_ is empty
    // whenever Write is called.
    writing_.swap(pending_);
    asio::async_write(socket_, asio::buffer(writing_), [this](asio::error_code ec, std::size_t) {
      if (ec) return;
      writing_.clear();
      if (!pending_.empty()) Write();
    });
  }
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [this](asio::error_code ec, std::size_t n) {
      if (ec) return;
      decoder_.Feed(std::span<const std::uint8_t>(buffer_.data(), n));
      // A read may bring several frames or only part of one, so whole bodies are taken until none
      // is left before the next read starts.
      while (auto body = decoder_.Next()) {
        std::string error;
        auto m = relay::DecodeServerMessage(*body, error);
        if (!m) {
          ++stats_.faults;
          continue;
        }
        Handle(*m);
      }
      Read();
    });
  }
  void Handle(const relay::ServerMessage& m) {
    // Run waits for two counts per room: the joiner counts on its own RoomJoined, the creator when
    // the other player enters.
    if (std::holds_alternative<relay::server::RoomJoined>(m)) {
      if (creator_) return;  // the joiner's arrival is what counts
      inRoom_ = true;
      ++stats_.inRoom;
    } else if (std::holds_alternative<relay::server::PlayerEntered>(m)) {
      inRoom_ = true;
      ++stats_.inRoom;
    } else if (const auto* call = std::get_if<relay::server::CallFrom>(&m)) {
      OnCall(call->call);
    } else if (std::holds_alternative<relay::server::RequestFailed>(m)) {
      ++stats_.faults;
    }
  }
  void OnCall(const RelayCall& c) {
    ++stats_.calls;
    // The next call must equal the next entry of the other side's script. The size test comes
    // first, so a call after the last entry is a fault and not a read past the end.
    if (received_ >= expected_.size() || !(c == expected_[received_])) {
      ++stats_.faults;  // lost, doubled or out of order
      return;
    }
    ++received_;
    const std::string& method = c.method;
    // The eleventh call is the last of the joiner's opening: one ready call and ten ships. Only
    // the creator reacts to it, so exactly one side fires the first shot.
    if (method == "RpcEnenyShowRemainShip" && creator_ && received_ == 11) {
      SendShot(0);
    } else if (method == "RpcReceiveShoot") {
      // The defender learns the turn by counting. turn_ is the number of turns begun as this side
      // sees it: the shooter sets it in SendShot, the defender raises it here, so both agree once
      // a shot has arrived.
      int t = turn_++;
      SendCall(Result(t));
      SendCall(State(t));
    } else if (method == "RpcStateChanged") {
      // The state is the second of the defender's two answers, so the time covers the shot's way
      // there, the defender's handling and both calls' way back.
      roundTrips_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - shotSent_).count());
      SendCall(Move(turn_ - 1));
    } else if (method == "RpcPlayerMove") {
      // turn_ is already the next turn here. After turn 59 it is 60, so the creator concedes
      // instead of shooting.
      if (turn_ < kTurns) {
        SendShot(turn_);
      } else {
        SendCall(Loose());
      }
    }
    // A later call would return above as a fault, so a client is counted here once.
    if (complete()) ++stats_.finished;
  }
  void SendShot(int t) {
    turn_ = t + 1;
    // Due times count from the room's start and not from the last shot, so a late turn does not
    // shift those after it. At 40 ms a turn, shot 3 is due 120 ms after the start.
    auto due = start_ + interval_ * t;
    if (interval_.count() > 0 && Clock::now() < due) {
      timer_.expires_at(due);
      timer_.async_wait([this, t](asio::error_code ec) {
        if (ec) return;
        // Taken when the shot really goes out, so the wait for the due time is not part of the
        // round trip.
        shotSent_ = Clock::now();
        SendCall(Shot(t));
      });
      return;
    }
    shotSent_ = Clock::now();
    SendCall(Shot(t));
  }

  asio::ip::tcp::socket socket_;
  asio::steady_timer timer_;
  Clock::time_point start_;
  std::chrono::microseconds interval_{0};
  Stats& stats_;
  bool creator_;
  std::string room_;
  const std::vector<RelayCall>& expected_;
  std::array<std::uint8_t, 8192> buffer_{};
  relay::FrameDecoder decoder_;
  std::vector<std::uint8_t> pending_, writing_;
  bool inRoom_ = false;
  std::size_t received_ = 0;
  int turn_ = 0;
  Clock::time_point shotSent_;
  std::vector<double> roundTrips_;
};

// ---- processes -------------------------------------------------------------------------------
using testing_support::ChildProcess;
using testing_support::FreeLoopbackPort;
using testing_support::WaitForLoopbackPort;

// User and system time the process used so far, in seconds.
double CpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // The process name stands in parentheses and may itself hold spaces or a closing one, so the
  // fields are counted from the last parenthesis.
  auto close = text.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(text.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) fields >> skip;  // state .. cmajflt
  double user = 0, system = 0;
  fields >> user >> system;
  // The kernel gives both times in clock ticks: at 100 ticks a second, 150 user and 50 system
  // ticks make 2 seconds.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    // Drops the rest of the line, so the next word read is again a key. The string serves only as
    // scratch here.
    std::getline(status, key);
  }
  return -1;
}

std::unique_ptr<ChildProcess> StartNode(std::uint16_t port, std::uint16_t redisPort = 0) {
  std::vector<std::string> args{TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port), "--keepalive-ms",
                                "60000"};
  if (redisPort) {
    args.push_back("--redis");
    args.push_back("127.0.0.1:" + std::to_string(redisPort));
  }
  return std::make_unique<ChildProcess>(args, true);
}

// ---- one run ---------------------------------------------------------------------------------
struct Figures {
  bool ok = false;
  std::string why;
  double callsPerSecond = 0;
  double p50 = 0, p99 = 0;
  // Both -1 defaults mean not measured; Run fills these figures only when given a process to
  // weigh.
  double idleRoomKb = -1;
  double nodeCpuMicrosPerCall = -1;
};

// The condition runs on the calling thread every millisecond or so while the drivers work, so it
// should read only atomics.
bool WaitUntil(const std::function<bool()>& condition) {
  auto end = Clock::now() + kPhaseLimit;
  while (!condition()) {
    if (Clock::now() > end) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// creators on creatorPort, joiners on joinerPort; memoryOf: the node whose idle rooms are weighed.
Figures Run(std::uint16_t creatorPort, std::uint16_t joinerPort, pid_t memoryOf, std::chrono::microseconds interval) {
  Figures f;
  const auto creatorScript = Script(true);
  const auto joinerScript = Script(false);
  Stats stats;
  std::vector<std::unique_ptr<asio::io_context>> contexts;
  for (int i = 0; i < kDriverThreads; ++i) contexts.push_back(std::make_unique<asio::io_context>());
  std::vector<std::unique_ptr<Client>> creators, joiners;
  // Read before any client connects, so the growth per room includes its two connections.
  long before = memoryOf > 0 ? ResidentKb(memoryOf) : -1;
  for (int r = 0; r < kRooms; ++r) {
    asio::io_context& io = *contexts[static_cast<std::size_t>(r % kDriverThreads)];
    std::string name = std::to_string(100000 + r);
    // Each side checks what it receives against the other side's script.
    creators.push_back(std::make_unique<Client>(io, stats, true, name, joinerScript));
    joiners.push_back(std::make_unique<Client>(io, stats, false, name, creatorScript));
    if (!creators.back()->Connect(creatorPort) || !joiners.back()->Connect(joinerPort)) {
      f.why = "a client could not connect";
      return f;
    }
  }
  std::vector<std::thread> threads;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
  // With no handler queued yet, run() would return at once and end its thread; the guards keep it
  // waiting for work.
  for (auto& io : contexts) work.push_back(asio::make_work_guard(*io));
  for (auto& io : contexts) threads.emplace_back([&io] { io->run(); });
  // Both clients of a room share one context, chosen by r % 4: room 6 runs on context 2.
  auto onThread = [&](int r, auto fn) { asio::post(*contexts[static_cast<std::size_t>(r % kDriverThreads)], fn); };
  // Once the threads run, every return must come after this, since destroying a thread that was
  // not joined terminates the program.
  auto stop = [&] {
    for (auto& w : work) w.reset();
    for (auto& io : contexts) io->stop();
    for (auto& t : threads) t.join();
  };

  for (int r = 0; r < kRooms; ++r) {
    onThread(r, [c = creators[static_cast<std::size_t>(r)].get()] {
      c->Begin();
      c->EnterRoom();
    });
  }
  std::this_thread::sleep_for(200ms);  // the rooms exist before anyone joins
  for (int r = 0; r < kRooms; ++r) {
    onThread(r, [c = joiners[static_cast<std::size_t>(r)].get()] {
      c->Begin();
      c->EnterRoom();
    });
  }
  if (!WaitUntil([&] { return stats.inRoom.load() == 2 * kRooms || stats.faults.load() > 0; }) || stats.faults.load()) {
    stop();
    f.why = "not every room filled";
    return f;
  }
  if (memoryOf > 0) {
    std::this_thread::sleep_for(300ms);
    long after = ResidentKb(memoryOf);
    f.idleRoomKb = static_cast<double>(after - before) / kRooms;
  }

  const double cpuBefore = memoryOf > 0 ? CpuSeconds(memoryOf) : 0;
  auto start = Clock::now();
  for (int r = 0; r < kRooms; ++r) {
    // Paced rooms are spread over one interval, so the load is even.
    auto roomStart = start + 50ms + interval * r / kRooms;
    onThread(r, [a = creators[static_cast<std::size_t>(r)].get(), b = joiners[static_cast<std::size_t>(r)].get(),
                 roomStart, interval] {
      a->StartBattle(roomStart, interval);
      b->StartBattle(roomStart, interval);
    });
  }
  bool done = WaitUntil([&] { return stats.finished.load() == 2 * kRooms || stats.faults.load() > 0; });
  // Taken before stop(), so joining the threads does not lower the rate.
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  stop();
  if (!done || stats.faults.load()) {
    f.why = std::to_string(stats.faults.load()) + " calls lost, doubled or out of order";
    return f;
  }
  // 500 * (132 + 131) = 131500 calls.
  const std::uint64_t expectedCalls = kRooms * (creatorScript.size() + joinerScript.size());
  if (stats.calls.load() != expectedCalls) {
    f.why = "calls delivered " + std::to_string(stats.calls.load()) + " of " + std::to_string(expectedCalls);
    return f;
  }
  std::vector<double> trips;
  for (auto* side : {&creators, &joiners}) {
    for (auto& c : *side) trips.insert(trips.end(), c->roundTrips().begin(), c->roundTrips().end());
  }
  std::sort(trips.begin(), trips.end());
  f.ok = true;
  if (memoryOf > 0) f.nodeCpuMicrosPerCall = (CpuSeconds(memoryOf) - cpuBefore) * 1e6 / static_cast<double>(stats.calls.load());
  f.callsPerSecond = static_cast<double>(stats.calls.load()) / seconds;
  // Every shot was answered, so there are 500 * 60 = 30000 sorted trips; the median is at index
  // 15000 and p99 at 29700.
  f.p50 = trips[trips.size() / 2];
  f.p99 = trips[trips.size() * 99 / 100];
  return f;
}

// The pace at which 500 rooms of four calls a turn make the target load.
constexpr std::chrono::microseconds kPacedTurn{static_cast<long>(1e6 * kRooms * 4 / kTargetCallsPerSecond)};

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

// Flat out for calls per second, then paced at the target load for the round trip.
bool Measure(const char* what, std::uint16_t creatorPort, std::uint16_t joinerPort, pid_t memoryOf, bool targets) {
  // Only a failed run makes this return false. A missed target is printed but does not change the
  // exit status.
  Figures full = Run(creatorPort, joinerPort, memoryOf, std::chrono::microseconds(0));
  if (!full.ok) {
    std::printf("relay %s: FAILED: %s\n", what, full.why.c_str());
    return false;
  }
  // kPacedTurn comes to 1e6 * 500 * 4 / 50000 = 40000 microseconds, so 60 turns take about 2.4
  // seconds. The 0 skips the memory and CPU figures, which are printed from the first run.
  Figures paced = Run(creatorPort, joinerPort, 0, kPacedTurn);
  if (!paced.ok) {
    std::printf("relay %s: FAILED at the paced load: %s\n", what, paced.why.c_str());
    return false;
  }
  if (targets) {
    std::printf("relay %s, %d rooms of two flat out: %.0f calls/s (target >= %.0f: %s); round trip p50 %.2f ms, p99 %.2f ms\n",
                what, kRooms, full.callsPerSecond, kTargetCallsPerSecond,
                Verdict(full.callsPerSecond >= kTargetCallsPerSecond), full.p50, full.p99);
    std::printf("relay %s, paced at %.0f calls/s: round trip p50 %.2f ms, p99 %.2f ms (target < %.0f ms: %s)\n", what,
                paced.callsPerSecond, paced.p50, paced.p99, kTargetP99Ms, Verdict(paced.p99 < kTargetP99Ms));
    std::printf("relay %s: memory per idle room %.2f KB (target < %.0f KB: %s); node CPU %.1f us per call\n", what,
                full.idleRoomKb, kTargetIdleRoomKb, Verdict(full.idleRoomKb < kTargetIdleRoomKb),
                full.nodeCpuMicrosPerCall);
  } else {
    std::printf("relay %s, %d rooms of two flat out: %.0f calls/s; round trip p50 %.2f ms, p99 %.2f ms\n", what, kRooms,
                full.callsPerSecond, full.p50, full.p99);
    std::printf("relay %s, paced at %.0f calls/s: round trip p50 %.2f ms, p99 %.2f ms\n", what, paced.callsPerSecond,
                paced.p50, paced.p99);
  }
  return true;
}

}  // namespace

int main() {
  // Writing to a connection the other end has closed then gives an error instead of ending the
  // bench.
  signal(SIGPIPE, SIG_IGN);
  bool ok = true;
  {
    std::uint16_t port = FreeLoopbackPort();
    auto node = StartNode(port);
    if (!node->running() || !WaitForLoopbackPort(port, 10s)) {
      std::printf("relay one node: FAILED: the node did not start\n");
      return 1;
    }
    ok = Measure("one node", port, port, node->pid(), true) && ok;
  }
  {
    std::uint16_t redisPort = FreeLoopbackPort();
    ChildProcess redis({"/usr/bin/redis-server", "--port", std::to_string(redisPort), "--bind", "127.0.0.1", "--save",
                        "", "--appendonly", "no"},
                       true);
    if (!redis.running() || !WaitForLoopbackPort(redisPort, 10s)) {
      std::printf("relay two nodes: FAILED: Redis did not start\n");
      return 1;
    }
    std::uint16_t portA = FreeLoopbackPort();
    auto a = StartNode(portA, redisPort);
    std::uint16_t portB = FreeLoopbackPort();
    auto b = StartNode(portB, redisPort);
    if (!WaitForLoopbackPort(portA, 10s) || !WaitForLoopbackPort(portB, 10s)) {
      std::printf("relay two nodes: FAILED: a node did not start\n");
      return 1;
    }
    // Creators connect to one node and joiners to the other, so each call has to cross between
    // them. Measure stands left of && so that it runs even if the first part failed.
    ok = Measure("two nodes through Redis", portA, portB, 0, false) && ok;
  }
  return ok ? 0 : 1;
}
