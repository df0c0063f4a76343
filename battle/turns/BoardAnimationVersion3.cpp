// The Classic layout.
#include "battle/turns/BoardAnimationVersion3.h"

namespace Animations::BoardAnimation {

// Lets the side to move decide the dimming and the characters, while the board targets are the
// same in both turns.
void BoardAnimationVersion3::OnPlayerStateChange(BattleStates state) {
  if (!IsTurn(state)) return;
  MarkTurn(state == BattleStates::PlayerTurn, _blackedFadeIn, kFadeTime);
  EnemyBoardForward(kMoveTime);
}

}  // namespace Animations::BoardAnimation
