// The battle driver.
#include "battle/BattleController.h"

#include <string>

#include "battle/BattleControllerUtils.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/BoardShipHandler.h"
#include "battle/InputController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/GetBombForAd.h"
#include "battle/weapons/RadarController.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/INetworkGameManager.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/effects/HitEffectConfig.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/SettingsSystem.h"

namespace {
// Runs one battle from ship placement to its end. Start decides who opens, builds the turn
// machine, hands it to the ship dispatch and subscribes to the hubs, at once or after the
// tutorial. From then on hub events drive it: readiness sends the fleet and opens the battle, turn
// events swap the avatars and run the move clocks, clock reports count time-outs, and a win or
// loss stops both clocks. Update only lets input through while nothing blocks it. The enemy fleet
// may arrive before Start, so that one subscription is tried in Awake already.
constexpr const char* kReadyResend = "ResendPlayerReady";
constexpr const char* kHandOver = "HandOverAfterSinking";
constexpr float kReadyResendDelay = 2;
constexpr float kHandOverDelay = 3;
constexpr double kPlacementGuard = 1;   // seconds after the placement screen finished
constexpr float kRunOutPlayer = 0.05f;  // the own clock counts at or below this
constexpr double kTimeOutGap = 20;      // seconds between two counted time-outs
constexpr float kSmokeDelay = 0.6f;
constexpr float kSmokeLife = 4;

void PlaySound(SoundType type) {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(type);
}

void ActivateIfInactive(AvatarHandler* avatar) {
  if (!avatar->gameObject().activeSelf()) avatar->gameObject().SetActive(true);
}
}  // namespace

BattleController::BattleController() = default;

BattleController::~BattleController() {
  // OnDestroy disposes the machine too but keeps the pointer, so Dispose has to bear a second
  // call.
  if (_stateController) _stateController->Dispose();
}

// Without match settings both this and IsNetworkGame are false, so neither may be used as the
// negation of the other.
bool BattleController::IsLocalGame() const { return m_GameSettings && m_GameSettings->LocalGame(); }
bool BattleController::IsNetworkGame() const { return m_GameSettings && !m_GameSettings->LocalGame(); }

BattleStates BattleController::State() const {
  // Before Start has built the machine the battle counts as placement, so the turn checks in the
  // handlers simply do not match.
  return _stateController ? _stateController->State() : BattleStates::PlacingShips;
}

void BattleController::Inject(engine::Injector& injector) {
  if (!_statsHandler) _statsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void BattleController::Awake() {
  // References set beforehand are kept; only empty ones are looked up.
  if (!_inputController) _inputController = gameObject().GetComponent<InputController>();
  if (!_radarController) _radarController = gameObject().GetComponentInChildren<RadarController>(true);
  if (!_bombingController) _bombingController = gameObject().GetComponentInChildren<BombingController>(true);
  SubscribeFleetMessage();
}

// Called from Awake and again from Start. The Active check prevents a double subscription, and the
// second call catches up when the settings or the hub were not yet set in Awake.
void BattleController::SubscribeFleetMessage() {
  if (_showShipsSubscription.Active() || !m_GameSettings) return;
  // Mirrors SendFleet: a local fleet is written into the receiver's hub, so the own hub is heard;
  // a network fleet is sent through the sender's hub, so the opponent's is.
  BattleSystemNotofier* hub = IsLocalGame() ? m_battleSystem : m_enemyBattleSystem;
  if (!hub) return;
  _showShipsSubscription =
      hub->OnEnemyShowShips.Subscribe([this](int hit, const std::vector<int>& cells, int size, int variant, int start,
                                             int type) { OnEnemyShowShips(hit, cells, size, variant, start, type); });
}

void BattleController::Start() {
  SubscribeFleetMessage();
  if (!m_battleSystem || !m_enemyBattleSystem || !m_GameSettings) {
    runtime().log().Error("BattleController needs both hubs and the match settings");
    return;
  }

  bool firstMove = true;
  if (IsLocalGame()) {
    IsHost = true;
  } else {
    const bool isServer = UniversalNetworkAPI::Instance && UniversalNetworkAPI::Instance->isServer();
    // An answer from the network session takes precedence; the alternation below is used only
    // without one.
    const std::optional<bool> opens =
        INetworkGameManager::Instance ? INetworkGameManager::Instance->OpensBattle() : std::nullopt;
    if (opens) {
      // Otherwise the opener alternates. In a first battle the server opens and the flag is set;
      // after a finished battle with the flag set the other side opens and the flag drops, so the
      // battle after that is opened by the server again.
      firstMove = *opens;
    } else if (m_GameSettings->GameFinish && _needToChangeHost) {
      firstMove = !isServer;
      _needToChangeHost = false;
    } else {
      _needToChangeHost = true;
      firstMove = isServer;
    }
    // IsHost here means "makes the first move", not "is the server". The two hubs get opposite
    // values, so exactly one side opens.
    IsHost = firstMove;
    m_battleSystem->FirstMove = IsHost;
    m_enemyBattleSystem->FirstMove = !IsHost;
  }
  engine::Runtime* rt = &runtime();
  // The machine keeps references to both hubs and the settings, which is why Start gives up above
  // when one is absent. It reads time through the same monotonic clock as the time-out gap in
  // CountTimeOut.
  _stateController = std::make_unique<StateSystem::StateController>(
      *m_battleSystem, *m_enemyBattleSystem, *m_GameSettings, firstMove, [rt] { return rt->monotonic().Seconds(); },
      &rt->log());
  _stateController->AddSubscriber(this);

  // An early fleet message may have made the dispatch before the machine existed: it is set up
  // again now, so that it knows the machine.
  AddBoardShipHandler();
  SetUpBoardShipHandler();
  // Cleared only after the opener was chosen, since that choice reads it. While it is set,
  // time-outs are ignored as well.
  m_GameSettings->GameFinish = false;
  // The enemy board's colliders stay off during placement; StartBattle turns them on.
  SetEnemyBoardColliders(false);

  if (SettingsSystem && _statsHandler) {
    SettingsSystem->SetStatsHandler(_statsHandler);
    SettingsSystem->LoadSettings();
  }

  if (IsNetworkGame()) {
    SubscribeToGame();
    StartCoroutine(CheckConnection(), "CheckConnection");
  } else if (SettingsSystem && Tutorial && SettingsSystem->NeedTotorial) {
    m_GameSettings->IsRuningTutorial = true;
    // Cleared when the lesson starts, not when it ends. The normal SubscribeToGame is put off
    // until the lesson's callback, so hub events such as OnPlayerReady do not reach this driver in
    // the meantime.
    SettingsSystem->NeedTotorial = false;
    // The callback may come after the driver is gone; the handle then yields null and nothing is
    // touched.
    engine::Handle<BattleController> self(this);
    Tutorial->StartTutorial(
        [self] {
          BattleController* driver = self.get();
          if (!driver) return;
          if (driver->m_GameSettings) driver->m_GameSettings->IsRuningTutorial = false;
          if (driver->SettingsSystem && driver->SettingsSystem->statsHandler()) driver->SettingsSystem->TutorialPased();
          driver->SubscribeToGame();
          // A fleet declared ready in the last moments of the lesson was not heard: start now.
          if (driver->m_battleSystem && driver->m_battleSystem->PlayerReady()) driver->StartBattle();
        },
        SettingsSystem);
  } else {
    SubscribeToGame();
  }
}

engine::Routine BattleController::CheckConnection() {
  // Checked a single time, two frames after the start, and not repeated: it ends a session in
  // which not even one player is connected.
  co_await engine::Wait::Frames(2);
  if (UniversalNetworkAPI::Instance && !UniversalNetworkAPI::Instance->IsConnectedAtLeastOnPlayer())
    UniversalNetworkAPI::Instance->Disconnect();
}

void BattleController::AddBoardShipHandler() {
  // Either an early fleet message or Start may come first, so the component is added once, while
  // its set-up runs again each time.
  if (!_boardShipHandler) _boardShipHandler = gameObject().AddComponent<BoardShipHandler>();
}

void BattleController::SetUpBoardShipHandler() {
  // Passes plain pointers: the driver keeps ownership of the machine, and the ship lists are the
  // keepers' shared ones, not copies made here. The machine pointer is null when this runs before
  // Start has built it.
  _boardShipHandler->SetUp({
      .playerNotifier = m_battleSystem,
      .enemyNotifier = m_enemyBattleSystem,
      .playerBoard = m_PlayerBoard,
      .enemyBoard = m_EnemyBoard,
      .playerShips = m_shipNotifier ? &m_shipNotifier->SharedShipList() : nullptr,
      .enemyShips = _enemyShipNotifier ? &_enemyShipNotifier->SharedShipList() : nullptr,
      .stateController = _stateController.get(),
      .shipNotifier = m_shipNotifier,
      .shotFire = FireControllerAnimation,
      .gameSettings = m_GameSettings,
      .simpleEyes = _simpleEyes,
      .radarController = _radarController,
      .bombingController = _bombingController,
  });
}

void BattleController::SubscribeToGame() {
  // Start and the tutorial callback both lead here; a second pass would double every handler.
  if (_subscribed || !m_battleSystem) return;
  _subscribed = true;
  if (m_GameSettings) m_GameSettings->IsRuningTutorial = false;
  BattleSystemNotofier& own = *m_battleSystem;
  Listen(own.OnPlayerReady, [this] { StartBattle(); });
  Listen(own.OnEnemyShoot, [this](int cell, int type) { EnemyShoot(cell, type); });
  Listen(own.OnEnemyShipSinked, [this](int hit, const std::vector<int>& cells, int size, int variant, int start,
                                       int type) { EnemyShipSinked(hit, cells, size, variant, start, type); });
  Listen(own.OnPlayerShootResult, [this](int cell, SHOOT_RESULT r, int type) { EnemyAnswer(cell, r, type); });
  Listen(own.OnWin, [this] { OnWin(); });
  Listen(own.OnLoose, [this] { OnLoose(); });
  Listen(own.OnCameraReady, [this] { CameraReady(); });
  Listen(own.OnMoveTimerUpdate, [this](float t) { MoveTimerUpdate(t); });
  Listen(own.OnSwitchToPlayerMove, [this](bool playerMove) { SwichMove(playerMove); });
  // The opponent's hub supplies its own clock, inactivity and state. Those states are written from
  // the opponent's point of view, which EnemyStateChange turns round.
  if (m_enemyBattleSystem) {
    BattleSystemNotofier& other = *m_enemyBattleSystem;
    Listen(other.OnMoveTimerUpdate, [this](float t) { EnemyTimerUpdate(t); });
    Listen(other.OnPlayerInactive, [this] { EnemyInactive(); });
    Listen(other.OnPlayerStateChange, [this](BattleStates s) { EnemyStateChange(s); });
  }
  // A hub may still carry the loss of an earlier battle; left set, it would block both input in
  // Update and the counting of time-outs.
  own.PlayerLost = false;
  // Start writes FirstMove for network games only, so the local opener is set here.
  if (IsLocalGame()) own.FirstMove = true;
}

void BattleController::SetEnemyBoardColliders(bool on) {
  if (!m_EnemyBoard) return;
  for (Cell* cell : m_EnemyBoard->Board()) {
    // Empty board slots and cells without a keeper have no colliders to switch.
    if (!cell || !cell->cellKeeper) continue;
    for (engine::BoxCollider2D* c : cell->cellKeeper->gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true))
      c->SetEnabled(on);
  }
}

void BattleController::Update() {
  if (!_stateController || !m_battleSystem || !_inputController) return;
  BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  // A missing gate blocks input just as a running animation does.
  if (!gate || gate->IsAnimating) return;
  if (GamePause::Pause || m_battleSystem->PlayerLost) return;
  // Local games ignore input for the first second after placement: with placedTime at 12.0, input
  // counts from 13.0.
  if (IsLocalGame() && runtime().monotonic().Seconds() - placedTime < kPlacementGuard) return;
  switch (_stateController->State()) {
    case BattleStates::EnemyTurn:
      _inputController->GetEnemyInput();
      break;
    case BattleStates::PlayerTurn:
      _inputController->GetPlayerInput(_avatarHandlerEnemy);
      break;
    default:
      break;
  }
}

void BattleController::StartBattle() {
  // Runs once. The resend below sets the own ready state again and the tutorial callback calls
  // this directly, so without the flag the opening could be played twice.
  if (_wasCalled || !m_battleSystem) return;
  _wasCalled = true;
  if (_boardShipHandler) _boardShipHandler->UpdateEnemyData();
  SendFleet();
  SetEnemyBoardColliders(true);
  CancelInvoke(kReadyResend);

  BattleSystemNotofier& own = *m_battleSystem;
  // The ready state is read from the hub, not taken from the event, because the battle needs both
  // sides ready before the avatars take their opening roles.
  if (!own.PlayerReady()) return;
  if (!own.EnemyReady()) {
    // The opponent may have missed the first ready: say it once more.
    Invoke(kReadyResend, kReadyResendDelay, [this] {
      if (m_battleSystem) m_battleSystem->SetPlayerReady(true);
    });
    return;
  }
  if (_avatarHandlerEnemy && !own.FirstMove) _avatarHandlerEnemy->KillWaitingAnimation(true);
  // FirstMove is read only now because SwichMove may still change it during placement.
  if (own.FirstMove)
    MoveToShootPos(true);
  else
    MoveToWatchEnemyMovePos();
}

void BattleController::SendFleet() {
  // Sends at most once. The flag is raised before the call, so a repeated call during the send
  // finds it set, and it stays down while the board or a hub is absent.
  if (_wasSent || !m_PlayerBoard || !m_battleSystem) return;
  if (IsNetworkGame()) {
    _wasSent = true;
    BattleControllerUtils::SendAllShipSetups(*m_PlayerBoard, *m_battleSystem, true, &runtime().log());
  } else if (m_enemyBattleSystem) {
    _wasSent = true;
    BattleControllerUtils::SendAllShipSetups(*m_PlayerBoard, *m_enemyBattleSystem, false, &runtime().log());
  }
}

// Despite the name no position changes here: the player's avatar is set to playing and the enemy's
// to waiting. Both must exist, or neither is touched, so they cannot show the same role.
void BattleController::MoveToShootPos(bool /*firstMove*/) {
  if (!_avatarHandlerPlayer || !_avatarHandlerEnemy) return;
  ActivateIfInactive(_avatarHandlerPlayer);
  ActivateIfInactive(_avatarHandlerEnemy);
  _avatarHandlerPlayer->IsPlaying();
  _avatarHandlerEnemy->IsWaiting();
}

// The counterpart of MoveToShootPos, with the roles exchanged.
void BattleController::MoveToWatchEnemyMovePos() {
  if (!_avatarHandlerPlayer || !_avatarHandlerEnemy) return;
  ActivateIfInactive(_avatarHandlerPlayer);
  ActivateIfInactive(_avatarHandlerEnemy);
  _avatarHandlerEnemy->IsPlaying();
  _avatarHandlerPlayer->IsWaiting();
}

void BattleController::WaitPlayerShoot() {
  if (State() != BattleStates::PlayerTurn && m_battleSystem && m_GameSettings)
    m_battleSystem->PlayerMoveTimerStart(true, m_GameSettings->NetworkMoveTime);
}

void BattleController::MoveToPlayPlayerShootAnimPos() {
  if (m_battleSystem && m_GameSettings) m_battleSystem->PlayerMoveTimerStart(false, m_GameSettings->NetworkMoveTime);
}

void BattleController::PlayerTurnFinish() {
  // The state is meant from the opponent's side: the own turn is over, so for the opponent's hub
  // it is now the player's turn.
  if (IsNetworkGame() && m_enemyBattleSystem) m_enemyBattleSystem->SetPlayerState(BattleStates::PlayerTurn);
  PlaySound(SoundType::CameraToEnemyFly);
  MoveToWatchEnemyMovePos();
}

void BattleController::WaitEnemyShoot() {
  if (!m_enemyBattleSystem) return;
  if (m_GameSettings) m_enemyBattleSystem->PlayerMoveTimerStart(true, m_GameSettings->NetworkMoveTime);
  // In a local game no remote device updates the opponent's hub, so its state is turned from
  // EnemyTurn to PlayerTurn here, after its clock was started.
  if (IsLocalGame() && m_enemyBattleSystem->PlayerState() == BattleStates::EnemyTurn)
    m_enemyBattleSystem->SetPlayerState(BattleStates::PlayerTurn);
}

void BattleController::EnemyTurnFinish() {
  PlaySound(SoundType::CameraToPlayerFly);
  MoveToShootPos(false);
}

// Reads the machine's state as the turn being closed, so it has to be called before the machine
// moves on. During placement it does nothing.
void BattleController::FinishAnimation() {
  if (State() == BattleStates::EnemyTurn)
    EnemyTurnFinish();
  else if (State() == BattleStates::PlayerTurn)
    PlayerTurnFinish();
}

void BattleController::EnemyAnswer(int /*cellId*/, SHOOT_RESULT /*result*/, int /*type*/) {
  // An answered shot proves that play goes on, so the run of skipped turns starts again. The test
  // for above zero keeps -1, which marks a player already declared inactive.
  if (m_turnsSkipped > 0) m_turnsSkipped = 0;
}

void BattleController::EnemyShoot(int /*cellId*/, int /*type*/) {
  if (m_turnsSkipped > 0) m_turnsSkipped = 0;
}

void BattleController::EnemyShipSinked(int /*hitCell*/, const std::vector<int>& /*cells*/, int /*shipType*/,
                                       int /*shipVariant*/, int /*startCellId*/, int type) {
  if (type == BombConsts::NonBomb || !IsNetworkGame()) return;
  // A special weapon whose only new cells sank ships raises no result, so nothing would pass the
  // turn: hand it over once, after the last sinking.
  CancelInvoke(kHandOver);
  // Every further sinking restarts the delay: sinkings at 10.0 and 10.4 s lead to one hand-over at
  // 13.4 s.
  Invoke(kHandOver, kHandOverDelay, [this] {
    // Checked when the delay ends, not when it starts: if the turn has passed to the enemy by
    // then, there is nothing left to hand over.
    if (State() == BattleStates::EnemyTurn || !m_enemyBattleSystem) return;
    m_enemyBattleSystem->SetPlayerState(BattleStates::EnemyTurn);
    FinishAnimation();
    PlayerTurnFinish();
  });
}

void BattleController::EnemyStateChange(BattleStates state) {
  // The opponent's EnemyTurn is this player's turn, so the player's avatar plays.
  if (state == BattleStates::EnemyTurn)
    MoveToShootPos(false);
  else if (state == BattleStates::PlayerTurn)
    MoveToWatchEnemyMovePos();
}

void BattleController::SwichMove(bool playerMove) {
  // During placement a switch only records who opens; StartBattle acts on it later.
  if (State() == BattleStates::PlacingShips) {
    if (m_battleSystem) m_battleSystem->FirstMove = playerMove;
    return;
  }
  if (playerMove)
    MoveToShootPos(false);
  else
    MoveToWatchEnemyMovePos();
}

void BattleController::CameraReady() {
  if (State() == BattleStates::EnemyTurn)
    WaitEnemyShoot();
  else if (State() == BattleStates::PlayerTurn)
    WaitPlayerShoot();
}

void BattleController::ConsumeBomb(int type) {
  // Bombing does not count as a bomb here, so a win after using it still earns the quest step in
  // OnWin.
  if (type != BombConsts::NonBomb && type != BombConsts::Bombing) bombUsed = true;
  runtime().log().Log(std::to_string(GetBombForAd::goldenBombType) + " " + std::to_string(type));
  // The stored golden type is one below the weapon type: a stored 2 covers one use of type 3. That
  // use resets the marker to -1 and leaves the player's stock untouched.
  if (type == GetBombForAd::goldenBombType + 1) {
    GetBombForAd::goldenBombType = -1;
    return;
  }
  if (_statsHandler) _statsHandler->DecrementOnceByOneBombByType(type);
}

void BattleController::OnWin() {
  if (!bombUsed) {
    // A sender set beforehand is kept; otherwise it is created on the first win that needs it.
    if (!questActions) questActions = QuestsStatsHandler::Sender(runtime());
    questActions(ActionId::WinWithoutBombs, 1, false);
  }
  Finish();
}

void BattleController::OnLoose() { Finish(); }

void BattleController::Finish() {
  // Set before the clocks are stopped: should stopping them report a time of 0,
  // ClockReportsIgnored already holds and no time-out is counted. The next Start reads it to
  // choose the opener.
  if (m_GameSettings) m_GameSettings->GameFinish = true;
  if (m_battleSystem) m_battleSystem->PlayerMoveTimerStart(false, 0);
  if (m_enemyBattleSystem) m_enemyBattleSystem->PlayerMoveTimerStart(false, 0);
}

void BattleController::OnEnemyShowShips(int /*hitcell*/, const std::vector<int>& cells, int shiptype, int shipvariant,
                                        int startcellid, int /*type*/) {
  if (!_boardShipHandler) {
    // Before the battle starts: the dispatch is set up again once the machine exists.
    AddBoardShipHandler();
    SetUpBoardShipHandler();
  }
  // Each message describes one ship and adds it to the list, so a whole fleet arrives as several
  // calls.
  _boardShipHandler->AppendEnemyShips(ShipData{cells, shiptype, shipvariant, startcellid, 0, {}});
}

// --- move clocks and inactivity ------------------------------------------------------------

void BattleController::MoveTimerUpdate(float time) {
  // The clock may report several times near zero; CountTimeOut filters the repeats.
  if (time <= kRunOutPlayer && State() == BattleStates::PlayerTurn) CountTimeOut();
}

void BattleController::EnemyTimerUpdate(float time) {
  // Strictly below the limit here: a report of exactly 0.05 counts for the own clock but not for
  // this one.
  if (time < kRunOutPlayer && State() == BattleStates::EnemyTurn) CountTimeOut();
}

bool BattleController::ClockReportsIgnored() const {
  return (m_battleSystem && m_battleSystem->PlayerLost) || (m_GameSettings && m_GameSettings->GameFinish);
}

void BattleController::CountTimeOut() {
  if (ClockReportsIgnored()) return;
  const double now = runtime().monotonic().Seconds();
  // One expired clock counts once, however often it reports. After a time-out at 100 s, reports up
  // to and including 120 s are dropped. Both clocks share this gap.
  if (now - _lastInactive <= kTimeOutGap) return;
  _lastInactive = now;
  if (m_turnsSkipped >= 0) {
    ++m_turnsSkipped;
    // With MaxTurnsSkip at 3, the first two time-outs in a row go on to the machine; the third
    // declares the player inactive and returns without a TimeOut.
    if (m_GameSettings && m_turnsSkipped >= m_GameSettings->MaxTurnsSkip) {
      PlayerInactive();
      return;
    }
  }
  if (_stateController) _stateController->TimeOut();
}

void BattleController::PlayerInactive() {
  if (m_turnsSkipped < 0) return;  // declared once; an echo must not raise it again
  // Marked before the hub is told, so that an event coming back during the call stops at the check
  // above.
  m_turnsSkipped = -1;
  m_stopInactiveGame = true;
  if (!m_battleSystem) return;
  m_battleSystem->PlayerInactive();
  // From here on Update takes no input and further clock reports are ignored.
  m_battleSystem->PlayerLost = true;
}

void BattleController::EnemyInactive() {
  // The opponent's own device declared the opponent inactive: the opponent loses, not this player.
  if (_enemyDeclaredInactive || m_turnsSkipped < 0 || ClockReportsIgnored()) return;
  // Set before the loss is raised, so a repeated report cannot raise it twice.
  _enemyDeclaredInactive = true;
  runtime().log().Log("EnemyInactive");
  // Where a BattleConnector joins the hubs, an OnLoose of one hub is relayed as a win to the
  // other.
  if (m_enemyBattleSystem) m_enemyBattleSystem->PlayerLoose();
}

// --- operations bound to scene events --------------------------------------------------------

void BattleController::HitOnCell(Cell* c, int cellId, int type) {
  if (!m_battleSystem) return;
  // Without a ship and its keeper there is nothing to sink, so the shot is answered as a miss and
  // the cell's state is left alone.
  if (!c || !c->ship || !c->ship->shipKeeper) {
    m_battleSystem->EnemyShootResult(cellId, SHOOT_RESULT::MISS, type);
    return;
  }
  // Must come before the loop: the cell just struck has to count as hit, or the last shot on a
  // ship would not sink it.
  c->setState(CELL_STATE::HIT);
  const Ship& shape = *c->ship;
  ShipKeeper& keeper = *shape.shipKeeper;
  std::vector<int> cells;
  bool sunk = true;
  for (Cell* shapeCell : shape.Cells()) {
    // The ship lists the cells of its own shape; hits are recorded on the board cells beneath
    // them. A shape cell without a board cell is skipped and does not keep the ship afloat.
    Cell* boardCell = BattleControllerUtils::BoardCellOf(shapeCell);
    if (!boardCell) continue;
    cells.push_back(boardCell->Id());
    if (boardCell->state() != CELL_STATE::HIT) sunk = false;
  }
  Cell* anchor = BattleControllerUtils::BoardCellOf(shape.startCell());
  // With no board cell under the ship's start, the struck cell serves as the anchor.
  const int startCellId = anchor ? anchor->Id() : cellId;
  // Exactly one event goes out. For a ship of three cells the first two hits report HIT; the third
  // reports the sinking instead, not in addition.
  if (sunk)
    m_battleSystem->PlayerShipSinked(cellId, cells, keeper.ShipType, keeper.VariantNumber(), startCellId, type);
  else
    m_battleSystem->EnemyShootResult(cellId, SHOOT_RESULT::HIT, type);
}

void BattleController::ShowSmoke(CellKeeper* cellKeeper, int type) {
  if (!cellKeeper || !cellKeeper->m_cell || !HitEffectConfig) return;
  // The cell's keeper may be destroyed during the 0.6 s delay; the handle then yields null and no
  // smoke appears.
  engine::Handle<CellKeeper> target(cellKeeper);
  Invoke("ShowSmoke", kSmokeDelay, [this, target, type] {
    if (CellKeeper* keeper = target.get()) ShowDelayedSmoke(keeper, type);
  });
}

void BattleController::ShowDelayedSmoke(CellKeeper* cellKeeper, int type) {
  const Cell& centre = *cellKeeper->m_cell;
  std::vector<Cell*> pattern;
  auto add = [&pattern](const auto& cells) { pattern.insert(pattern.end(), cells.begin(), cells.end()); };
  // The neighbour lists of the struck cell give the smoke the same shape as the weapon's type; any
  // type without a case shows none.
  switch (type) {
    case BombConsts::Bomb1:
      add(centre.GetNonDiaganalCells());
      break;
    case BombConsts::Bomb2:
      add(centre.GetDiaganalCells());
      break;
    case BombConsts::Bomb3:
      add(centre.BorderCell);
      break;
    case BombConsts::Radar:
      add(centre.RadarCell);
      break;
    case BombConsts::HorizontalBomb:
      add(centre.HorizontalCell);
      break;
    case BombConsts::VerticalBomb:
      add(centre.VerticalCell);
      break;
    default:
      return;
  }
  for (Cell* cell : pattern) {
    if (!cell || !cell->cellKeeper) continue;
    const HitEffectConfig::Effect* effect = HitEffectConfig->GetRandomEffect(runtime().random());
    // No effect to choose means the config has none to offer, so the remaining cells are not
    // tried.
    if (!effect) return;
    engine::Vec3 at = cell->cellKeeper->WorldPosition();
    at.z -= 1;  // towards the camera
    engine::GameObject* smoke = runtime().Instantiate(effect->MeshAnimation, nullptr, at);
    if (!smoke) continue;
    // The explosion is attached to the smoke object, so destroying that after 4 s removes both.
    runtime().Instantiate(HitEffectConfig->CartoonExplosionFx, smoke, at);
    runtime().Destroy(smoke, kSmokeLife);
  }
}

void BattleController::I_AvatarHappy() {
  if (_avatarHandlerPlayer) _avatarHandlerPlayer->PlayMiss();
}

void BattleController::I_AvatarHappyEnemy() {
  if (_avatarHandlerEnemy) _avatarHandlerEnemy->PlayMiss();
}

// --- reads for other components --------------------------------------------------------------

const std::vector<ShipKeeper*>& BattleController::m_enemyShipsLeft() const {
  // A lasting empty list, so that a valid reference can be returned even before the dispatch
  // exists.
  static const std::vector<ShipKeeper*> none;
  return _boardShipHandler ? _boardShipHandler->EnemyShips() : none;
}

const std::vector<ShipData>& BattleController::m_opponents() const {
  static const std::vector<ShipData> none;
  return _boardShipHandler ? _boardShipHandler->Opponents() : none;
}

int BattleController::GetShipHitType(int cellid) const {
  // Before the dispatch exists the answer is 0, which callers cannot tell from a 0 it returns
  // itself.
  return _boardShipHandler ? _boardShipHandler->GetEnemyShipHitType(cellid) : 0;
}

int BattleController::GetPlayerTotalShipsAmount() const {
  return _boardShipHandler ? static_cast<int>(_boardShipHandler->MyShips().size()) : 0;
}

// --- lifecycle ------------------------------------------------------------------------------

void BattleController::OnDisable() {
  // Runs whenever the component is disabled, not just at the battle's end, so bomb use booked by
  // ConsumeBomb is saved then too.
  if (_statsHandler) _statsHandler->SaveUserStats();
}

void BattleController::OnDestroy() {
  // The keepers' lists are shared with the dispatch, so they are emptied here rather than carrying
  // this battle's ships on.
  if (m_shipNotifier) m_shipNotifier->ClearShips();
  if (_enemyShipNotifier) _enemyShipNotifier->ClearShips();
  if (_stateController) {
    // The driver leaves the machine's subscribers before disposal, so the machine keeps no pointer
    // to a destroyed object.
    _stateController->RemoveSubscriber(this);
    _stateController->Dispose();
  }
  // Made with Subscribe and held in a field, unlike the Listen ones, so it is released by hand.
  _showShipsSubscription.Reset();
}
