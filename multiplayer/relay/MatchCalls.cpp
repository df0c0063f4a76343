// The in-match calls: encoding, and the strict decoding a peer's call must pass.
#include "multiplayer/relay/MatchCalls.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace MatchCalls {

namespace {

using relay::RelayCall;
using relay::RelayValue;

// Turns typed match calls into relay calls and back, refusing values outside the battle's ranges.
// Each alternative of MatchCall needs a Name, a Write, a Read and a Problem, and the compiler
// picks them by type. Encode uses the first two. Decode looks for the alternative with the
// received name, reads its arguments through Args and then asks Problem, which Check also uses for
// a sender. The arguments carry no field names, so Read and Write of a type must keep the same
// order.
constexpr int kBoardSide = 10;
constexpr int kCellIdStride = 256;  // a cell id is x * 256 + y
constexpr int kLastShotType = 7;
constexpr int kBombingRun = 5;
constexpr int kLastDirection = 3;
constexpr int kLastState = 6;
constexpr int kLargestShip = 4;

// Left undefined on purpose of the lookup: an alternative without its own specialization fails to
// compile instead of travelling without a name.
template <class T>
struct Name;
// These strings are what the two devices match on, so changing one breaks play with a device that
// still uses the old one.
template <> struct Name<PlayerReady> { static constexpr std::string_view value = "RpcPlayerReady"; };
template <> struct Name<EnenyShowRemainShip> { static constexpr std::string_view value = "RpcEnenyShowRemainShip"; };
template <> struct Name<ReceiveShoot> { static constexpr std::string_view value = "RpcReceiveShoot"; };
template <> struct Name<ReceiveCustomShoot> { static constexpr std::string_view value = "RpcReceiveCustomShoot"; };
template <> struct Name<ReceiveShootResult> { static constexpr std::string_view value = "RpcReceiveShootResult"; };
template <> struct Name<ReceiveShipSinked> { static constexpr std::string_view value = "RpcReceiveShipSinked"; };
template <> struct Name<PlayerLoose> { static constexpr std::string_view value = "RpcPlayerLoose"; };
template <> struct Name<SwitchToPlayerTurn> { static constexpr std::string_view value = "RpcSwitchToPlayerTurn"; };
template <> struct Name<PlayerInactive> { static constexpr std::string_view value = "RpcPlayerInactive"; };
template <> struct Name<RevengeRequest> { static constexpr std::string_view value = "RpcRevengeRequest"; };
template <> struct Name<StateChanged> { static constexpr std::string_view value = "RpcStateChanged"; };
template <> struct Name<PlayerMove> { static constexpr std::string_view value = "RpcPlayerMove"; };
// The one name without the "Rpc" prefix.
template <> struct Name<UpdateTimer> { static constexpr std::string_view value = "OnUpdateTimer"; };

bool OnBoard(int id) {
  // Needed because C++ division rounds towards zero: -1 would give x 0 and y -1, and both would
  // pass the upper limits below.
  if (id < 0) return false;
  // 2313 is x 9, y 9, the last cell of the board; 2570 is x 10, y 10 and off it. The small id 10
  // is off too, being x 0, y 10.
  const int x = id / kCellIdStride, y = id % kCellIdStride;
  return x < kBoardSide && y < kBoardSide;
}

// An empty string means no problem, here and in all the checks that follow.
std::string CellProblem(const char* what, int id) {
  return OnBoard(id) ? std::string() : std::string(what) + " " + std::to_string(id) + " is off the board";
}

// The message spells out the 7, so a change of kLastShotType has to change the text too. The same
// holds for the other limits and their messages.
std::string ShotTypeProblem(int type) {
  return type >= 0 && type <= kLastShotType ? std::string() : "shot type " + std::to_string(type) + " is not 0 to 7";
}

// `typeIsShot`: a sinking carries the shot type; the fleet message carries the orientation.
std::string ShipProblem(const ShipMessage& s, bool typeIsShot) {
  // Checked before the count below, so the cast to size_t never sees a negative size.
  if (s.shipType < 1 || s.shipType > kLargestShip) return "ship size " + std::to_string(s.shipType) + " is not 1 to 4";
  if (s.cells.size() != static_cast<std::size_t>(s.shipType))
    return std::to_string(s.cells.size()) + " cells for a ship of size " + std::to_string(s.shipType);
  for (int c : s.cells)
    if (std::string p = CellProblem("cell", c); !p.empty()) return p;
  // Sorting brings equal cells together, which is all adjacent_find can see: 5, 261, 5 becomes 5,
  // 5, 261. A copy is sorted, so the message keeps its order.
  std::vector<int> sorted = s.cells;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return "a cell is listed twice";
  if (s.shipVariant != 0 && s.shipVariant != 1) return "orientation " + std::to_string(s.shipVariant) + " is not 0 or 1";
  if (std::string p = CellProblem("hit cell", s.hitCell); !p.empty()) return p;
  if (std::string p = CellProblem("anchor", s.startCellId); !p.empty()) return p;
  if (typeIsShot) return ShotTypeProblem(s.type);
  return s.type == 0 || s.type == 1 ? std::string() : "orientation " + std::to_string(s.type) + " is not 0 or 1";
}

// Calls with no arguments, or with just a bool, have no value that could be out of range.
std::string Problem(const PlayerReady&) { return {}; }
std::string Problem(const PlayerLoose&) { return {}; }
std::string Problem(const PlayerInactive&) { return {}; }
std::string Problem(const RevengeRequest&) { return {}; }
std::string Problem(const SwitchToPlayerTurn&) { return {}; }
std::string Problem(const PlayerMove&) { return {}; }
std::string Problem(const EnenyShowRemainShip& c) { return ShipProblem(c.ship, false); }
std::string Problem(const ReceiveShipSinked& c) { return ShipProblem(c.ship, true); }
std::string Problem(const ReceiveShoot& c) {
  if (std::string p = CellProblem("cell", c.cellId); !p.empty()) return p;
  // Must come before the general test, which would accept 5 as one of 0 to 7.
  if (c.type == kBombingRun) return "the bombing run travels with its direction";
  return ShotTypeProblem(c.type);
}
std::string Problem(const ReceiveCustomShoot& c) {
  if (std::string p = CellProblem("cell", c.cellId); !p.empty()) return p;
  if (c.type != kBombingRun) return "shot type " + std::to_string(c.type) + " is not the bombing run";
  if (c.custom < 0 || c.custom > kLastDirection) return "direction " + std::to_string(c.custom) + " is not 0 to 3";
  return {};
}
std::string Problem(const ReceiveShootResult& c) {
  if (std::string p = CellProblem("cell", c.cellId); !p.empty()) return p;
  if (c.result != 0 && c.result != 1) return "result " + std::to_string(c.result) + " is not 0 or 1";
  // Unlike ReceiveShoot, a result may name the bombing run, so the general test is enough.
  return ShotTypeProblem(c.type);
}
std::string Problem(const StateChanged& c) {
  return c.state >= 0 && c.state <= kLastState ? std::string() : "state " + std::to_string(c.state) + " is not 0 to 6";
}
std::string Problem(const UpdateTimer& c) {
  // The comparison alone would let positive infinity through; isfinite stops it, and NaN as well.
  return std::isfinite(c.time) && c.time >= 0 ? std::string() : "time " + std::to_string(c.time) + " is not a time";
}

// Reads the arguments of one call in order, each of exactly the expected wire type.
class Args {
 public:
  // Keeps a reference, so the argument list must outlive this reader.
  explicit Args(const std::vector<RelayValue>& values) : values_(values) {}
  bool Int(int& out) { return Take<std::int32_t>(out); }
  bool Bool(bool& out) { return Take<bool>(out); }
  bool Float(float& out) { return Take<float>(out); }
  // The whole list is one argument, whatever its length. On failure neither the position nor the
  // output changes.
  bool Ints(std::vector<int>& out) {
    if (at_ >= values_.size()) return false;
    const auto* v = std::get_if<std::vector<std::int32_t>>(&values_[at_]);
    if (!v) return false;
    ++at_;
    out.assign(v->begin(), v->end());
    return true;
  }
  // A successful read can still leave extra arguments behind; this is how DecodeAs notices them.
  bool Done() const { return at_ == values_.size(); }

 private:
  template <class W, class T>
  bool Take(T& out) {
    if (at_ >= values_.size()) return false;
    // get_if does not convert: an integer sent where a float is expected gives null, and the call
    // is refused.
    const W* v = std::get_if<W>(&values_[at_]);
    if (!v) return false;
    ++at_;
    out = *v;
    return true;
  }
  const std::vector<RelayValue>& values_;
  std::size_t at_ = 0;
};

bool ReadShip(Args& a, ShipMessage& s) {
  // && reads from left to right and stops at the first failure. The order is that of WriteShip:
  // hit cell, cells, size, variant, anchor, type.
  return a.Int(s.hitCell) && a.Ints(s.cells) && a.Int(s.shipType) && a.Int(s.shipVariant) && a.Int(s.startCellId) &&
         a.Int(s.type);
}

// Nothing to read always succeeds; the Done test in DecodeAs then refuses any argument that was
// sent.
bool Read(Args&, PlayerReady&) { return true; }
bool Read(Args&, PlayerLoose&) { return true; }
bool Read(Args&, PlayerInactive&) { return true; }
bool Read(Args&, RevengeRequest&) { return true; }
bool Read(Args& a, EnenyShowRemainShip& c) { return ReadShip(a, c.ship); }
bool Read(Args& a, ReceiveShipSinked& c) { return ReadShip(a, c.ship); }
bool Read(Args& a, ReceiveShoot& c) { return a.Int(c.cellId) && a.Int(c.type); }
// The direction sits between cell and type. All three are integers, so a swapped order would still
// read without an error and only mix up the values.
bool Read(Args& a, ReceiveCustomShoot& c) { return a.Int(c.cellId) && a.Int(c.custom) && a.Int(c.type); }
bool Read(Args& a, ReceiveShootResult& c) { return a.Int(c.cellId) && a.Int(c.result) && a.Int(c.type); }
bool Read(Args& a, SwitchToPlayerTurn& c) { return a.Bool(c.playerMove); }
bool Read(Args& a, StateChanged& c) { return a.Int(c.state); }
bool Read(Args& a, PlayerMove& c) { return a.Bool(c.value); }
bool Read(Args& a, UpdateTimer& c) { return a.Float(c.time); }

void WriteShip(std::vector<RelayValue>& out, const ShipMessage& s) {
  // The value must go in as the exact type Args asks for on the other side. The braces also refuse
  // to compile if int were wider than 32 bits.
  out.emplace_back(std::int32_t{s.hitCell});
  out.emplace_back(std::vector<std::int32_t>(s.cells.begin(), s.cells.end()));
  // With the hit cell and the list above, a ship always takes six arguments.
  for (int v : {s.shipType, s.shipVariant, s.startCellId, s.type}) out.emplace_back(std::int32_t{v});
}

void Write(std::vector<RelayValue>&, const PlayerReady&) {}
void Write(std::vector<RelayValue>&, const PlayerLoose&) {}
void Write(std::vector<RelayValue>&, const PlayerInactive&) {}
void Write(std::vector<RelayValue>&, const RevengeRequest&) {}
void Write(std::vector<RelayValue>& out, const EnenyShowRemainShip& c) { WriteShip(out, c.ship); }
void Write(std::vector<RelayValue>& out, const ReceiveShipSinked& c) { WriteShip(out, c.ship); }
void Write(std::vector<RelayValue>& out, const ReceiveShoot& c) {
  for (int v : {c.cellId, c.type}) out.emplace_back(std::int32_t{v});
}
void Write(std::vector<RelayValue>& out, const ReceiveCustomShoot& c) {
  for (int v : {c.cellId, c.custom, c.type}) out.emplace_back(std::int32_t{v});
}
void Write(std::vector<RelayValue>& out, const ReceiveShootResult& c) {
  for (int v : {c.cellId, c.result, c.type}) out.emplace_back(std::int32_t{v});
}
// Stays a bool on the wire, since Args::Bool would refuse an integer.
void Write(std::vector<RelayValue>& out, const SwitchToPlayerTurn& c) { out.emplace_back(c.playerMove); }
void Write(std::vector<RelayValue>& out, const StateChanged& c) { out.emplace_back(std::int32_t{c.state}); }
void Write(std::vector<RelayValue>& out, const PlayerMove& c) { out.emplace_back(c.value); }
void Write(std::vector<RelayValue>& out, const UpdateTimer& c) { out.emplace_back(c.time); }

// Tries the alternatives one after another through compile-time recursion. "RpcReceiveShoot" fails
// at indexes 0 and 1 and matches at 2. The error text is written only when decoding fails.
template <std::size_t I = 0>
std::optional<MatchCall> DecodeAs(const RelayCall& call, std::string& error) {
  // Past the last alternative no name has matched. It has to be if constexpr, because the other
  // branch would ask for an alternative that does not exist.
  if constexpr (I == std::variant_size_v<MatchCall>) {
    error = "unknown call '" + call.method + "'";
    return std::nullopt;
  } else {
    using T = std::variant_alternative_t<I, MatchCall>;
    if (call.method != Name<T>::value) return DecodeAs<I + 1>(call, error);
    T decoded;
    Args args(call.args);
    // The order counts: Done says something about surplus arguments only after Read has taken its
    // own.
    if (!Read(args, decoded) || !args.Done()) {
      error = call.method + ": arguments of the wrong type or number";
      return std::nullopt;
    }
    // Runs only on a fully read call, so the checks never judge a default left by a failed read.
    if (std::string p = Problem(decoded); !p.empty()) {
      error = call.method + ": " + p;
      return std::nullopt;
    }
    return MatchCall{std::move(decoded)};
  }
}

}  // namespace

std::string_view MethodName(const MatchCall& call) {
  // decay_t strips the const reference from the visited type, as Name is specialized for the plain
  // types.
  return std::visit([](const auto& c) { return Name<std::decay_t<decltype(c)>>::value; }, call);
}

// Does not run the value checks; a sender that wants to refuse early calls Check first.
relay::RelayCall Encode(const MatchCall& call, std::int32_t view) {
  RelayCall out;
  out.view = view;
  out.method = std::string(MethodName(call));
  std::visit([&out](const auto& c) { Write(out.args, c); }, call);
  return out;
}

std::optional<MatchCall> Decode(const relay::RelayCall& call, std::string& error) { return DecodeAs(call, error); }

// Uses the same Problem overloads as Decode, so both sides apply the same value limits.
std::string Check(const MatchCall& call) {
  return std::visit([](const auto& c) { return Problem(c); }, call);
}

}  // namespace MatchCalls
