// A developer player for demos, soaks and timing checks: plays the player's side of a battle.
#pragma once

#include <cstdint>

#include "common/BattleSystemNotofier.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/services/Random.h"

class BattleController;
class BoardSystem;
class SelectBombPanel;
class ShipPlacer;
class Tutorial;
namespace engine {
class Button;
class Input;
}

namespace scenes {

struct DeveloperRun;

// Plays as a person would, only through the pointer: it closes the weapon selection with the weapons
// it offers unchosen and skips the first lesson, taps the automatic placement button once
// the board has flown in, taps the finish button once it has grown, and then, whenever it is the
// player's turn, the gate is open and the last shot is more than the next-shot delay ago, taps a
// random still-empty cell of the computer's board. When the battle ends it writes a one-line
// summary (winner, shots of each side, game time, the points and coins the battle granted) into
// the run; a headless run then quits, 4 s after the end, so the last reveals have played. A battle that has not ended after an hour of
// game time is given up (logged; the run stays without a result).
class AutoPlayer : public engine::Component {
 public:
  static constexpr double kFirstTap = 1.5;    // after the scene starts: the board intro is over
  static constexpr double kFinishWait = 0.8;  // after the finish button shows: it has grown
  static constexpr double kShotPause = 2.2;   // between two shots: longer than the input's delay
  static constexpr double kRetry = 0.5;       // after a tap that fired nothing
  static constexpr double kPopupGone = 1;     // after closing a popup: its backdrop has faded out
  static constexpr double kQuitDelay = 4;     // after the end
  static constexpr double kGiveUp = 3600;     // game seconds

  ShipPlacer* placer = nullptr;
  engine::Button* autoPlaceButton = nullptr;
  engine::Button* finishButton = nullptr;
  // The weapon selection and the first lesson, with the buttons that close them.
  SelectBombPanel* selection = nullptr;
  engine::Button* acceptSelection = nullptr;
  Tutorial* tutorial = nullptr;
  engine::Button* skipTutorial = nullptr;
  BattleController* driver = nullptr;
  BoardSystem* enemyBoard = nullptr;
  BattleSystemNotofier* playerHub = nullptr;
  BattleSystemNotofier* enemyHub = nullptr;
  DeveloperRun* run = nullptr;  // where the summary goes; may be absent

  void SeedRandom(std::uint64_t seed) { random_.Seed(seed ^ 0x9e3779b97f4a7c15ull); }

  int playerShots() const { return playerShots_; }
  int computerShots() const { return computerShots_; }
  bool over() const { return over_; }

  std::string TypeName() const override { return "AutoPlayer"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void TapButton(engine::Button& button);
  void TapScreen(engine::Vec2 screen);
  // The runtime's input, looked up at the first use (every frame reads it).
  engine::Input& input();
  bool TryShot();
  void End(bool playerWon);
  engine::Routine WriteSummary(bool playerWon);

  engine::Random random_;
  double start_ = 0;
  double nextAction_ = 0;
  double finishShownAt_ = -1;
  bool placed_ = false;
  bool finished_ = false;
  bool over_ = false;
  double overAt_ = 0;
  int playerShots_ = 0;
  int computerShots_ = 0;
  engine::Input* input_ = nullptr;
};

}  // namespace scenes
