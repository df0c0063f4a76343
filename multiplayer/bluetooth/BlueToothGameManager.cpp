// The Bluetooth match bridge.
#include "multiplayer/bluetooth/BlueToothGameManager.h"

#include "battle/BattleController.h"
#include "battle/weapons/BombingController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

using BlueToothMeth::Message;
using BlueToothMeth::Meths;

namespace {
constexpr int kDraws = 99;        // the host's draw runs 0 to 98
constexpr int kHostOpensBelow = 50;
constexpr int kBombingRun = 5;
}  // namespace

// The draw has 99 outcomes and 50 of them, 0 to 49, let the host open. A draw of 49 sets firstMove
// and sends false; 50 clears it and sends true, so the two devices get opposite roles.
void BlueToothGameManager::SetFirstTurn(BlueToothPlayer& host, engine::Random& random) {
  const int draw = random.Range(0, kDraws);
  host.firstMove = draw < kHostOpensBelow;
  host.firstMoveKnown = true;
  host.CmdSwitchToEnemyTurn(!host.firstMove);
}

// As early as the scene allows: its listeners go before the battle's own, so a shot reaches the
// other device before the turn change it causes, and the driver finds who opens as it starts.
void BlueToothGameManager::Awake() {
  if (m_localPlayer && m_enemyPlayer && m_gameSettings) Decide();
}

// Covers a scene whose references were not all set at Awake; decided_ keeps the decision from
// being made twice.
void BlueToothGameManager::Start() {
  if (!decided_) Decide();
}

// Takes the match only for a non-local Bluetooth game with both players and the peer present.
// Otherwise m_inited stays false, nothing is subscribed, and Update and OnDestroy leave the peer
// alone.
void BlueToothGameManager::Decide() {
  decided_ = true;
  if (!m_gameSettings || !m_gameSettings->IsBlueTooth || m_gameSettings->LocalGame() || !m_localPlayer ||
      !m_enemyPlayer || !m_localNetPlayer)
    return;
  // A rematch wish left from the last battle would otherwise count as half of the agreement in
  // this one.
  m_localPlayer->SetPlayerWantRevenge(false);
  m_enemyPlayer->SetPlayerWantRevenge(false);
  m_restart = false;
  m_inited = true;
  Instance = this;
  INetworkGameManager::Instance = this;
  Subscribe();
}

// Each pointer is cleared only if it still names this object, so a bridge that registered later
// keeps its place.
void BlueToothGameManager::Unregister() {
  if (Instance == this) Instance = nullptr;
  if (INetworkGameManager::Instance == this) INetworkGameManager::Instance = nullptr;
  accepting_ = false;
}

// The peer can outlive the scene, so it must not keep a pointer to this bridge.
void BlueToothGameManager::OnDestroy() {
  if (!m_inited) return;
  Unregister();
  if (engine::Handle<BlueToothPlayer>(m_localNetPlayer)) m_localNetPlayer->SetBridge(nullptr);
}

void BlueToothGameManager::Update() {
  // restarting_ is tested as well because Unregister lowers accepting_: without it the next frame
  // would attach this bridge again while the new battle loads.
  if (!m_inited || restarting_ || accepting_) return;
  // Every component of the scene has started by the first frame: what waited on the peer finds
  // the driver listening.
  accepting_ = true;
  if (m_gameSettings) m_gameSettings->RevengeRestart = false;
  // Comes after accepting_ is raised, since Handle drops whatever reaches it while Accepting() is
  // false.
  m_localNetPlayer->SetBridge(this);
}

// No value means that there is no peer to take the answer from, which differs from false, the
// other side opening.
std::optional<bool> BlueToothGameManager::OpensBattle() const {
  if (!m_localNetPlayer) return std::nullopt;
  return m_localNetPlayer->firstMove;
}

// Turns the local player's events into commands to the peer and into changes of the two move
// clocks. It relies on the checks in Decide: both players, the settings and the local peer are
// used here without further tests.
void BlueToothGameManager::Subscribe() {
  BattleSystemNotofier& own = *m_localPlayer;
  BlueToothPlayer* net = m_localNetPlayer;
  // The fleet goes ahead of the ready on the ordered link: the other device may open the battle
  // the moment it hears the ready, and it answers its own shots from the fleet it holds.
  Listen(own.OnPlayerReady, [this, net] {
    if (m_battleController) m_battleController->SendFleet();
    net->CmdPlayerReady();
  });
  Listen(own.OnPlayerShoot, [this](int cell, int type) {
    const BombingController* bombing = m_battleController ? m_battleController->GetBombingController() : nullptr;
    // The angle travels only with a bombing run: type 5 with angleIndex 3 sends 3, while any other
    // type sends 0.
    m_localNetPlayer->CmdSendShoot(cell, type, type == kBombingRun && bombing ? bombing->angleIndex : 0);
  });
  Listen(own.OnEnemyShootResult,
         [net](int cell, SHOOT_RESULT result, int type) { net->CmdSendShootResult(cell, static_cast<int>(result), type); });
  Listen(own.OnPlayerShipSinked, [net](int hit, const std::vector<int>& cells, int size, int variant, int start,
                                       int type) { net->CmdSendShipSinked(hit, cells, size, variant, start, type); });
  Listen(own.OnPlayerMoveTimerStart, [this](bool on, float time) { PlayerMoveTimerStart(on, time); });
  Listen(own.OnEnemyMove, [this] {
    if (!m_EnemyNetPlayer) return;
    m_EnemyNetPlayer->m_moveTimer = m_gameSettings->NetworkMoveTime;
    m_EnemyNetPlayer->m_waitPlayerMove = true;
  });
  Listen(own.OnPlayerMove, [this] {
    if (m_EnemyNetPlayer) m_EnemyNetPlayer->m_waitPlayerMove = false;
  });
  Listen(own.OnLoose, [net] {
    net->OnReset();
    net->CmdPlayerLoose();
  });
  Listen(own.OnWin, [net] { net->OnReset(); });
  Listen(own.OnSwitchToPlayerMove, [net](bool playerMove) {
    // Only the host reports turn changes, so the two devices do not send each other competing
    // flags. The command speaks of the enemy's turn, hence the negation.
    if (net->IsServer()) net->CmdSwitchToEnemyTurn(!playerMove);
  });
  Listen(own.OnPlayerInactive, [this] { OnPlayerInactive(); });
  Listen(own.OnPlayerRevengeRequest, [this] { PlayerWantRevenge(); });
  Listen(own.OnPlayerStateChange, [net](BattleStates state) { net->CmdStateChanged(static_cast<int>(state)); });
  Listen(m_enemyPlayer->OnPlayerMoveTimerStart, [this](bool on, float time) { EnemyMoveTimerStart(on, time); });
  if (m_lobbyNotifier) Listen(m_lobbyNotifier->OnConnectionLost, [this] {
      runtime().log().Log("OnConnectionLost");
      StopTimers();
      m_localPlayer->PlayerLost = true;
    });
}

void BlueToothGameManager::EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType,
                                               int shipVariant, int startCellId, int type) {
  if (m_localNetPlayer) m_localNetPlayer->CmdEnenyShowRemainShip(hitCell, cells, shipType, shipVariant, startCellId, type);
}

// Starting one clock stops the other, so both do not run at once. Switching off touches only this
// side and ignores the time, which is why StopTimers can pass 0.
void BlueToothGameManager::PlayerMoveTimerStart(bool on, float time) {
  if (on) {
    m_localNetPlayer->SetTimeData(time);
    m_localNetPlayer->_currentDtime = m_localNetPlayer->_moveTimerInterval;
    if (m_EnemyNetPlayer) m_EnemyNetPlayer->m_waitPlayerMove = false;
  }
  m_localNetPlayer->m_waitPlayerMove = on;
}

void BlueToothGameManager::EnemyMoveTimerStart(bool on, float time) {
  if (!m_EnemyNetPlayer) return;
  if (on) {
    m_EnemyNetPlayer->SetTimeData(time);
    m_localNetPlayer->m_waitPlayerMove = false;
  }
  m_EnemyNetPlayer->m_waitPlayerMove = on;
}

void BlueToothGameManager::StopTimers() {
  PlayerMoveTimerStart(false, 0);
  EnemyMoveTimerStart(false, 0);
}

// Puts the same time on both players' displays, while OnEnemyMoveTimerUpdate sets only the
// opponent's. Both are ignored unless the bridge is accepting.
void BlueToothGameManager::LocalClockTick(float time) {
  if (!Accepting()) return;
  m_localPlayer->MoveTimerUpdate(time);
  m_enemyPlayer->MoveTimerUpdate(time);
}

void BlueToothGameManager::OnEnemyMoveTimerUpdate(float time) {
  if (!Accepting()) return;
  m_enemyPlayer->SetCurrentTime(time);
  m_enemyPlayer->MoveTimerUpdate(time);
}

void BlueToothGameManager::OnPlayerInactive() {
  runtime().log().Log("OnPlayerInactive");
  StopTimers();
  // The message must go out before CloseConnection below, while there is still a link to carry it.
  m_localNetPlayer->CmdPlayerInactive();
  m_localPlayer->PlayerLost = true;
  if (m_lobbyNotifier) m_lobbyNotifier->CloseConnection();
}

// The request is sent even when the opponent has already asked, because the other device needs it
// to restart too. Whichever wish comes second starts the rematch: here if it is the local one, in
// Handle if it is the peer's.
void BlueToothGameManager::PlayerWantRevenge() {
  m_localNetPlayer->CmdRevengeRequest();
  if (m_enemyPlayer->PlayerWantRevenge()) RestartGame();
}

void BlueToothGameManager::RestartGame() {
  // Crossing requests can reach this twice; a second pass would flip firstMove back and load the
  // scene again.
  if (restarting_) return;
  restarting_ = true;
  m_restart = true;
  // From here the peer's messages belong to the next battle: they wait for its bridge. The side
  // that did not open this battle opens the next one, on both devices alike.
  Unregister();
  m_localNetPlayer->SetBridge(nullptr);
  // If this device opened with true and the other had false, the next battle has false here and
  // true there, with no new draw or message.
  m_localNetPlayer->firstMove = !m_localNetPlayer->firstMove;
  if (m_gameSettings) m_gameSettings->RevengeRestart = true;
  runtime().log().Log("Rematch: loading a new Bluetooth battle");
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::Game);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::Game);
}

// A shot counts only while the local battle is in EnemyTurn; in any other state, or without a
// battle controller, it is logged and dropped.
bool BlueToothGameManager::PeerMayShoot(int cellId) {
  if (m_battleController && m_battleController->State() == BattleStates::EnemyTurn) return true;
  runtime().log().Warning("Refused Bluetooth shot at " + std::to_string(cellId) + ": it is not the opponent's turn");
  return false;
}

// True when the battle holds opponents, whose fleet then answers the local shots. Handle skips the
// peer's results in that case, so one shot is not answered twice.
bool BlueToothGameManager::DispatchAnswersOwnShots() const {
  return m_battleController && !m_battleController->m_opponents().empty();
}

// Turns one message from the peer into a call on the local or the enemy player. Messages are
// dropped while the bridge is not accepting, and unlisted types are ignored.
void BlueToothGameManager::Handle(const Message& m) {
  if (!Accepting()) return;
  const std::vector<int>& v = m.ints;
  // Ship messages hold the hit cell, the ship's cells, then size, variant, start and type, so at
  // least five ints are needed. From 12, 12, 13, 14, 3, 0, 12, 1 come hit 12, cells 12 to 14, size
  // 3, variant 0, start 12 and type 1.
  auto ship = [&v](auto&& raise) {
    const std::vector<int> cells(v.begin() + 1, v.end() - 4);
    raise(v.front(), cells, v[v.size() - 4], v[v.size() - 3], v[v.size() - 2], v.back());
  };
  switch (m.type) {
    case Meths::PlayerReady:
      m_enemyPlayer->SetPlayerReady(true);
      return;
    case Meths::SendShoot:
      if (!PeerMayShoot(v[0])) return;
      // The angle is put in place before PlayerShoot, so the run is already aimed as the other
      // device chose when the shot is raised.
      if (v[1] == kBombingRun)
        if (BombingController* bombing = m_battleController ? m_battleController->GetBombingController() : nullptr)
          bombing->angleIndex = v[2];
      m_enemyPlayer->PlayerShoot(v[0], v[1]);
      return;
    case Meths::ShotResult:
      if (!DispatchAnswersOwnShots()) m_localPlayer->PlayerShootResult(v[0], static_cast<SHOOT_RESULT>(v[1]), v[2]);
      return;
    case Meths::ShipSinked:
      if (!DispatchAnswersOwnShots())
        ship([this](int h, const std::vector<int>& c, int s, int var, int st, int t) {
          m_localPlayer->EnemyShipSinked(h, c, s, var, st, t);
        });
      return;
    case Meths::ShowRemainShip:
      ship([this](int h, const std::vector<int>& c, int s, int var, int st, int t) {
        m_enemyPlayer->EnenyShowRemainShip(h, c, s, var, st, t);
      });
      return;
    case Meths::PlayerLoose:
      // A repeated loss message must not raise the win twice.
      if (peerLost_) return;
      peerLost_ = true;
      m_localPlayer->PlayerWin();
      return;
    case Meths::SwitchToEnemyTurn:
      runtime().log().Log("Bluetooth: the other device's turn flag is its own; this device keeps to its turn rules");
      return;
    case Meths::PlayerInactive:
      runtime().log().Log("EnemyInactive");
      // The mirror of OnPlayerInactive: the clocks stop and the connection closes here too, but no
      // message is sent back.
      StopTimers();
      m_enemyPlayer->PlayerInactive();
      m_localPlayer->PlayerLost = true;
      if (m_lobbyNotifier) m_lobbyNotifier->CloseConnection();
      return;
    case Meths::RevengeRequest:
      m_enemyPlayer->SetPlayerWantRevenge(true);
      if (m_localPlayer->PlayerWantRevenge()) RestartGame();
      return;
    case Meths::StateChanged:
      m_enemyPlayer->SetPlayerState(static_cast<BattleStates>(v[0]));
      return;
    default:
      return;
  }
}
