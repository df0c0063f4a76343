// A battle scene in small for the weapon tests: the driver and battle input over two boards, the
// gate, the side panel with the six weapon buttons and the bombing-run button, the bee and the
// radar scout, a profile in memory, the sound player and a recording analytics service.
#pragma once

#include <array>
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
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/RadarController.h"
#include "common/BattleSystemNotofier.h"
#include "economy/quests/ActionId.h"
#include "engine/audio/NullAudioBackend.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MusicManager;

namespace weapons_test {

struct QuestCall {
  ActionId action;
  int amount;
};

struct RigOptions {
  // No "firstTimeBombing" stored yet: the first battle of an installation.
  bool firstBattleOfInstall = false;
  // The player shoots first.
  bool playerFirst = true;
};

// Animator state lengths of the effects, in seconds.
constexpr float kSmokeLength = 0.5f;
constexpr float kArriveLength = 1.0f;
constexpr float kCancelLength = 0.8f;
constexpr float kFiredLength = 0.6f;

class WeaponRig {
 public:
  explicit WeaponRig(RigOptions options = {});
  ~WeaponRig();

  // Declared before the world, which refers to them until it goes.
  testing_support::MemoryUserStatsData profileData;
  UserStats::ScoreConfig score{{{"HIT", 10}, {"KILL_1", 20}, {"KILL_2", 30}, {"KILL_3", 40}, {"KILL_4", 50}}};
  UserStats::Gold::GoldConfig gold{{{10, 100}}};
  UserStats::Configs::WinLoseInRow streak{{{20, 1}}};
  std::unique_ptr<UserStats::Common::UserStatsHandler> stats;
  std::vector<QuestCall> quests;

  BattleSystemNotofier player, enemy;
  GameSettingsSystem settings;
  BoardSystem playerBoard, enemyBoard;
  ShipPlaceSystemNotofier playerFleet, enemyFleet;

  testing_support::TestWorld w;
  testing_support::FakeAnalytics analytics{w.runtime()};

  MusicManager* music = nullptr;
  BoardAnimationEventHandler* gate = nullptr;
  BattleController* driver = nullptr;
  InputController* input = nullptr;
  BombingController* bombing = nullptr;
  RadarController* radar = nullptr;
  BombController* panel = nullptr;
  // By button number 0..6; index 4 is empty (the run has its own button).
  std::array<BombButton*, 7> buttons{};
  BombingButton* run = nullptr;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* smoke = nullptr;
  engine::GameObject* bee = nullptr;
  engine::GameObject* arrows = nullptr;
  engine::GameObject* scout = nullptr;
  engine::GameObject* squarePulse = nullptr;
  engine::GameObject* roundPulse = nullptr;

  // The stock of a weapon by button number, written into the profile.
  void SetStock(int buttonNumber, int value);
  int Stock(int buttonNumber) const;
  BombButton& Button(int buttonNumber) const { return *buttons[static_cast<std::size_t>(buttonNumber)]; }
  engine::Image* Icon(const WeaponButton& button) const { return button._iconImg; }
  engine::Text* CountText(const BombButton& button) const { return button._text; }
  bool Glowing(const WeaponButton& button) const;
  float IconGrey(const WeaponButton& button) const;

  Cell* EnemyCell(int x, int y) const { return enemyBoard.Board()[static_cast<std::size_t>(x + 10 * y)]; }
  CellKeeper* EnemyView(int x, int y) const { return EnemyCell(x, y)->cellKeeper; }
  Cell* PlayerCell(int x, int y) const { return playerBoard.Board()[static_cast<std::size_t>(x + 10 * y)]; }
  static int Id(int x, int y) { return x * 256 + y; }
  engine::Vec3 EnemyWorld(int x, int y) const;
  engine::Vec2 EnemyScreen(int x, int y);

  // Both sides ready: the player's machine starts (the player first unless the options say not).
  void BothReady();
  // The turn passes as the board turn switch would have it: the gate's before-event, the state change.
  void PassTurnToEnemy();
  void PassTurnToPlayer();
  // Steps until the side panel has slid into view.
  void WaitForPanel();
  // What the battle input does when it fires: the weapon is used up, then the shot is raised.
  void Fire(int type, int x, int y);

  engine::NullAudioBackend& heard();
  int SoundStarts(const char* clip);

 private:
  void BuildProfile();
  void BuildScene(const RigOptions& options);
  void BuildPanel();
  void BuildEffects(engine::GameObject* driverObject);
};

}  // namespace weapons_test
