// This device's relay player object: sends the in-match calls and takes in the peer's.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/relay/MatchCalls.h"

namespace platform {
class IRelayClient;
}
namespace relay {
struct RelayCall;
}
class NetworkGameManager;

// Every in-match call goes out through one relay object and arrives at the object of the same view
// on the other device. The room manager owns this device's object (view kLocalView), so it lives
// the whole run. A call from the peer is checked first (MatchCalls::Decode) and dropped with a log
// line when malformed. The object keeps its own fields (the two ready flags, the tick flag); the rest
// of a call needs the battle's network manager: while none has taken the battle (the battle scene is
// loading, or a rematch is reloading it) such calls wait here, in order and at most kMaxHeldCalls of
// them, and the manager takes them when it is ready. Outside a room the object resets itself every
// frame and forgets what waits. When the peer says this device's player moves, the object counts
// that player's move clock down every 0.5 s of frame time while the battle's turn gate is open,
// shows it on both hubs and sends it to the peer.
class PhotonCustomNetworkPlayer : public engine::Component {
 public:
  static constexpr int kLocalView = 1;
  static constexpr float _moveTimerInterval = 0.5f;  // seconds between two clock ticks
  static constexpr std::size_t kMaxHeldCalls = 64;

  platform::IRelayClient* client = nullptr;  // set by the room manager
  int view = kLocalView;
  // Stands for the opponent: such an object never ticks.
  bool _isEnemy = false;
  float m_moveTimer = 0;  // seconds left of the move this object times
  bool m_waitPlayerMove = false;
  bool _playerReady = false;
  bool _enemyReady = false;

  void CmdPlayerReady();
  void CmdEnenyShowRemainShip(const MatchCalls::ShipMessage& ship);
  void CmdSendShoot(int cellId, int type);
  void CmdSendCustomShoot(int cellId, int custom, int type);
  void CmdSendShootResult(int cellId, int result, int type);
  void CmdSendShipSinked(const MatchCalls::ShipMessage& ship);
  void CmdPlayerLoose();
  void CmdSwitchToEnemyTurn(bool playerMove);
  void CmdPlayerInactive();
  void CmdRevengeRequest();
  void CmdStateChanged(int state);
  void CmdPlayerMove(bool value);
  void OnChangeTimer(float time);
  void Reset();

  // A call of the peer for this object's view.
  void Receive(const relay::RelayCall& call);
  // Hands what waited to the manager, in arrival order.
  void DeliverHeld(NetworkGameManager& manager);
  std::size_t heldCalls() const { return held_.size(); }

  std::string TypeName() const override { return "PhotonCustomNetworkPlayer"; }

 protected:
  void Update() override;

 private:
  bool Send(const MatchCalls::MatchCall& call);
  // The part of a call beyond this object's own fields.
  void Dispatch(const MatchCalls::MatchCall& call);
  void Tick(float value);

  float _currentDtime = 0;
  std::deque<MatchCalls::MatchCall> held_;
};
