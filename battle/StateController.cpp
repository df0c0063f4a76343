// The turn state machine.
#include "battle/StateController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "shell/GameSettingsSystem.h"

namespace StateSystem {

namespace {
// Start value of both time stamps: now minus it is plus infinity, so the first report and the
// first time-out pass their guards.
constexpr double kNever = -std::numeric_limits<double>::infinity();
constexpr double kStateDebounce = 1.0;
constexpr double kTimeOutWindow = 5.0;
}  // namespace

StateController::StateController(BattleSystemNotofier& playerNotifier, BattleSystemNotofier& enemyNotifier,
                                 const GameSettingsSystem& gameSettings, bool isHost, Clock clock, engine::Logger* log)
    : _playerNotifier(playerNotifier),
      _enemyNotifier(enemyNotifier),
      _gameSettings(gameSettings),
      _isHost(isHost),
      _lastChange(kNever),
      _lastTimeOut(kNever),
      _clock(std::move(clock)),
      _log(log) {
  auto& own = _playerNotifier;
  auto& other = _enemyNotifier;
  _subscriptions.push_back(own.OnEnemyReady.Subscribe([this] { OnEnemyReady(); }));
  _subscriptions.push_back(own.OnPlayerReady.Subscribe([this] { OnPlayerReady(); }));
  _subscriptions.push_back(
      own.OnPlayerShootResult.Subscribe([this](int c, SHOOT_RESULT r, int t) { OnPlayerShootResult(c, r, t); }));
  _subscriptions.push_back(own.OnWin.Subscribe([this] { OnWin(); }));
  _subscriptions.push_back(own.OnLoose.Subscribe([this] { OnLoose(); }));
  _subscriptions.push_back(own.OnSwitchToPlayerMove.Subscribe([this](bool on) { SwichMove(on); }));
  _subscriptions.push_back(own.OnPlayerShoot.Subscribe([this](int c, int t) { OnPlayerShoot(c, t); }));
  // The opponent's hub speaks from the opponent's side: its player is this side's enemy, hence the
  // crossed handler names from here on.
  _subscriptions.push_back(
      other.OnPlayerShootResult.Subscribe([this](int c, SHOOT_RESULT r, int t) { OnEnemyShootResult(c, r, t); }));
  _subscriptions.push_back(other.OnPlayerShoot.Subscribe([this](int c, int t) { OnEnemyShoot(c, t); }));
  _subscriptions.push_back(other.OnPlayerStateChange.Subscribe([this](BattleStates s) { OnEnemyStateChange(s); }));
}

StateController::~StateController() { Dispose(); }

void StateController::Dispose() { _subscriptions.clear(); }

// Removes the first match only, so a subscriber added twice must be removed twice. An unknown
// pointer is ignored.
void StateController::RemoveSubscriber(IStateSubscriber* subscriber) {
  auto it = std::find(_subscribers.begin(), _subscribers.end(), subscriber);
  if (it != _subscribers.end()) _subscribers.erase(it);
}

// The two ready events may come in either order; the later one starts the battle. Once it has
// started, repeats are ignored.
void StateController::OnPlayerReady() {
  if (_isStarted) return;
  _isPlayerReady = true;
  if (_isEnemyReady) StartGame();
}

void StateController::OnEnemyReady() {
  if (_isStarted) return;
  _isEnemyReady = true;
  if (_isPlayerReady) StartGame();
}

void StateController::StartGame() {
  _isStarted = true;
  // Runs over a copy, so a subscriber may add or remove entries from inside OnStartGame without
  // breaking the loop.
  for (IStateSubscriber* s : std::vector<IStateSubscriber*>(_subscribers)) s->OnStartGame();
  // The preset makes the first turn a change, so its events are raised.
  if (_isHost) {
    _state = BattleStates::EnemyTurn;
    PlayerTurn();
  } else {
    _state = BattleStates::PlayerTurn;
    EnemyTurn();
  }
}

void StateController::PlayerTurn() {
  if (Over()) return;
  // The move clock is restarted before the test for an unchanged turn. A hit that keeps the turn
  // therefore gets a full move time but raises no second turn event.
  _playerNotifier.PlayerMoveTimerStart(true, _gameSettings.NetworkMoveTime);
  if (_state == BattleStates::PlayerTurn) return;
  if (_log) _log->Log("PlayerTurn");
  // Set before the events go out, so a handler that calls back into PlayerTurn finds the turn
  // already taken and stops at the test above.
  _state = BattleStates::PlayerTurn;
  _playerNotifier.PlayerTurn();
  _playerNotifier.SetPlayerState(BattleStates::PlayerTurn);
  _enemyNotifier.SetPlayerState(BattleStates::EnemyTurn);
}

void StateController::EnemyTurn() {
  if (Over()) return;
  _enemyNotifier.PlayerMoveTimerStart(true, _gameSettings.NetworkMoveTime);
  if (_state == BattleStates::EnemyTurn) return;
  if (_log) _log->Log("EnemyTurn");
  _state = BattleStates::EnemyTurn;
  _playerNotifier.EnemyTurn();
  _playerNotifier.SetPlayerState(BattleStates::EnemyTurn);
  _enemyNotifier.SetPlayerState(BattleStates::PlayerTurn);
}

// A plain HIT keeps the turn, while a bomb passes it even on a HIT. When several results lead to
// the same turn, the first changes the state and the others just restart the clock.
void StateController::OnPlayerShootResult(int, SHOOT_RESULT result, int type) {
  if (type != BombConsts::NonBomb || result == SHOOT_RESULT::MISS)
    EnemyTurn();
  else
    PlayerTurn();
}

void StateController::OnEnemyShootResult(int, SHOOT_RESULT result, int type) {
  if (type != BombConsts::NonBomb || result == SHOOT_RESULT::MISS)
    PlayerTurn();
  else
    EnemyTurn();
}

void StateController::OnPlayerShoot(int, int type) {
  if (type == BombConsts::Radar) EnemyTurn();
}

void StateController::OnEnemyShoot(int, int type) {
  if (type == BombConsts::Radar) PlayerTurn();
}

void StateController::OnEnemyStateChange(BattleStates value) {
  if (!_isStarted || value == _previousValue) return;
  const double now = _clock();
  // A change dropped here is not stored in _previousValue, so a repeat can still count. With one
  // accepted at 10 s, another at 10.6 s is dropped, but the same value at 11.2 s is taken.
  if (now - _lastChange < kStateDebounce) return;
  _lastChange = now;
  _previousValue = value;
  if (_state != BattleStates::PlayerTurn && _state != BattleStates::EnemyTurn) return;
  // The value is the opponent's own view, so it is mirrored: their PlayerTurn is this side's
  // EnemyTurn.
  if (value == BattleStates::PlayerTurn)
    EnemyTurn();
  else if (value == BattleStates::EnemyTurn)
    PlayerTurn();
}

void StateController::SwichMove(bool playerMove) {
  if (_state == BattleStates::PlacingShips) return;
  // The flag tells whether the host moves. True gives the host PlayerTurn and the other side
  // EnemyTurn; false swaps them.
  if (playerMove == _isHost)
    PlayerTurn();
  else
    EnemyTurn();
}

void StateController::TimeOut() {
  const double now = _clock();
  // The window runs from the last call that passed, whoever had the turn then: after one at 20 s,
  // the next counts from 25 s.
  if (now - _lastTimeOut < kTimeOutWindow) return;
  _lastTimeOut = now;
  if (_state == BattleStates::EnemyTurn) PlayerTurn();
}

// Stored directly, with no turn events. From then on Over() stops PlayerTurn and EnemyTurn, so a
// late result cannot reopen the battle.
void StateController::OnWin() { _state = BattleStates::PlayerWin; }

void StateController::OnLoose() { _state = BattleStates::EnemyWin; }

}  // namespace StateSystem
