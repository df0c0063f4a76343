// The relay player object.
#include "multiplayer/relay/PhotonCustomNetworkPlayer.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "platform/relay/IRelayClient.h"

using namespace MatchCalls;

// Outside a room the call is dropped without a log line; a call that fails Check is dropped with
// one. The Cmd methods ignore the result, so nothing is sent again.
bool PhotonCustomNetworkPlayer::Send(const MatchCall& call) {
  if (!client || !client->InRoom()) return false;
  if (std::string problem = Check(call); !problem.empty()) {
    runtime().log().Warning("Not sent " + std::string(MethodName(call)) + ": " + problem);
    return false;
  }
  return client->SendCall(Encode(call, view));
}

void PhotonCustomNetworkPlayer::CmdPlayerReady() {
  // Set whether or not the call goes out; Tick and the manager's state handler read it.
  _playerReady = true;
  Send(PlayerReady{});
}
void PhotonCustomNetworkPlayer::CmdEnenyShowRemainShip(const ShipMessage& ship) { Send(EnenyShowRemainShip{ship}); }
void PhotonCustomNetworkPlayer::CmdSendShoot(int cellId, int type) { Send(ReceiveShoot{cellId, type}); }
void PhotonCustomNetworkPlayer::CmdSendCustomShoot(int cellId, int custom, int type) {
  Send(ReceiveCustomShoot{cellId, custom, type});
}
void PhotonCustomNetworkPlayer::CmdSendShootResult(int cellId, int result, int type) {
  Send(ReceiveShootResult{cellId, result, type});
}
void PhotonCustomNetworkPlayer::CmdSendShipSinked(const ShipMessage& ship) { Send(ReceiveShipSinked{ship}); }
void PhotonCustomNetworkPlayer::CmdPlayerLoose() { Send(PlayerLoose{}); }
void PhotonCustomNetworkPlayer::CmdSwitchToEnemyTurn(bool playerMove) { Send(SwitchToPlayerTurn{playerMove}); }
void PhotonCustomNetworkPlayer::CmdPlayerInactive() { Send(PlayerInactive{}); }
void PhotonCustomNetworkPlayer::CmdRevengeRequest() { Send(RevengeRequest{}); }
void PhotonCustomNetworkPlayer::CmdStateChanged(int state) { Send(StateChanged{state}); }
void PhotonCustomNetworkPlayer::CmdPlayerMove(bool value) {
  // Telling the peer to move (true) stops the clock here, and false starts it. Receive sets the
  // same flag the other way round on the peer's device, so one call keeps the two sides opposite.
  m_waitPlayerMove = !value;
  Send(PlayerMove{value});
}
// A clock may run below zero here; the peer is told no less than zero, which it reads as run out.
void PhotonCustomNetworkPlayer::OnChangeTimer(float time) { Send(UpdateTimer{std::max(time, 0.f)}); }

void PhotonCustomNetworkPlayer::Reset() {
  if (_enemyReady) runtime().log().Log("Reset vars for network player");
  _playerReady = false;
  _enemyReady = false;
  m_waitPlayerMove = false;
}

void PhotonCustomNetworkPlayer::Receive(const relay::RelayCall& call) {
  std::string error;
  std::optional<MatchCall> decoded = Decode(call, error);
  if (!decoded) {
    runtime().log().Warning("Dropped opponent call: " + error);
    return;
  }
  // The object's own fields first: they do not wait for a manager.
  if (std::holds_alternative<PlayerReady>(*decoded)) {
    if (_enemyReady) return;  // the opponent's side is ready once
    _enemyReady = true;
  } else if (const auto* move = std::get_if<PlayerMove>(&*decoded)) {
    m_waitPlayerMove = move->value;
    // The tick flag is all this call carries, so it takes effect even while no manager is there
    // and is never held.
    return;
  } else if (std::holds_alternative<PlayerLoose>(*decoded)) {
    // The opponent's loss ends the battle: the ready flags and the ticking go first, then the call
    // is passed on so that the manager can raise the win.
    Reset();
  }
  Dispatch(*decoded);
}

void PhotonCustomNetworkPlayer::Dispatch(const MatchCall& call) {
  NetworkGameManager* manager = NetworkGameManager::Instance;
  // The empty test keeps the order: while older calls wait, a new one must queue behind them even
  // if the manager could take it now.
  if (manager && manager->Accepting() && held_.empty()) {
    manager->Handle(call);
    return;
  }
  // A clock reading is stale by the time a battle takes it.
  if (std::holds_alternative<UpdateTimer>(call)) return;
  // With 64 calls waiting the 65th is dropped; the older ones stay.
  if (held_.size() >= kMaxHeldCalls) {
    runtime().log().Warning("Dropped opponent call " + std::string(MethodName(call)) + ": too many wait for the battle");
    return;
  }
  held_.push_back(call);
}

void PhotonCustomNetworkPlayer::DeliverHeld(NetworkGameManager& manager) {
  // Checked again before each call, because handling one can end the battle. A rematch request may
  // unregister the manager, and the calls behind it then stay here for the next one.
  while (!held_.empty() && NetworkGameManager::Instance == &manager && manager.Accepting()) {
    MatchCall call = std::move(held_.front());
    // Removed before it is handled, so a handler that reaches this queue never meets the same call
    // again.
    held_.pop_front();
    manager.Handle(call);
  }
}

void PhotonCustomNetworkPlayer::Update() {
  if (!client || !client->InRoom()) {
    Reset();
    held_.clear();
    _currentDtime = 0;
    return;
  }
  if (_isEnemy || !client->IsConnected() || !m_waitPlayerMove) return;
  const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  if (!gate || gate->IsAnimating) return;
  // Frame time is summed up and taken off as a whole, so no time is lost between ticks. With
  // frames of 0.2 s the sum passes 0.5 on the third, and a clock of 30 goes to 29.4, not 29.5.
  _currentDtime += static_cast<float>(runtime().time().deltaTime);
  if (_currentDtime < _moveTimerInterval) return;
  m_moveTimer -= _currentDtime;
  _currentDtime = 0;
  Tick(m_moveTimer);
}

void PhotonCustomNetworkPlayer::Tick(float value) {
  // The side that does not open the battle reports its clock only once both sides are ready.
  if (!BattleController::IsHost && !(_playerReady && _enemyReady)) return;
  if (!client->IsConnected()) return;
  if (NetworkGameManager* manager = NetworkGameManager::Instance; manager && manager->Accepting())
    manager->LocalClockTick(value);
  OnChangeTimer(value);
}
