// The legacy network player.
#include "multiplayer/legacy/NetworkPlayer.h"

#include "common/BattleSystemNotofier.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/relay/NetworkGameManager.h"

using namespace MatchCalls;

// Feeds the opponent's in-match calls to the match manager. Start registers the object with the
// manager as the local or the enemy player, and OnDestroy withdraws it. Each Cmd method passes its
// arguments to an Rpc method on the same object, which packs them into a call and hands it to
// Deliver, the one way from here to the manager's Handle. Update runs the move timer separately,
// on the server side only.
void NetworkPlayer::Start() {
  NetworkGameManager* manager = NetworkGameManager::Instance;
  if (!manager) return;
  if (isLocalPlayer) {
    manager->m_localNetPlayer = this;
    // The server side moves first: with isServer true, both FirstMove and the manager's m_server
    // become true.
    if (manager->m_localPlayer) manager->m_localPlayer->FirstMove = isServer;
    manager->m_server = isServer;
  } else {
    manager->m_EnemyNetPlayer = this;
  }
}

void NetworkPlayer::OnDestroy() {
  NetworkGameManager* manager = NetworkGameManager::Instance;
  if (!manager) return;
  // Each place is cleared only while it still points to this object, so a successor that has
  // already registered is not removed.
  if (manager->m_EnemyNetPlayer == this) manager->m_EnemyNetPlayer = nullptr;
  if (manager->m_localNetPlayer == this) manager->m_localNetPlayer = nullptr;
}

void NetworkPlayer::Update() {
  // Time gathered so far is kept while no move is awaited and counts towards the next wait.
  if (!isServer || !m_waitPlayerMove) return;
  _currentDtime += static_cast<float>(runtime().time().deltaTime);
  if (_currentDtime < _moveTimerInterval) return;
  // Subtracts the time really gathered, not the fixed interval, so none is lost: frames of 0.2 s
  // reach 0.6 s on the third one, and the timer drops by 0.6. Nothing here stops it at zero.
  m_moveTimer -= _currentDtime;
  _currentDtime = 0;
}

void NetworkPlayer::OnChangeTimer(float time) {
  NetworkGameManager* manager = NetworkGameManager::Instance;
  if (!manager) return;
  // Picks the battle hub of the side this object stands for, so the time shows up for the right
  // player.
  BattleSystemNotofier* hub = isLocalPlayer ? manager->m_localPlayer : manager->m_enemyPlayer;
  if (hub) hub->MoveTimerUpdate(time);
}

// The own object is turned away first and silently, as its commands have no receiver. Check
// returns an empty string for a good call and otherwise the reason, which is logged while the call
// is dropped, so Handle sees only calls that passed.
void NetworkPlayer::Deliver(const MatchCall& call) {
  if (isLocalPlayer) return;
  NetworkGameManager* manager = NetworkGameManager::Instance;
  if (!manager) {
    runtime().log().Warning("NetworkGameManager.Instance is null");
    return;
  }
  if (const std::string problem = Check(call); !problem.empty()) {
    runtime().log().Warning("Dropped " + std::string(MethodName(call)) + ": " + problem);
    return;
  }
  manager->Handle(call);
}

void NetworkPlayer::CmdPlayerReady() { RpcPlayerReady(); }
void NetworkPlayer::RpcPlayerReady() { Deliver(PlayerReady{}); }

// On the opponent's object CmdSendShoot(12, 0) arrives at the manager as ReceiveShoot{12, 0}; on
// the own one it ends in Deliver.
void NetworkPlayer::CmdSendShoot(int cellId, int type) { RpcReceiveShoot(cellId, type); }
void NetworkPlayer::RpcReceiveShoot(int cellId, int type) { Deliver(ReceiveShoot{cellId, type}); }

void NetworkPlayer::CmdSendShootResult(int cellId, int result, int type) { RpcReceiveShootResult(cellId, result, type); }
void NetworkPlayer::RpcReceiveShootResult(int cellId, int result, int type) {
  Deliver(ReceiveShootResult{cellId, result, type});
}

void NetworkPlayer::CmdSendShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                      int startCellId, int type) {
  RpcReceiveShipSinked(hitCell, cells, shipType, shipVariant, startCellId, type);
}
void NetworkPlayer::RpcReceiveShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                         int startCellId, int type) {
  // The inner braces build one sub-object from all six values. Several neighbours are plain ints,
  // so swapping two of them would still compile; keep this order.
  Deliver(ReceiveShipSinked{{hitCell, cells, shipType, shipVariant, startCellId, type}});
}

void NetworkPlayer::CmdEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                           int startCellId, int type) {
  RpcEnenyShowRemainShip(hitCell, cells, shipType, shipVariant, startCellId, type);
}
void NetworkPlayer::RpcEnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                                           int startCellId, int type) {
  // Carries the same six values as a sunk ship, and only the call's type tells the two apart.
  Deliver(EnenyShowRemainShip{{hitCell, cells, shipType, shipVariant, startCellId, type}});
}

void NetworkPlayer::CmdPlayerLoose() {
  runtime().log().Log("CmdPlayerInactive");
  RpcPlayerLoose();
}
void NetworkPlayer::RpcPlayerLoose() { Deliver(PlayerLoose{}); }

// The flag is passed on unchanged while its name turns round: the sender's enemy is the receiver's
// own player, so true means "your move" on arrival.
void NetworkPlayer::CmdSwitchToEnemyTurn(bool enemyMove) { RpcSwitchToPlayerTurn(enemyMove); }
void NetworkPlayer::RpcSwitchToPlayerTurn(bool playerMove) { Deliver(SwitchToPlayerTurn{playerMove}); }

void NetworkPlayer::CmdPlayerInactive() {
  runtime().log().Log("CmdPlayerInactive");
  RpcPlayerInactiven();
}
void NetworkPlayer::RpcPlayerInactiven() {
  // This line and the one in CmdPlayerInactive come before Deliver's test, so the text is logged
  // twice even on the own object.
  runtime().log().Log("CmdPlayerInactive");
  Deliver(PlayerInactive{});
}

void NetworkPlayer::CmdRevengeRequest() { RpcRevengeRequest(); }
void NetworkPlayer::RpcRevengeRequest() { Deliver(RevengeRequest{}); }

// The state is forwarded as a plain int without a range test here; Deliver's Check is what it must
// pass.
void NetworkPlayer::CmdStateChanged(int state) { RpcStateChanged(state); }
void NetworkPlayer::RpcStateChanged(int state) { Deliver(StateChanged{state}); }
