// Names of the battle states.
#include "common/BattleTypes.h"

const char* ToString(BattleStates state) {
  switch (state) {
    case BattleStates::PlacingShips:
      return "PlacingShips";
    case BattleStates::PlayerReadyToPlay:
      return "PlayerReadyToPlay";
    case BattleStates::EnemyReadyToPlay:
      return "EnemyReadyToPlay";
    case BattleStates::PlayerTurn:
      return "PlayerTurn";
    case BattleStates::EnemyTurn:
      return "EnemyTurn";
    case BattleStates::PlayerWin:
      return "PlayerWin";
    case BattleStates::EnemyWin:
      return "EnemyWin";
  }
  // Reached only by a value outside the enumerators, such as 7 cast to BattleStates. With no
  // default label in the switch, compilers can warn when a new state lacks a case.
  return "Unknown";
}
