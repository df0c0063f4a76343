/*
 * Plays the player's side of a battle by sending screen taps and watching the game's state. Update
 * is a chain of gates, each of which may tap, set nextAction_ and return, so a frame sends at most
 * one tap: popups first, then placement, the finish button and the shots. Shots are counted from
 * the hubs' events, not from the taps sent. The win and loss events lead to End, which sets over_
 * to stop the play and starts the coroutine that logs the summary and stores it in the run.
 */
#include "scenes/AutoPlayer.h"

#include <cstdio>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/score/BoardStatsCollector.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/tutorial/Tutorial.h"
#include "battle/weapons/SelectBombPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "scenes/DeveloperRun.h"

namespace scenes {

void AutoPlayer::Start() {
  start_ = runtime().time().time;
  nextAction_ = start_ + kFirstTap;
  if (playerHub) {
    Listen(playerHub->OnPlayerShoot, [this](int, int) { ++playerShots_; });
    Listen(playerHub->OnWin, [this] { End(true); });
    Listen(playerHub->OnLoose, [this] { End(false); });
  }
  // The computer's hub raises the same event for its own side, so here OnPlayerShoot counts the
  // computer's shots.
  if (enemyHub) Listen(enemyHub->OnPlayerShoot, [this](int, int) { ++computerShots_; });
}

void AutoPlayer::Update() {
  const double now = runtime().time().time;
  if (over_) {
    if (run && run->headless && now - overAt_ >= kQuitDelay) runtime().Quit();
    return;
  }
  if (now - start_ > kGiveUp) {
    runtime().log().Error("autoplay: the battle did not end within an hour of game time");
    if (run && run->headless) runtime().Quit();
    // With over_ set, a win or loss that comes later returns early from End, so no summary is
    // written.
    over_ = true;
    overAt_ = now;
    return;
  }
  // Taps still being played out by the input must finish before another is sent.
  if (now < nextAction_ || input().scriptedStepsLeft() > 0) return;

  // The weapon selection and the first lesson stand before the placement: close them first.
  const bool lessonShown = tutorial && tutorial->running() && skipTutorial && skipTutorial->gameObject().activeInHierarchy();
  // The selection takes precedence over the lesson. Without a button for the one chosen, closer is
  // null and play goes on to the placement.
  if (engine::Button* closer = selection && selection->shown() ? acceptSelection : lessonShown ? skipTutorial : nullptr) {
    TapButton(*closer);
    nextAction_ = now + kPopupGone;
    return;
  }
  if (!placed_) {
    if (autoPlaceButton && autoPlaceButton->gameObject().activeInHierarchy()) TapButton(*autoPlaceButton);
    // Set even when the button was hidden or absent, so this step doesn't block the rest; the
    // finish step below can clear it for another try.
    placed_ = true;
    nextAction_ = now + kRetry;
    return;
  }
  // Readiness comes from the hub, not from the tap, so a finish tap that had no effect is repeated
  // after kRetry.
  if (!finished_ && playerHub && playerHub->PlayerReady()) finished_ = true;
  if (!finished_) {
    if (!finishButton || !finishButton->gameObject().activeInHierarchy()) {
      // Hiding the button restarts its wait: -1 means not seen yet.
      finishShownAt_ = -1;
      // The automatic placement may not have laid the fleet (it is bounded): try it again.
      if (playerHub && !playerHub->PlayerReady() && autoPlaceButton && now - start_ > 10) placed_ = false;
      nextAction_ = now + kRetry;
      return;
    }
    // A button first seen at 12.0 s is tapped from 12.8 s on. nextAction_ stays as it is
    // meanwhile, so each frame checks again.
    if (finishShownAt_ < 0) finishShownAt_ = now;
    if (now - finishShownAt_ < kFinishWait) return;
    TapButton(*finishButton);
    nextAction_ = now + kRetry;
    return;
  }
  if (!driver || driver->State() != BattleStates::PlayerTurn || GamePause::Pause) return;
  const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  if (!gate || gate->IsAnimating) return;
  // A failed try leaves nextAction_ alone, so the next frame tries again.
  if (!TryShot()) return;
  nextAction_ = now + kShotPause;
}

// True means a tap was sent, not that a shot was fired.
bool AutoPlayer::TryShot() {
  if (!enemyBoard) return false;
  std::vector<CellKeeper*> open;
  for (Cell* cell : enemyBoard->Board())
    if (cell && cell->cellKeeper && cell->state() == CELL_STATE::EMPTY) open.push_back(cell->cellKeeper);
  if (open.empty()) return false;
  // Relies on Range leaving out its upper bound: with 5 open cells it is given 0 and 5, and the
  // index must stay within 0 to 4. The empty case has already returned.
  CellKeeper* target = open[static_cast<std::size_t>(random_.Range(0, static_cast<int>(open.size())))];
  engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return false;
  const engine::Vec3 screen = camera->WorldToScreenPoint(target->WorldPosition());
  TapScreen({screen.x, screen.y});
  return true;
}

void AutoPlayer::TapButton(engine::Button& button) {
  auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Rect r = rect->screenRect();
  TapScreen({r.x + r.width / 2, r.y + r.height / 2});
}

// A finger's tap, as on the phones the game is played on (no pointer hovers between taps).
void AutoPlayer::TapScreen(engine::Vec2 screen) { input().TouchTap(screen); }

engine::Input& AutoPlayer::input() {
  if (!input_) input_ = &runtime().Module<engine::Input>();
  return *input_;
}

// The first outcome wins. The end time is taken here, before the coroutine waits.
void AutoPlayer::End(bool playerWon) {
  if (over_) return;
  over_ = true;
  overAt_ = runtime().time().time;
  // The loss comes inside the raise of the shot that sank the last ship, before this component
  // hears of that shot: the summary waits until the frame's work is done, so it counts it.
  StartCoroutine(WriteSummary(playerWon), "WriteSummary");
}

engine::Routine AutoPlayer::WriteSummary(bool playerWon) {
  co_await engine::Wait::EndOfFrame();
  const Systems::BoardStatsCollector* score =
      driver ? driver->gameObject().GetComponent<Systems::BoardStatsCollector>() : nullptr;
  // snprintf cuts a longer summary to 199 characters and the terminator.
  char line[200];
  std::snprintf(line, sizeof line,
                "battle over: winner %s, shots player %d computer %d, game time %.1f s, points %d, gold %d",
                playerWon ? "player" : "computer", playerShots_, computerShots_, overAt_ - start_,
                score ? score->points() : 0, score ? score->goldGranted() : 0);
  runtime().log().Log(line);
  if (run) {
    run->battleOver = true;
    run->summary = line;
  }
}

}  // namespace scenes
