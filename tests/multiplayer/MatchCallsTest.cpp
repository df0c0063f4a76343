// The in-match calls as a peer sends them: each decodes back to itself; anything else is refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "multiplayer/relay/MatchCalls.h"

namespace {

using namespace MatchCalls;
using relay::RelayCall;
using relay::RelayValue;

// The column sits above the low byte and the row in it, so Cell(2, 3) is 2 * 256 + 3 = 515. The
// packing does no range check, which lets the refusal cases build cells outside the 10 by 10
// board, such as Cell(10, 0) = 2560.
constexpr int Cell(int x, int y) { return x * 256 + y; }

// Several values sit on the edge of what is accepted: the last cell (9, 9), shot type 7, direction
// 3, state 6 and time 0. A check that is too strict by one fails here, and one that is too loose
// fails in the refusal table.
TEST(MatchCalls, EveryCallDecodesBackToItselfUnderItsOwnName) {
  // The fields are the cell, the ship's cells, its size, its orientation, its anchor cell and the
  // shot type.
  const ShipMessage ship{Cell(2, 3), {Cell(2, 3), Cell(3, 3)}, 2, 1, Cell(2, 3), 1};
  const std::vector<MatchCall> calls = {
      PlayerReady{},          EnenyShowRemainShip{ship},   ReceiveShoot{Cell(9, 9), 7},
      ReceiveCustomShoot{Cell(0, 0), 3, 5}, ReceiveShootResult{Cell(4, 5), 1, 2},
      ReceiveShipSinked{ShipMessage{Cell(2, 3), {Cell(2, 3), Cell(3, 3)}, 2, 1, Cell(2, 3), 6}},
      PlayerLoose{},          SwitchToPlayerTurn{true},    PlayerInactive{},
      RevengeRequest{},       StateChanged{6},             PlayerMove{true},
      UpdateTimer{0},
  };
  // Matched to the calls by index, so a new call needs its name at the same place. These strings
  // are what the other device receives; changing one breaks play between devices.
  const char* names[] = {"RpcPlayerReady",        "RpcEnenyShowRemainShip", "RpcReceiveShoot",
                         "RpcReceiveCustomShoot", "RpcReceiveShootResult",  "RpcReceiveShipSinked",
                         "RpcPlayerLoose",        "RpcSwitchToPlayerTurn",  "RpcPlayerInactive",
                         "RpcRevengeRequest",     "RpcStateChanged",        "RpcPlayerMove",
                         "OnUpdateTimer"};
  // Fatal on purpose: with unequal lengths the loop would read past the end of the names.
  ASSERT_EQ(calls.size(), std::size(names));
  for (std::size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const RelayCall wire = Encode(calls[i], 1);
    EXPECT_EQ(wire.method, names[i]);
    EXPECT_EQ(wire.view, 1);
    std::string error;
    const auto back = Decode(wire, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, calls[i]);
    // An empty string from Check means the call has no fault.
    EXPECT_EQ(Check(calls[i]), "");
  }
}

// Decode has to return nothing and also say why. The cases cover unknown names, argument types and
// counts, and values outside their range.
TEST(MatchCalls, APeersCallWithValuesTheBattleCannotUseIsRefusedWithItsReason) {
  // NaN makes both `t < 0` and `t > limit` false, so a plain range check lets it through; it needs
  // a case of its own.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  using V = std::vector<RelayValue>;
  using A = std::vector<std::int32_t>;
  // The reason is only a fragment looked for in the error, so the rest of the message may change
  // freely.
  struct Case {
    const char* name;
    RelayCall call;
    const char* reason;
  };
  // Argument types count as well as values: `V{1}` holds an int, `V{true}` a bool and `V{3}` an
  // int where the timer wants a float, and none is converted. Shot type 5 is the bombing run,
  // which needs a direction: RpcReceiveShoot refuses it, while RpcReceiveCustomShoot takes no
  // other type. Cell 2570 is 10 * 256 + 10, one step past the last column and the last row.
  const Case cases[] = {
      {"unknown method", {1, "RpcFormatDisk", {}}, "unknown call"},
      {"cell past the board", {1, "RpcReceiveShoot", V{Cell(10, 0), 0}}, "off the board"},
      {"row past the board", {1, "RpcReceiveShoot", V{Cell(0, 10), 0}}, "off the board"},
      {"negative cell", {1, "RpcReceiveShoot", V{-1, 0}}, "off the board"},
      {"shot type 8", {1, "RpcReceiveShoot", V{0, 8}}, "not 0 to 7"},
      {"bombing run without direction", {1, "RpcReceiveShoot", V{0, 5}}, "direction"},
      {"direction 4", {1, "RpcReceiveCustomShoot", V{0, 4, 5}}, "not 0 to 3"},
      {"custom shot not a run", {1, "RpcReceiveCustomShoot", V{0, 1, 1}}, "not the bombing run"},
      {"result 2", {1, "RpcReceiveShootResult", V{0, 2, 0}}, "not 0 or 1"},
      {"state 7", {1, "RpcStateChanged", V{7}}, "not 0 to 6"},
      {"state -1", {1, "RpcStateChanged", V{-1}}, "not 0 to 6"},
      {"time NaN", {1, "OnUpdateTimer", V{nan}}, "not a time"},
      {"time infinite", {1, "OnUpdateTimer", V{inf}}, "not a time"},
      {"time negative", {1, "OnUpdateTimer", V{-0.5f}}, "not a time"},
      {"int for a bool", {1, "RpcPlayerMove", V{1}}, "wrong type"},
      {"bool for an int", {1, "RpcStateChanged", V{true}}, "wrong type"},
      {"int for a float", {1, "OnUpdateTimer", V{3}}, "wrong type"},
      {"argument missing", {1, "RpcReceiveShoot", V{0}}, "wrong type"},
      {"argument too many", {1, "RpcPlayerReady", V{1}}, "wrong type"},
      {"ship longer than its size", {1, "RpcEnenyShowRemainShip", V{0, A{0, 1, 2}, 2, 0, 0, 0}}, "3 cells"},
      {"ship size 5", {1, "RpcEnenyShowRemainShip", V{0, A{0, 1, 2, 3, 4}, 5, 0, 0, 0}}, "not 1 to 4"},
      {"ship cell twice", {1, "RpcEnenyShowRemainShip", V{0, A{1, 1}, 2, 0, 0, 0}}, "twice"},
      {"ship cell off the board", {1, "RpcEnenyShowRemainShip", V{0, A{0, 2570}, 2, 0, 0, 0}}, "off the board"},
      {"ship orientation 2", {1, "RpcEnenyShowRemainShip", V{0, A{0}, 1, 2, 0, 0}}, "not 0 or 1"},
      {"anchor off the board", {1, "RpcEnenyShowRemainShip", V{0, A{0}, 1, 0, 99999, 0}}, "off the board"},
      {"sinking by shot type 9", {1, "RpcReceiveShipSinked", V{0, A{0}, 1, 0, 0, 9}}, "not 0 to 7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(Decode(c.call, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

}  // namespace
