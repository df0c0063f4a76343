// The types every part of the game shares about a battle: side states, shot answers, shot types,
// the hubs' event types and the process-wide pause flags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

class ShipKeeper;

// The state of one battle side as its hub holds it.
enum class BattleStates {
  PlacingShips = 0,
  PlayerReadyToPlay = 1,
  EnemyReadyToPlay = 2,
  PlayerTurn = 3,
  EnemyTurn = 4,
  PlayerWin = 5,
  EnemyWin = 6,
};

// The answer to a shot for one cell.
enum class SHOOT_RESULT { HIT = 0, MISS = 1 };

// The shot types carried by every shot, result and sinking. The weapon buttons number the same
// weapons from 0 (shot type minus one).
struct BombConsts {
  static constexpr int NonBomb = 0;
  static constexpr int Bomb1 = 1;           // plus
  static constexpr int Bomb2 = 2;           // X
  static constexpr int Bomb3 = 3;           // 3 × 3 square
  static constexpr int Radar = 4;           // 5 × 5 reveal, no damage
  static constexpr int Bombing = 5;         // diagonal run
  static constexpr int HorizontalBomb = 6;  // row
  static constexpr int VerticalBomb = 7;    // column

  // Every special weapon that does damage: all but the plain shot and the radar.
  static constexpr bool IsBomb(int id) { return (id | 4) != 4; }

  BombConsts() = delete;
};

// The event types of the hubs.
using SimpeEvent = engine::Event<>;
using IntEvent = engine::Event<int>;
using FloatEvent = engine::Event<float>;
using BooleanEvent = engine::Event<bool>;
using StringEvent = engine::Event<const std::string&>;
using StateEvent = engine::Event<BattleStates>;
using TimerStartEvent = engine::Event<bool, float>;
using ShootEvent = engine::Event<int, int>;
using ShootResultEvent = engine::Event<int, SHOOT_RESULT, int>;
// hitCell, cells, shipType (size 1..4), shipVariant (0 vertical, 1 horizontal), startCellId, type
using ShipSinkedEvent = engine::Event<int, const std::vector<int>&, int, int, int, int>;
using ShipPlaceEvent = engine::Event<ShipKeeper*>;

// The kind of the last game: against the computer, or which network path reached the opponent.
enum class NET_GAME_TYPE { NO_GAME = 0, LOCAL = 1, QUICK = 2, STEAM = 3 };

// Two process-wide flags: battle and placement input stop while Pause holds; Finished says the
// battle is over. Both start false with the process.
struct GamePause {
  static inline bool Pause = false;
  static inline bool Finished = false;
  GamePause() = delete;
};

// The text of a state for log lines.
const char* ToString(BattleStates state);
