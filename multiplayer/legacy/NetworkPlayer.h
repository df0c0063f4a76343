// The player object of the earlier peer-to-peer network layer.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/relay/MatchCalls.h"

// Its transport is gone: each command calls its receiver on the same object at once, and a
// receiver acts only on an object that stands for the opponent, so on the own player a command
// leaves nothing but its log lines. What a receiver acts on goes through the network match
// manager's door (the checks of the in-match calls and the manager's turn rules), as a peer's
// call would. On start the object registers with the manager as its local or enemy player (the
// own one also tells the local hub and the manager who moves first); an enemy object clears its
// place when it goes. On the server side, while waiting for a move, the move timer steps down by
// the time gathered in each step of at least 0.5 s.
class NetworkPlayer : public engine::Component {
 public:
  static constexpr float _moveTimerInterval = 0.5f;  // seconds

  bool isLocalPlayer = false;
  bool isServer = false;
  float m_moveTimer = 0;
  float _currentDtime = 0;
  bool m_waitPlayerMove = false;

  void OnChangeTimer(float time);

  void CmdPlayerReady();
  void RpcPlayerReady();
  void CmdSendShoot(int cellId, int type);
  void RpcReceiveShoot(int cellId, int type);
  void CmdSendShootResult(int cellId, int result, int type);
  void RpcReceiveShootResult(int cellId, int result, int type);
  void CmdSendShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                         int type);
  void RpcReceiveShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                            int startCellId, int type);
  void CmdEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                              int startCellId, int type);
  void RpcEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                              int startCellId, int type);
  void CmdPlayerLoose();
  void RpcPlayerLoose();
  void CmdSwitchToEnemyTurn(bool enemyMove);
  void RpcSwitchToPlayerTurn(bool playerMove);
  void CmdPlayerInactive();
  void RpcPlayerInactiven();
  void CmdRevengeRequest();
  void RpcRevengeRequest();
  void CmdStateChanged(int state);
  void RpcStateChanged(int state);

  std::string TypeName() const override { return "NetworkPlayer"; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The call, on the opponent's object only, through the manager's checks.
  void Deliver(const MatchCalls::MatchCall& call);
};
