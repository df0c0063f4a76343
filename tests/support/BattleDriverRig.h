// A battle scene in small for the driver and input tests: both hubs joined, the two boards, the
// gate, the driver with battle input, recording weapon controllers and weapon buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConnector.h"
#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/InputController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/IBombButton.h"
#include "battle/weapons/RadarController.h"
#include "common/BattleSystemNotofier.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// The aiming as it is, with the flight and the button reset counted.
class RecordingBombing : public BombingController {
 public:
  void FlyToBombingInitCell() override { ++flights; }
  void ResetBombingButton() override {
    ++resets;
    BombingController::ResetBombingButton();
  }
  int flights = 0;
  int resets = 0;
};

class RecordingRadar : public RadarController {
 public:
  void HideDelayAnim() override { ++hides; }
  int hides = 0;
};

// A weapon button: Disable returns the driver to the plain shot, as the real buttons do.
class FakeBombButton : public engine::Component, public IBombButton {
 public:
  int type = 0;
  BattleController* driver = nullptr;
  int disables = 0;
  int BombType() const override { return type; }
  void Disable() override {
    ++disables;
    if (driver) driver->SetNonBombState();
  }
  void Enable() override {}
};

struct RigOptions {
  bool localGame = true;
  // Without the opponent's hub the driver builds no machine and no dispatch: battle input can then
  // be pumped alone (see pumpInput).
  bool withEnemyHub = true;
  bool pumpInput = false;
  // Runs once every field is set, before the components wake.
  std::function<void(class BattleDriverRig&)> beforeStart;
  // Runs once every component woke, before the first frame starts them.
  std::function<void(class BattleDriverRig&)> beforeFirstFrame;
};

class BattleDriverRig {
 public:
  explicit BattleDriverRig(RigOptions options = {});
  ~BattleDriverRig();

  // The shared holders outlive the scene, as they do in the game.
  BattleSystemNotofier player, enemy;
  GameSettingsSystem settings;
  BoardSystem playerBoard, enemyBoard;
  ShipPlaceSystemNotofier playerFleet, enemyFleet;
  TestWorld w;
  BoardAnimationEventHandler* gate = nullptr;
  BattleConnector* connector = nullptr;
  BattleController* driver = nullptr;
  InputController* input = nullptr;
  RecordingBombing* bombing = nullptr;
  RecordingRadar* radar = nullptr;
  std::vector<FakeBombButton*> buttons;
  // Every shot raised on the player's hub, as (cell id, type).
  std::vector<std::pair<int, int>> shots;

  Cell* EnemyCell(int x, int y) const { return enemyBoard.Board()[x + 10 * y]; }
  CellKeeper* EnemyView(int x, int y) const { return EnemyCell(x, y)->cellKeeper; }
  static int Id(int x, int y) { return x * 256 + y; }
  engine::Vec3 EnemyWorld(int x, int y) const;
  // A tap whose release frame has run.
  void TapEnemy(int x, int y);
  void TapWorld(engine::Vec3 at);
  // Both sides ready: the player's machine starts.
  void BothReady();
  // Steps until, at the next tap's release frame, `seconds` will have passed since `mark`
  // (monotonic seconds).
  void WaitSince(double mark, double seconds);
  // The monotonic clock's now, the clock of the battle's short guards.
  double Now();
  // Sets the device's date and time back (or forward, for a negative value) by `seconds`, as a
  // person changing the device clock does; the monotonic clock goes on untouched.
  void SetDeviceClockBack(double seconds);

 private:
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace testing_support
