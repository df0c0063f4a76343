// Two whole games on one simulated Bluetooth air: paired from the network menu, a battle played
// out by both sides over a lossy air, and a rematch.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/Log.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "multiplayer/bluetooth/BluetoothNetworking.h"
#include "multiplayer/bluetooth/testscreens/MouseDragRotate.h"
#include "multiplayer/bluetooth/testscreens/NetworkTestScript.h"
#include "multiplayer/bluetooth/testscreens/ScannedItemScript.h"
#include "multiplayer/bluetooth/testscreens/ScannerTestScript.h"
#include "engine/ui/Text.h"
#include "scenes/GameAssets.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/multiplayer/BluetoothMatchWorld.h"

namespace {

using multiplayer_test::BluetoothDevice;
using multiplayer_test::BluetoothMatchWorld;

// Where the other device's view of `own` (a device's board) disagrees with it: every cell shot at
// must show the same result there, and a hit there must stand on a ship here. (At the end the
// loser is shown the winner's remaining ships and the unshot water, which were never shot at.)
std::string Differences(const BoardSystem& own, const BoardSystem& view) {
  std::string out;
  for (const Cell* c : own.Board()) {
    const Cell* seen = view.FindCell(c->Id());
    const bool agrees = seen && (c->state() == CELL_STATE::EMPTY ? seen->state() != CELL_STATE::HIT || c->ship
                                                                 : seen->state() == c->state());
    if (!agrees)
      out += std::to_string(c->Id()) + ":" + std::to_string(static_cast<int>(c->state())) + "/" +
             (seen ? std::to_string(static_cast<int>(seen->state())) : "none") + " ";
  }
  return out;
}

bool InBluetoothBattle(BluetoothDevice& d) {
  return d.scene() == Common::SceneConstsName::Game && d.driver() && d.assets().gameSettings.IsBlueTooth &&
         !d.assets().gameSettings.LocalGame();
}

// What went wrong on a device: errors, and the Bluetooth and refusal warnings (a packet dropped
// because another of its envelope was lost is the air's loss, not a fault).
std::vector<std::string> Problems(BluetoothDevice& d) {
  std::vector<std::string> out;
  for (const engine::LogEntry& e : d.world->log().Entries())
    if (e.level != engine::LogLevel::Info && e.message.find("Dropped Bluetooth packet") == std::string::npos &&
        (e.level == engine::LogLevel::Error || e.message.find("Bluetooth") != std::string::npos ||
         e.message.find("Refused") != std::string::npos))
      out.push_back(e.message);
  return out;
}

// Pairs the two from the network menu's Bluetooth button: the first listens, hears nobody and
// hosts; the second hears the host and joins. Both then count down into the battle.
void Pair(BluetoothMatchWorld& w) {
  for (BluetoothDevice* d : {w.a.get(), w.b.get()}) {
    ASSERT_TRUE(w.Tap(*d, "OnlineButton"));
    ASSERT_TRUE(w.Tap(*d, "BluetoothPlayButton"));
    if (d == w.a.get()) {
      ASSERT_TRUE(w.RunUntil([&] { return w.a->radio->advertising(); }, 10));
    }
  }
  ASSERT_TRUE(w.RunUntil([&] { return InBluetoothBattle(*w.a) && InBluetoothBattle(*w.b); }, 30));
}

// Both autoplayed sides to the end of one battle: one wins once, the other loses once.
void PlayOut(BluetoothMatchWorld& w) {
  int aWins = 0, aLosses = 0, bWins = 0, bLosses = 0;
  engine::Subscription s1 = w.a->assets().playerHub().OnWin.Subscribe([&] { ++aWins; });
  engine::Subscription s2 = w.a->assets().playerHub().OnLoose.Subscribe([&] { ++aLosses; });
  engine::Subscription s3 = w.b->assets().playerHub().OnWin.Subscribe([&] { ++bWins; });
  engine::Subscription s4 = w.b->assets().playerHub().OnLoose.Subscribe([&] { ++bLosses; });
  ASSERT_TRUE(w.RunUntil([&] { return aWins + aLosses > 0 && bWins + bLosses > 0; }, 900));
  w.AdvanceSeconds(5);  // the last messages and reveals
  EXPECT_EQ(aWins + aLosses, 1);
  EXPECT_EQ(bWins + bLosses, 1);
  EXPECT_EQ(aWins, bLosses) << "one winner";
}

// The device whose turn comes first once both fleets are placed.
BluetoothDevice* Opener(BluetoothMatchWorld& w) {
  auto turn = [](BluetoothDevice& d) { return d.driver() && d.driver()->State() == BattleStates::PlayerTurn; };
  if (!w.RunUntil([&] { return turn(*w.a) || turn(*w.b); }, 60)) return nullptr;
  if (turn(*w.a) && turn(*w.b)) return nullptr;
  return turn(*w.a) ? w.a.get() : w.b.get();
}

TEST(BluetoothMatch, TwoDevicesPairPlayABattleOverALossyAirToOneWinnerWithTheSameBoardsAndARematch) {
  BluetoothMatchWorld w(0.1);
  Pair(w);
  if (HasFatalFailure()) return;
  EXPECT_TRUE(w.a->peer()->IsServer()) << "the first to listen hears nobody and hosts";
  EXPECT_FALSE(w.b->peer()->IsServer());
  BluetoothDevice* firstOpener = nullptr;
  for (int battle = 0; battle < 2; ++battle) {
    SCOPED_TRACE(battle == 0 ? "first battle" : "rematch");
    ASSERT_TRUE(w.RunUntil([&] { return InBluetoothBattle(*w.a) && InBluetoothBattle(*w.b); }, 30));
    BluetoothDevice* opener = Opener(w);
    ASSERT_NE(opener, nullptr) << "exactly one side opens";
    EXPECT_TRUE(opener->peer()->firstMove) << "the host's draw, known to both";
    if (battle == 0) firstOpener = opener;
    else EXPECT_NE(opener, firstOpener) << "the rematch is opened by the other side";
    PlayOut(w);
    if (HasFatalFailure()) return;
    EXPECT_EQ(Differences(w.a->assets().playerBoard, w.b->assets().enemyBoard), "");
    EXPECT_EQ(Differences(w.b->assets().playerBoard, w.a->assets().enemyBoard), "");
    EXPECT_EQ(Problems(*w.a), std::vector<std::string>{});
    EXPECT_EQ(Problems(*w.b), std::vector<std::string>{});
    if (battle == 1) break;

    // Both ask for a rematch from the result screen; the battle scene loads again on both.
    int loads[2] = {};
    engine::Subscription la = w.a->runtime().scenes().sceneLoaded.Subscribe(
        [&](const std::string& name, engine::LoadSceneMode) { loads[0] += name == Common::SceneConstsName::Game; });
    engine::Subscription lb = w.b->runtime().scenes().sceneLoaded.Subscribe(
        [&](const std::string& name, engine::LoadSceneMode) { loads[1] += name == Common::SceneConstsName::Game; });
    ASSERT_TRUE(w.RunUntil(
        [&] { return w.Shown(*w.a, "ResultNetRematchButton") && w.Shown(*w.b, "ResultNetRematchButton"); }, 15));
    w.AdvanceSeconds(1.5);  // the result popups have grown
    ASSERT_TRUE(w.Tap(*w.a, "ResultNetRematchButton"));
    w.AdvanceSeconds(1);
    EXPECT_EQ(loads[0] + loads[1], 0) << "one wish alone restarts nothing";
    // The wish opens a window over the other's result: that player says yes there.
    ASSERT_TRUE(w.Tap(*w.b, "RevengeYesButton", 5, "EnemyRevenge"));
    ASSERT_TRUE(w.RunUntil([&] { return loads[0] == 1 && loads[1] == 1; }, 10));
    EXPECT_TRUE(w.a->peer()->IsSetUp() && w.b->peer()->IsSetUp()) << "the link stays up through the rematch";
  }
}

TEST(BluetoothMatch, TheDeveloperStartsPairTwoDevicesOverTheNetworkingWrapperIntoABattle) {
  BluetoothMatchWorld w(0.1);
  // One searches as a central, the other advertises; the radio is switched off and on first.
  ASSERT_TRUE(w.Tap(*w.a, "OnlineButton"));
  ASSERT_TRUE(w.Tap(*w.a, "BluetoothSearchButton"));
  ASSERT_TRUE(w.Tap(*w.b, "OnlineButton"));
  ASSERT_TRUE(w.Tap(*w.b, "BluetoothAdvertiseButton"));
  ASSERT_TRUE(w.RunUntil([&] { return InBluetoothBattle(*w.a) && InBluetoothBattle(*w.b); }, 40));
  EXPECT_TRUE(w.a->peer()->IsServer()) << "the searching side hosts";
  EXPECT_FALSE(w.b->peer()->IsServer());
  auto* wrapper = w.a->runtime().FindObjectOfType<BluetoothNetworking>();
  ASSERT_NE(wrapper, nullptr);
  EXPECT_EQ(wrapper->networking()->NetworkDeviceList().size(), 1u) << "a device the scan reports again connects once";
  PlayOut(w);
  if (HasFatalFailure()) return;
  EXPECT_EQ(Differences(w.a->assets().playerBoard, w.b->assets().enemyBoard), "");
  EXPECT_EQ(Differences(w.b->assets().playerBoard, w.a->assets().enemyBoard), "");
  EXPECT_EQ(Problems(*w.a), std::vector<std::string>{});
  EXPECT_EQ(Problems(*w.b), std::vector<std::string>{});
}

TEST(BluetoothMatch, TheScannerListsTheAdvertiserAndTheLinkTestMirrorsTheDraggedCube) {
  BluetoothMatchWorld w;
  // a advertises from the link test; b hears it in the scanner.
  ASSERT_TRUE(w.Tap(*w.a, "OnlineButton"));
  ASSERT_TRUE(w.Tap(*w.a, "BluetoothLinkTestButton"));
  ASSERT_TRUE(w.Tap(*w.a, "ButtonStartClient"));
  ASSERT_TRUE(w.Tap(*w.b, "OnlineButton"));
  ASSERT_TRUE(w.Tap(*w.b, "BluetoothScannerButton"));
  auto* scanner = w.b->runtime().FindObjectOfType<ScannerTestScript>();
  ASSERT_NE(scanner, nullptr);
  ASSERT_TRUE(w.RunUntil([&] { return scanner->scannedItems().size() == 1; }, 5));
  const ScannedItemScript* row = scanner->scannedItems().begin()->second;
  EXPECT_EQ(row->TextNameValue->text, "Tuvrik:Client");
  EXPECT_EQ(row->TextAddressValue->text, w.a->radio->address());
  EXPECT_EQ(row->TextRSSIValue->text, std::to_string(platform::ble::SimulatedRadio::SignalStrength(
                                          w.a->radio->address(), w.b->radio->address())));
  w.AdvanceSeconds(3);
  EXPECT_EQ(scanner->scannedItems().size(), 1u) << "one row per address";
  ASSERT_TRUE(w.Tap(*w.b, "BluetoothScannerClose"));

  // b searches from its link test, connects to a, and the two cubes turn together.
  int connects = 0, blocks = 0;
  ASSERT_TRUE(w.Tap(*w.b, "BluetoothLinkTestButton"));
  auto* central = NetworkTestScript::Instance;
  ASSERT_TRUE(w.Tap(*w.b, "ButtonStartServer"));
  engine::Subscription c = central->OnConnect.Subscribe([&] { ++connects; });
  ASSERT_TRUE(w.RunUntil([&] { return w.Shown(*w.a, "Cube") && w.Shown(*w.b, "Cube"); }, 15));
  EXPECT_EQ(connects, 1);
  auto cubeOf = [](BluetoothDevice& d) {
    return d.runtime().Find("Cube")->GetComponent<MouseDragRotate>()->rotation();
  };
  engine::Subscription bytes = central->OnBytesRecieve.Subscribe([&](const std::vector<std::uint8_t>&) { ++blocks; });
  for (BluetoothDevice* from : {w.a.get(), w.b.get()}) {
    SCOPED_TRACE(from == w.a.get() ? "dragged on the advertiser" : "dragged on the central");
    w.Drag(*from, "Cube", {60, 25});
    w.AdvanceSeconds(1);
    const CubeRotation mine = cubeOf(*from), theirs = cubeOf(from == w.a.get() ? *w.b : *w.a);
    EXPECT_FALSE(mine.IsIdentity());
    EXPECT_NEAR(mine.x, theirs.x, 1e-5);
    EXPECT_NEAR(mine.y, theirs.y, 1e-5);
    EXPECT_NEAR(mine.z, theirs.z, 1e-5);
    EXPECT_NEAR(mine.w, theirs.w, 1e-5);
  }
  EXPECT_GT(blocks, 0) << "what arrives is handed on to the lobby";
}

}  // namespace
