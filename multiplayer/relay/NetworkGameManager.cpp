// The network match manager.
#include "multiplayer/relay/NetworkGameManager.h"

#include <cfloat>
#include <cmath>

#include "battle/BattleController.h"
#include "battle/weapons/BombingController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/relay/PhotonCustomNetworkPlayer.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

using namespace MatchCalls;

namespace {
constexpr float kLongTurn = 28;  // seconds: a repeated start of a turn longer than this is dropped once
}  // namespace

// As early as the scene allows: its listeners go before the battle's own, so a shot reaches the peer
// before the turn change it causes.
void NetworkGameManager::Awake() {
  // Decides this early only when both hubs and the settings are already set. If one of them is
  // missing, the decision waits for Start, which then takes whatever is there.
  if (m_localPlayer && m_enemyPlayer && m_gameSettings) Decide();
}

void NetworkGameManager::Start() {
  // decided_ keeps Decide to one run per component. A second run would subscribe again, and the
  // battle's events would then go to the peer twice.
  if (!decided_) Decide();
}

// A Bluetooth game returns before anything is touched: the component stays in the scene, but
// m_inited stays false, so Update and OnDestroy do nothing.
void NetworkGameManager::Decide() {
  decided_ = true;
  if (m_gameSettings && m_gameSettings->IsBlueTooth) return;
  // Both wishes start cleared. With one left set on a hub, a single request from the other side
  // would be enough for RestartGame.
  if (m_localPlayer) m_localPlayer->SetPlayerWantRevenge(false);
  if (m_enemyPlayer) m_enemyPlayer->SetPlayerWantRevenge(false);
  // Past this check both hubs and the settings are non-null. The handlers below rely on that when
  // they use m_localPlayer and m_enemyPlayer without a test. The return keeps a manager that is
  // being destroyed from registering itself.
  if (!m_gameSettings || m_gameSettings->LocalGame() || !m_localPlayer || !m_enemyPlayer) {
    runtime().Destroy(&gameObject());
    return;
  }
  Register();
}

void NetworkGameManager::Register() {
  // From here Update runs and OnDestroy has something to undo. The relay object finds the manager
  // through Instance, and callers that know just the interface find it through
  // INetworkGameManager::Instance.
  m_inited = true;
  Instance = this;
  INetworkGameManager::Instance = this;
  TypeOfNetwork = NetworkType::Photon;
  // A relay object assigned by the scene wins; otherwise the one owned by the network API is used.
  // It may still be null, so the handlers test it before each use.
  if (!m_localNetPlayer_Photon && UniversalNetworkAPI::Instance)
    m_localNetPlayer_Photon = UniversalNetworkAPI::Instance->RelayPlayer();
  Subscribe();
}

// Each pointer is cleared only while it still names this object, so a late OnDestroy cannot unhook
// the manager of a reloaded scene. In a rematch this runs twice, from RestartGame and then from
// OnDestroy, and the second run changes nothing.
void NetworkGameManager::Unregister() {
  if (Instance == this) Instance = nullptr;
  if (INetworkGameManager::Instance == this) INetworkGameManager::Instance = nullptr;
  accepting_ = false;
}

void NetworkGameManager::OnDestroy() {
  if (m_inited) Unregister();
}

bool NetworkGameManager::Accepting() const { return accepting_ && Instance == this; }

void NetworkGameManager::Update() {
  // Once a restart has begun this must stay idle: accepting_ is false again by then, and the block
  // below would set it back to true.
  if (!m_inited || restarting_) return;
  // Every component of the scene has started by the first frame: the held calls find the
  // connector and the driver listening.
  if (!accepting_) {
    accepting_ = true;
    if (m_gameSettings) m_gameSettings->RevengeRestart = false;
  }
  // Runs each frame, not just the first. While calls are waiting, the relay object queues new ones
  // behind them to keep their order, so the queue has to be drained here.
  if (m_localNetPlayer_Photon) m_localNetPlayer_Photon->DeliverHeld(*this);
}

void NetworkGameManager::Subscribe() {
  BattleSystemNotofier& own = *m_localPlayer;
  // A reference to the member, not a copy of the pointer. The lambdas that capture it see the
  // member's current value whenever an event arrives, long after Subscribe has returned.
  PhotonCustomNetworkPlayer*& net = m_localNetPlayer_Photon;
  Listen(own.OnPlayerReady, [&net] {
    if (net) net->CmdPlayerReady();
  });
  Listen(own.OnPlayerShoot, [this](int cell, int type) { OnPlayerShoot(cell, type); });
  // The enum travels as a plain int, and the receiving side's On(ReceiveShootResult) casts it
  // back, so both devices must number SHOOT_RESULT alike.
  Listen(own.OnEnemyShootResult, [&net](int cell, SHOOT_RESULT result, int type) {
    if (net) net->CmdSendShootResult(cell, static_cast<int>(result), type);
  });
  Listen(own.OnPlayerShipSinked,
         [&net](int hit, const std::vector<int>& cells, int size, int variant, int start, int type) {
           // Fills ShipMessage by position: size lands in shipType and start in startCellId.
           // On(ReceiveShipSinked) passes the fields on in the same order, so a change of order
           // has to be made in both places.
           if (net) net->CmdSendShipSinked({hit, cells, size, variant, start, type});
         });
  Listen(own.OnPlayerMoveTimerStart, [this](bool on, float time) { OnLocalTimerStart(on, time); });
  Listen(own.OnEnemyMove, [this] {
    if (!m_EnemyNetPlayer_Photon) return;
    m_EnemyNetPlayer_Photon->CmdPlayerMove(true);
    if (m_gameSettings) m_EnemyNetPlayer_Photon->m_moveTimer = m_gameSettings->NetworkMoveTime;
  });
  Listen(own.OnPlayerMove, [this] {
    if (m_EnemyNetPlayer_Photon) m_EnemyNetPlayer_Photon->CmdPlayerMove(false);
  });
  Listen(own.OnLoose, [&net] {
    if (!net) return;
    // Reset clears the ready flags and the tick flag, so this device's clock stops with the loss.
    // Sending needs just the client and a room, so the loss call still goes out afterwards.
    net->Reset();
    net->CmdPlayerLoose();
  });
  Listen(own.OnSwitchToPlayerMove, [this](bool playerMove) {
    // The value is turned round for the peer: a switch to this player's move (true) is sent as
    // false, meaning it is not the peer's move.
    if (m_server && m_localNetPlayer_Photon) m_localNetPlayer_Photon->CmdSwitchToEnemyTurn(!playerMove);
  });
  Listen(own.OnPlayerInactive, [this] { OnPlayerInactive(); });
  Listen(own.OnPlayerRevengeRequest, [this] { OnPlayerRevengeRequest(); });
  Listen(own.OnPlayerStateChange, [&net](BattleStates state) {
    if (net) net->CmdStateChanged(static_cast<int>(state));
  });
  Listen(m_enemyPlayer->OnPlayerMoveTimerStart, [this](bool on, float time) { OnEnemyTimerStart(on, time); });
  if (m_lobbyNotifier) Listen(m_lobbyNotifier->OnConnectionLost, [this] { OnConnectionLost(); });
}

// A type outside the range from NonBomb to VerticalBomb is not sent at all. A bombing run also
// needs its angle on the other device, so it goes out as the custom call with angleIndex, or 0
// when there is no bombing controller.
void NetworkGameManager::OnPlayerShoot(int cellId, int type) {
  PhotonCustomNetworkPlayer* net = m_localNetPlayer_Photon;
  if (!net || type < BombConsts::NonBomb || type > BombConsts::VerticalBomb) return;
  if (type == BombConsts::Bombing) {
    const BombingController* bombing = m_battleController ? m_battleController->GetBombingController() : nullptr;
    net->CmdSendCustomShoot(cellId, bombing ? bombing->angleIndex : 0, type);
  } else {
    net->CmdSendShoot(cellId, type);
  }
}

void NetworkGameManager::EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType,
                                             int shipVariant, int startCellId, int type) {
  if (m_localNetPlayer_Photon)
    m_localNetPlayer_Photon->CmdEnenyShowRemainShip({hitCell, cells, shipType, shipVariant, startCellId, type});
}

void NetworkGameManager::OnLocalTimerStart(bool on, float time) {
  PhotonCustomNetworkPlayer* net = m_localNetPlayer_Photon;
  // FLT_MIN makes this practically a test for equality. With 30 s turns, the first start stores 30
  // in _previousTime and in the clock. A second start of 30 while the clock is still above 28 is
  // dropped and sets _previousTime to -1, so a third one differs by 31 and is taken. Turns of 28 s
  // or less are never dropped.
  if (time > kLongTurn && net && net->m_moveTimer > kLongTurn && std::fabs(time - _previousTime) < FLT_MIN) {
    _previousTime = -1;
    return;
  }
  // Stops are remembered too: after a stop with time 0, the next start of 30 s differs from it and
  // is taken as new.
  _previousTime = time;
  if (!on) return;
  // Sets how much time is left but does not start the countdown. The relay object ticks only after
  // the peer's PlayerMove call has set its m_waitPlayerMove.
  if (net) net->m_moveTimer = time;
  m_localPlayer->MoveTimerUpdate(time);
  m_enemyPlayer->MoveTimerUpdate(time);
  if (m_EnemyNetPlayer_Photon) m_EnemyNetPlayer_Photon->CmdPlayerMove(false);
}

// The move clock changes hands here. CmdPlayerMove(true) ends the ticking on this device and, once
// received, starts it on the opponent's, so each device counts down its own player's turn and
// reports it to the other.
void NetworkGameManager::OnEnemyTimerStart(bool on, float time) {
  if (on) {
    if (m_EnemyNetPlayer_Photon) m_EnemyNetPlayer_Photon->m_moveTimer = time;
    if (PhotonCustomNetworkPlayer* net = m_localNetPlayer_Photon) {
      net->CmdPlayerMove(true);
      net->m_moveTimer = time;
    }
  }
  if (m_EnemyNetPlayer_Photon) m_EnemyNetPlayer_Photon->CmdPlayerMove(on);
}

void NetworkGameManager::LocalClockTick(float time) {
  m_localPlayer->MoveTimerUpdate(time);
  m_enemyPlayer->MoveTimerUpdate(time);
}

void NetworkGameManager::StopTimers() {
  m_localPlayer->PlayerMoveTimerStart(false, 0);
  m_enemyPlayer->PlayerMoveTimerStart(false, 0);
}

// The order matters: the peer is told before the connection is closed, because the relay object
// sends nothing outside a room.
void NetworkGameManager::OnPlayerInactive() {
  runtime().log().Log("OnPlayerInactive");
  if (m_localNetPlayer_Photon) {
    StopTimers();
    m_localNetPlayer_Photon->CmdPlayerInactive();
    m_localPlayer->PlayerLost = true;
  }
  if (m_lobbyNotifier) m_lobbyNotifier->CloseConnection();
}

// The request is sent before any restart. Whichever player asks second restarts here at once, and
// the first asker's device restarts when the request arrives in On(RevengeRequest).
void NetworkGameManager::OnPlayerRevengeRequest() {
  if (m_localNetPlayer_Photon) m_localNetPlayer_Photon->CmdRevengeRequest();
  if (m_enemyPlayer->PlayerWantRevenge()) RestartGame();
}

void NetworkGameManager::OnConnectionLost() {
  runtime().log().Log("OnConnectionLost");
  StopTimers();
  m_localPlayer->PlayerLost = true;
}

void NetworkGameManager::RestartGame() {
  // The local request and the peer's can each lead here, and the scene must be loaded only once.
  if (restarting_) return;
  restarting_ = true;
  // From here the peer's calls belong to the next battle: they wait for its manager.
  Unregister();
  if (m_gameSettings) m_gameSettings->RevengeRestart = true;
  runtime().log().Log("Rematch: loading a new battle in the same room");
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::Game);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::Game);
}

void NetworkGameManager::ResetConnection() {
  runtime().log().Log("ResetConnection");
  StopTimers();
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
}

// --- the peer's calls ------------------------------------------------------------------------

void NetworkGameManager::Handle(const MatchCall& call) {
  // DeliverHeld and Dispatch check this as well; the test here covers any other caller. std::visit
  // then picks the On overload by the call's type, so a new call type without an overload does not
  // compile.
  if (!Accepting()) return;
  std::visit([this](const auto& c) { On(c); }, call);
}

// Without a battle controller the turn is unknown and the shot is refused. The refusal is only
// logged; the peer gets no answer.
bool NetworkGameManager::PeerMayShoot(const char* what, int cellId) {
  if (m_battleController && m_battleController->State() == BattleStates::EnemyTurn) return true;
  runtime().log().Warning(std::string("Refused ") + what + " at " + std::to_string(cellId) +
                          ": it is not the opponent's turn");
  return false;
}

void NetworkGameManager::On(const PlayerReady&) { m_enemyPlayer->SetPlayerReady(true); }

void NetworkGameManager::On(const MatchCalls::EnenyShowRemainShip& c) {
  const ShipMessage& s = c.ship;
  m_enemyPlayer->EnenyShowRemainShip(s.hitCell, s.cells, s.shipType, s.shipVariant, s.startCellId, s.type);
}

void NetworkGameManager::On(const ReceiveShoot& c) {
  runtime().log().Log("RpcReceiveShoot" + std::to_string(c.cellId));
  if (!PeerMayShoot("RpcReceiveShoot", c.cellId)) return;
  m_enemyPlayer->PlayerShoot(c.cellId, c.type);
}

void NetworkGameManager::On(const ReceiveCustomShoot& c) {
  runtime().log().Log("RpcReceiveCustomShoot" + std::to_string(c.cellId));
  if (!PeerMayShoot("RpcReceiveCustomShoot", c.cellId)) return;
  // The peer's angle has to be in place before PlayerShoot raises the shot, so that whoever
  // handles the event finds the right one.
  if (BombingController* bombing = m_battleController ? m_battleController->GetBombingController() : nullptr)
    bombing->angleIndex = c.custom;
  m_enemyPlayer->PlayerShoot(c.cellId, c.type);
}

bool NetworkGameManager::DispatchAnswersOwnShots() const {
  return m_battleController && !m_battleController->m_opponents().empty();
}

void NetworkGameManager::On(const ReceiveShootResult& c) {
  if (DispatchAnswersOwnShots()) return;
  m_localPlayer->PlayerShootResult(c.cellId, static_cast<SHOOT_RESULT>(c.result), c.type);
}

void NetworkGameManager::On(const ReceiveShipSinked& c) {
  if (DispatchAnswersOwnShots()) return;
  const ShipMessage& s = c.ship;
  m_localPlayer->EnemyShipSinked(s.hitCell, s.cells, s.shipType, s.shipVariant, s.startCellId, s.type);
}

void NetworkGameManager::On(const PlayerLoose&) {
  // The flag is never cleared, which is enough because a rematch gets a new manager. A repeated
  // loss call therefore cannot raise a second win.
  if (peerLost_) return;
  peerLost_ = true;
  m_localPlayer->PlayerWin();
}

void NetworkGameManager::On(const SwitchToPlayerTurn&) {
  runtime().log().Warning("Refused RpcSwitchToPlayerTurn: turns are this device's to decide");
}

void NetworkGameManager::On(const PlayerInactive&) {
  runtime().log().Log("EnemyInactive");
  StopTimers();
  // The opponent's device declared its player inactive: the battle driver ends the battle for it.
  m_enemyPlayer->PlayerInactive();
  m_localPlayer->PlayerLost = true;
  if (m_lobbyNotifier) m_lobbyNotifier->CloseConnection();
}

void NetworkGameManager::On(const RevengeRequest&) {
  m_enemyPlayer->SetPlayerWantRevenge(true);
  if (m_localPlayer->PlayerWantRevenge()) RestartGame();
}

void NetworkGameManager::On(const StateChanged& c) {
  const PhotonCustomNetworkPlayer* net = m_localNetPlayer_Photon;
  // States count only while both sides are ready. A loss resets both flags, so state changes that
  // arrive after it are ignored too.
  if (!net || !net->_playerReady || !net->_enemyReady) return;
  m_enemyPlayer->SetPlayerState(static_cast<BattleStates>(c.state));
}

void NetworkGameManager::On(const UpdateTimer& c) { m_enemyPlayer->MoveTimerUpdate(c.time); }
