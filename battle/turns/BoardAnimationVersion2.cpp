// The Twin layout.
#include "battle/turns/BoardAnimationVersion2.h"

#include "engine/core/Transform.h"

namespace Animations::BoardAnimation {

// Switches the dimming and characters first, then starts both board motions; nothing here waits
// for a tween to end.
void BoardAnimationVersion2::OnPlayerStateChange(BattleStates state) {
  if (!IsTurn(state)) return;
  const bool playerTurn = state == BattleStates::PlayerTurn;
  MarkTurn(playerTurn, _blackedFadeIn, kFadeTime);
  if (playerTurn) {
    EnemyBoardForward(Duration);
    return;
  }
  // Both spots are read anew at each switch, so one moved in the scene counts from the next turn
  // on.
  const engine::Vec3 active = _activePos->position();
  const engine::Vec3 aside = _disactivePlayerPos->position();
  Place(*_enemyBoard, active + engine::Vec3{kEnemyShiftX, 0, 0}, kSideBySideScale, Duration);
  Place(*_playerBoard, {aside.x + kPlayerShiftX, active.y, aside.z}, kSideBySideScale, Duration);
}

}  // namespace Animations::BoardAnimation
