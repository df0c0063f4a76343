// The computer opponent: its fleet, its shot choice and the rhythm of its turns.
#include "battle/ai/AiBot.h"

#include <algorithm>
#include <exception>
#include <span>

#include "battle/BattleControllerUtils.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/fleet/ShipBoxData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/SettingsSystem.h"

namespace {

// Where the ship objects wait until the fleet is placed: far off the screen.
constexpr engine::Vec3 kShipParkingPosition{100, 100, 100};

// The picks of the game's rules: an index from 0 below n - 1, so the last of several entries is
// never taken and a single entry always is.
Cell* PickButLast(const std::vector<Cell*>& cells, engine::Random& random) {
  if (cells.empty()) return nullptr;
  return cells[static_cast<std::size_t>(random.Range(0, static_cast<int>(cells.size()) - 1))];
}

bool IsEmpty(const Cell* c) { return c && c->state() == CELL_STATE::EMPTY; }

// Some neighbour is off the board (an outer-ring cell).
bool OnEdge(const Cell* c) {
  return std::any_of(c->BorderCell.begin(), c->BorderCell.end(), [](const Cell* n) { return n == nullptr; });
}

// Some neighbour is off the board or not shot yet.
bool HasFreeBorder(const Cell* c) {
  return std::any_of(c->BorderCell.begin(), c->BorderCell.end(),
                     [](const Cell* n) { return n == nullptr || n->state() == CELL_STATE::EMPTY; });
}

}  // namespace

AiBot::AiBot() = default;

AiBot::~AiBot() = default;

void AiBot::SeedRandom(std::uint64_t seed) {
  _random.Seed(seed);
  _seeded = true;
}

std::vector<ShipKeeper*> AiBot::myShips() const {
  std::vector<ShipKeeper*> out;
  for (const auto& s : _myShips)
    if (s) out.push_back(s.get());
  return out;
}

bool AiBot::IsLocalGame() const { return m_GameSettings && m_GameSettings->LocalGame(); }

int AiBot::AiLevel() const { return SettingsSystem ? SettingsSystem->BotAILevel : 2; }

bool AiBot::IsMyTurn() const { return _stateController && _stateController->State() == BattleStates::PlayerTurn; }

bool AiBot::CanFireNow() const {
  const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  return !GamePause::Pause && !(gate && gate->IsAnimating);
}

// ---------------------------------------------------------------------------------------------
// Life

void AiBot::Awake() {
  CreateShips();
  if (!IsLocalGame()) {
    // The ship objects stay: in a network match they stand for the remote opponent's ships.
    _removed = true;
    runtime().Destroy(&gameObject());
    return;
  }
  if (!_seeded) _random.Seed(runtime().random().Next());
  DefineInvokable(kWatchdogName, [this] { ResetBot_Invoke(); });
  if (!_botNotifier || !_enemyNotifier) {
    runtime().log().Error("AiBot: the computer's hubs are not set; it will not play");
    _removed = true;
    return;
  }

  engine::Runtime* rt = &runtime();
  _stateController = std::make_unique<StateSystem::StateController>(
      *_botNotifier, *_enemyNotifier, *m_GameSettings, false, [rt] { return rt->monotonic().Seconds(); },
      &runtime().log());
  m_toBestShoot = m_BestAdvancedFirstShootInterval;
  RelistMyShips();
  _botNotifier->SetPlayerReady(false);
  _botNotifier->SetEnemyReady(false);

  _playerResultSubscription = _enemyNotifier->OnPlayerShootResult.Subscribe(
      [this](int cellId, SHOOT_RESULT result, int type) { OnPlayerShootResult(cellId, result, type); });
  _winSubscription = _botNotifier->OnWin.Subscribe([this] { UnsignedOnFinish(); });
  _looseSubscription = _botNotifier->OnLoose.Subscribe([this] { UnsignedOnFinish(); });
  SubscribeToGate();
}

void AiBot::SubscribeToGate() {
  BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  if (_gateSubscribed || !gate) return;
  _gateSubscribed = true;
  _gateSubscription = gate->OnEnemyTurnAfterAnimation.Subscribe([this] { ShowHidePanelAnimation(); });
}

void AiBot::Start() {
  if (_removed) return;
  // A gate made after the computer is found now.
  SubscribeToGate();
  if (!_gateSubscribed) runtime().log().Error("AiBot: no turn-animation gate; the computer never starts a turn");

  const bool advanced = AiLevel() > 1;
  m_AdvancedFirstShoot = advanced;
  m_BestAdvancedFirstShoot = advanced;
  m_ShootWithFreeBorders = advanced;
  _botNotifier->FirstMove = false;
  RelistMyShips();
  _showShipsSubscription = _botNotifier->OnEnemyShowShips.Subscribe(
      [this](int hitcell, const std::vector<int>& cells, int shiptype, int shipvariant, int startcellid, int type) {
        OnShowAllEnemyShips(hitcell, cells, shiptype, shipvariant, startcellid, type);
      });
  if (_botNotifier->EnemyReady()) PrepareField();
}

void AiBot::Update() {
  if (_removed) return;
  StartBattle();
  if (IsMyTurn() && !m_AiInProgress && _botCanShoot && CanFireNow()) BotShoot();
}

void AiBot::OnDestroy() {
  _showShipsSubscription.Reset();
  _winSubscription.Reset();
  _looseSubscription.Reset();
  _playerResultSubscription.Reset();
  _gateSubscription.Reset();
  if (_stateController) _stateController->Dispose();
}

void AiBot::UnsignedOnFinish() {
  _winSubscription.Reset();
  _looseSubscription.Reset();
}

// ---------------------------------------------------------------------------------------------
// Fleet

void AiBot::CreateShips() {
  if (_areCreated) return;
  SpawnEnemyShips();
}

void AiBot::SpawnEnemyShips() {
  _areCreated = true;
  engine::Runtime& rt = runtime();
  rt.Module<ShipTemplates>().Load();
  const ShipBoxData* box = m_shipBox ? m_shipBox->GetComponent<ShipBoxData>() : nullptr;
  if (!box) rt.log().Error("AiBot: no ship box with the fleet list; the computer has no ships");
  engine::GameObject* parent = m_enemyshipPos ? &m_enemyshipPos->gameObject() : nullptr;
  if (box)
    for (const PlaceToSpawnData& entry : box->GetPlacesToSpawn()) {
      engine::GameObject* ship = rt.Instantiate(ShipTemplateTable::PrefabPath(enemyShipSkin, entry.shipSize), parent);
      ShipKeeper* keeper = ship ? ship->GetComponent<ShipKeeper>() : nullptr;
      if (!keeper) continue;
      keeper->m_shipNotifier = m_shipNotifier;
      // These are the opponent's ships in every match: the player sees none until its reveal.
      keeper->SetShown(false);
      if (m_shipNotifier) m_shipNotifier->AddShip(keeper);
      keeper->transform().SetPosition(kShipParkingPosition);
      _myShips.emplace_back(keeper);
    }
  m_enemyShipsLeft.clear();
  if (m_playerShipNotifier)
    for (ShipKeeper* s : m_playerShipNotifier->GetAllShips()) m_enemyShipsLeft.emplace_back(s);
}

// The placement hub outlives the scene and may still list ships of an earlier battle, so it is
// emptied; then it lists this computer's ships again (they also add themselves when they start,
// but they may have started already).
void AiBot::RelistMyShips() {
  if (!m_shipNotifier) return;
  m_shipNotifier->ClearShips();
  for (ShipKeeper* s : myShips()) m_shipNotifier->AddShip(s);
}

bool AiBot::PrepareField() {
  CreateShips();
  if (!m_shipNotifier || !m_PlayerBoard) {
    runtime().log().Error("AiBot: no placement hub or own board; the fleet cannot be placed");
    return false;
  }
  return ShipPlacer::PlaceWholeFleet(m_shipNotifier->GetAllShips(), m_PlayerBoard->Board(), _random, runtime().log(),
                                     AiLevel() >= 3);
}

void AiBot::SendAllShipSetups() {
  if (!m_PlayerBoard || !_enemyNotifier) return;
  BattleControllerUtils::SendAllShipSetups(*m_PlayerBoard, *_enemyNotifier, !IsLocalGame(), &runtime().log());
}

void AiBot::OnShowAllEnemyShips(int /*hitcell*/, const std::vector<int>& cells, int shiptype, int shipvariant,
                                int startcellid, int /*type*/) {
  _allEnemyShips.push_back(
      ShipData{cells, shiptype, shipvariant, startcellid, 0, std::vector<bool>(cells.size(), false)});
}

// ---------------------------------------------------------------------------------------------
// Turn flow

void AiBot::StartBattle() {
  if (!_botNotifier || _botNotifier->PlayerReady() || _placementFailed) return;
  if (!PrepareField()) {
    // A fleet list that cannot fit is a data fault: stay unready rather than play without ships,
    // and do not spend every frame trying again.
    _placementFailed = true;
    runtime().log().Error("AiBot: the computer's fleet does not fit its board; it does not get ready");
    return;
  }
  _botNotifier->SetPlayerReady(true);
  SendAllShipSetups();
}

void AiBot::BotShoot() {
  m_AiInProgress = true;
  StartCoroutine(ShootAfterDelay(), "BotShoot");
}

engine::Routine AiBot::ShootAfterDelay() {
  co_await engine::Wait::Seconds(kShotDelay);
  if (!CanFireNow()) co_await engine::Wait::Until([this] { return CanFireNow(); });
  // A shot held back by a pause goes only if the turn is still the computer's.
  if (!IsMyTurn()) {
    m_AiInProgress = false;
    co_return;
  }
  BotWaitAndShoot();
}

void AiBot::ShowHideHint(float delay) {
  _showTime = delay;
  StartCoroutine(AllowShotNextFrame(), "ShowHideHint");
}

engine::Routine AiBot::AllowShotNextFrame() {
  co_await engine::Wait::Frame();
  if (IsMyTurn() && !m_AiInProgress) _botCanShoot = true;
}

void AiBot::ResetBot_Invoke() {
  if (!m_AiInProgress) return;
  m_AiInProgress = false;
  if (_stateController && _stateController->State() == BattleStates::EnemyTurn) {
    _botCanShoot = false;
    if (_enemyNotifier) _enemyNotifier->SwitchToPlayerMove(true);
    PlayerTurnFinish();
  }
}

void AiBot::PlayerTurnFinish() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::CameraToEnemyFly, 0);
}

void AiBot::OnPlayerShootResult(int /*cellid*/, SHOOT_RESULT /*result*/, int type) {
  _needDelay = type != BombConsts::NonBomb;
}

// ---------------------------------------------------------------------------------------------
// Shot choice

void AiBot::BotWaitAndShoot() {
  if (!IsInvoking(kWatchdogName)) Invoke(kWatchdogName, kWatchdogDelay);
  try {
    if (Cell* target = ChooseTarget()) FireTo(target, BotTypeShoot);
  } catch (const std::exception& e) {
    runtime().log().Error(std::string("AiBot: shot dropped in BotWaitAndShoot: ") + e.what());
  }
}

Cell* AiBot::ChooseTarget() {
  std::erase_if(_cellToCheck, [](const Cell* c) { return !IsEmpty(c); });
  if (!_cellToCheck.empty()) return PickButLast(_cellToCheck, _random);

  if (m_AdvancedFirstShoot)
    if (Cell* c = AdvancedFirstShoot()) return c;

  if (!m_EnemyBoard) return nullptr;
  std::vector<Cell*> empty;
  empty.reserve(m_EnemyBoard->Board().size());
  for (Cell* c : m_EnemyBoard->Board())
    if (IsEmpty(c)) empty.push_back(c);
  if (empty.empty()) return nullptr;
  return GetCellWithFreeBorders(empty);
}

// The first-shot step of the higher levels would, every m_BestAdvancedFirstShootInterval-th
// board-wide choice, favour the candidate cells with the most free orthogonal neighbours. Nothing
// proposes candidates for it, so it never picks and the board-wide rule decides; it draws nothing,
// so replays do not depend on it.
Cell* AiBot::AdvancedFirstShoot() {
  if (m_toBestShoot <= 0) m_toBestShoot = m_BestAdvancedFirstShootInterval;
  --m_toBestShoot;
  return nullptr;
}

Cell* AiBot::GetCellWithFreeBorders(const std::vector<Cell*>& sourceCells) {
  if (sourceCells.empty()) return nullptr;
  const int r = _random.Range(0, 99);
  std::vector<Cell*> free;
  if (m_ShootWithFreeBorders) free.reserve(sourceCells.size());
  if (m_ShootWithFreeBorders)
    for (Cell* c : sourceCells)
      if (c && HasFreeBorder(c)) free.push_back(c);
  const std::vector<Cell*>& from = free.empty() ? sourceCells : free;
  return r > 29 ? PickButLast(from, _random) : GetEdgeCell(from);
}

Cell* AiBot::GetEdgeCell(const std::vector<Cell*>& sourceCells) {
  std::vector<Cell*> edge;
  edge.reserve(sourceCells.size());
  for (Cell* c : sourceCells)
    if (c && OnEdge(c)) edge.push_back(c);
  return PickButLast(edge.empty() ? sourceCells : edge, _random);
}

void AiBot::FireTo(Cell* cell, int bombType) {
  if (!cell || !_botNotifier) return;
  const int id = cell->Id();
  cell->setState(CELL_STATE::MISS);
  ShipData* record = nullptr;
  SHOOT_RESULT answer = SHOOT_RESULT::MISS;
  for (ShipData& r : _allEnemyShips)
    if (r.IsColliding(id)) {
      record = &r;
      cell->setState(CELL_STATE::HIT);
      answer = SHOOT_RESULT::HIT;
    }
  bool sunk = false;
  if (record) {
    record->MarkAsHit(id);
    sunk = record->IsSunk();
  }
  // Kept by value: the raises below run other code before the ring is marked.
  const ShipData sunkRecord = sunk ? *record : ShipData{};
  _botNotifier->PlayerShoot(id, bombType);
  _botNotifier->PlayerShootResult(id, answer, bombType);
  ShootResult(id, answer, bombType);
  if (sunk) {
    MarkAroundSunk(sunkRecord);
    _cellToCheck.clear();
    _lastHitCell = nullptr;
  }
}

void AiBot::MarkAroundSunk(const ShipData& record) {
  if (!m_EnemyBoard) return;
  auto ring = [](const Cell* c) {
    if (!c) return;
    for (Cell* n : c->BorderCell)
      if (IsEmpty(n)) n->setState(CELL_STATE::MISS);
  };
  ring(m_EnemyBoard->FindCell(record.startCellId));
  for (int id : record.cells) ring(m_EnemyBoard->FindCell(id));
}

void AiBot::ShootResult(int cellId, SHOOT_RESULT result, int /*type*/) {
  if (result != SHOOT_RESULT::HIT) return;
  if (_cellToCheck.empty()) m_targetDirection = SHIP_DIRECTION::UNKNOWN;

  if (_lastHitCell && m_targetDirection == SHIP_DIRECTION::UNKNOWN) {
    const auto& around = _lastHitCell->BorderCell;
    for (std::size_t i = 0; i < around.size(); ++i)
      if (around[i] && around[i]->Id() == cellId) {
        m_targetDirection = (i == 0 || i == 4) ? SHIP_DIRECTION::VERTICAL : SHIP_DIRECTION::HORIZONTAL;
        break;
      }
    auto drop = [this](const Cell* c) {
      if (c) std::erase(_cellToCheck, c);
    };
    if (m_targetDirection == SHIP_DIRECTION::VERTICAL) {
      drop(around[2]);
      drop(around[6]);
    } else if (m_targetDirection == SHIP_DIRECTION::HORIZONTAL) {
      drop(around[0]);
      drop(around[4]);
    }
  }

  _lastHitCell = m_EnemyBoard ? m_EnemyBoard->FindCell(cellId) : nullptr;
  if (!_lastHitCell) return;

  static constexpr int kAll[] = {0, 2, 4, 6};
  static constexpr int kVertical[] = {0, 4};
  static constexpr int kHorizontal[] = {2, 6};
  std::span<const int> sides = kAll;
  if (m_targetDirection == SHIP_DIRECTION::VERTICAL) sides = kVertical;
  if (m_targetDirection == SHIP_DIRECTION::HORIZONTAL) sides = kHorizontal;
  for (int i : sides) {
    Cell* n = _lastHitCell->BorderCell[static_cast<std::size_t>(i)];
    if (IsEmpty(n)) _cellToCheck.push_back(n);
  }
}
