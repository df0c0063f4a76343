// Battle input.
#include "battle/InputController.h"

#include <optional>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/IBombButton.h"
#include "battle/weapons/RadarController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "presentation/ships/ShipController.h"
#include "shell/MusicManager.h"

namespace {
constexpr float kRayLength = 50;
constexpr const char* kTargetTag = "TargetCell";
// Seconds to wait after a shot. Tryshoot picks one of the three by weapon, and both Tryshoot and
// the hover in GetPlayerInput hold back until it has passed.
constexpr float kDelayAfterShot = 2;
constexpr float kDelayAfterBombing = 4;
constexpr float kDelayAfterRadar = 6;

// Null entries are skipped, and so are cells that are no longer EMPTY. A cell the caller has put
// in the list itself is not filtered.
template <std::size_t N>
void AppendEmpty(std::vector<CellKeeper*>& out, const std::array<Cell*, N>& cells) {
  for (Cell* c : cells)
    if (c && c->cellKeeper && c->state() == CELL_STATE::EMPTY) out.push_back(c->cellKeeper);
}

std::optional<engine::Ray> PointerRay(engine::Runtime& runtime, const engine::Input& input) {
  engine::Camera* camera = engine::Camera::main(runtime);
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(input.pointerPosition());
}
}  // namespace

void InputController::Awake() {
  if (!_battleController) _battleController = gameObject().GetComponent<BattleController>();
  if (!_radarController) _radarController = gameObject().GetComponentInChildren<RadarController>(true);
}

// Every state change forces a full clean-up through ResetCells. The two animation events call
// DisableAllCells directly, which does nothing when the board is already clean.
void InputController::Start() {
  if (_battleController && _battleController->m_battleSystem)
    Listen(_battleController->m_battleSystem->OnPlayerStateChange, [this](BattleStates s) { ResetCells(s); });
  if (auto* gate = BoardAnimationEventHandler::Instance) {
    Listen(gate->OnPlayerTurnBeforeAnimation, [this] { DisableAllCells(); });
    Listen(gate->OnEnemyTurnBeforeAnimation, [this] { DisableAllCells(); });
  }
}

const engine::Input& InputController::input() const {
  if (!input_) input_ = &runtime().Module<engine::Input>();
  return *input_;
}

// Notes where a press began, in either side's turn, because GetPlayerInput needs it later, when
// the pointer is released.
void InputController::Update() {
  const engine::Input& input = this->input();
  if (input.pointerPressed()) _pressBeganOnUi = input.pointerOverUi();
}

void InputController::OnDestroy() { previous = nullptr; }

// Before the first shot this subtracts minus infinity and gives plus infinity, so no delay can
// hold that shot back.
double InputController::SecondsSinceLastShot() const { return runtime().monotonic().Seconds() - _lastShotSeconds; }

void InputController::GetPlayerInput(AvatarHandler* /*avatarHandlerEnemy*/) {
  if (!_battleController) return;
  // Read once per call and kept in the member, so that Tryshoot, PrepareBombingShoot and
  // ResetBombToggles work with one and the same weapon for this release.
  shootType = _battleController->GetCurrentShotType();
  const engine::Input& input = this->input();
  // A release over the weapon panel or another control is that control's tap, not a shot at the
  // board behind it.
  if (input.pointerReleased() && !input.pointerOverUi()) {
    // A drag from a weapon that could not be taken (still charging, none left) selected nothing.
    if (_pressBeganOnUi && shootType == BombConsts::NonBomb) return;
    if (shootType != BombConsts::Bombing) {
      // Clearing the flag first forces the sweep. Without it DisableAllCells would return at once
      // if the board was already flagged clean.
      MarkNotClean();
      DisableAllCells();
      Tryshoot();
    } else {
      // The first release finds readyForShoot false and sets the start cell in
      // PrepareBombingShoot. The second finds it true and fires in the direction of the released
      // cell.
      BombingController* bombing = _battleController->GetBombingController();
      if (bombing && bombing->readyForShoot)
        Tryshoot();
      else
        PrepareBombingShoot();
    }
    return;
  }
  if (SecondsSinceLastShot() >= _delayForNextShoot && input.pointerHeld() && shootType != BombConsts::Bombing) Hover();
}

void InputController::GetEnemyInput() {
  if (!input().pointerPressed()) return;
  std::optional<engine::Ray> ray = PointerRay(runtime(), input());
  if (!ray) return;
  // Cast without the length and layer limits of CastTarget, because the target here is a ship and
  // not a board cell. The keeper is looked up through the parents of the collider that was hit.
  std::optional<engine::RaycastHit> hit = runtime().Module<engine::Physics>().Raycast(*ray);
  if (!hit || !hit->collider) return;
  ShipKeeper* keeper = hit->collider->gameObject().GetComponentInParent<ShipKeeper>(true);
  if (keeper && keeper->Shown() && keeper->shipController) keeper->shipController->PlayShipAnimation(ShipController::ShipState::Click);
}

// A null result has two meanings that hitSomething tells apart: the ray met nothing on the layer
// (false), or it met a collider without the target tag (true). Hover treats the two differently.
engine::BoxCollider2D* InputController::CastTarget(bool* hitSomething) const {
  if (hitSomething) *hitSomething = false;
  std::optional<engine::Ray> ray = PointerRay(runtime(), input());
  if (!ray) return nullptr;
  std::optional<engine::RaycastHit> hit =
      runtime().Module<engine::Physics>().Raycast(*ray, kRayLength, CellKeeper::kAimingLayerMask);
  if (!hit || !hit->collider) return nullptr;
  if (hitSomething) *hitSomething = true;
  return hit->collider->gameObject().CompareTag(kTargetTag) ? hit->collider : nullptr;
}

// A keeper is returned only when its m_cell is set, so callers may dereference m_cell without a
// check of their own.
CellKeeper* InputController::CellOf(engine::BoxCollider2D* collider) const {
  if (!collider) return nullptr;
  CellKeeper* keeper = collider->gameObject().GetComponent<CellKeeper>();
  return keeper && keeper->m_cell ? keeper : nullptr;
}

// Sweeps the whole opponent board once and then does nothing until MarkNotClean or HighlightCells
// clears the flag. On the early return previous is left as it was.
void InputController::DisableAllCells() {
  if (_wasCleaned) return;
  _wasCleaned = true;
  if (_battleController && _battleController->m_EnemyBoard)
    for (Cell* c : _battleController->m_EnemyBoard->Board())
      if (c && c->cellKeeper) c->cellKeeper->OnRelease();
  previous = nullptr;
}

void InputController::ResetCells(BattleStates) {
  MarkNotClean();
  DisableAllCells();
}

// The first entry is the aimed cell whatever its state; the cells added after it are EMPTY ones.
// With no bomb type matched, the list holds that single cell.
std::vector<CellKeeper*> InputController::GetCellsToHighlight(CellKeeper* cellKeeper, int bombType) {
  std::vector<CellKeeper*> cells;
  if (!cellKeeper || !cellKeeper->m_cell) return cells;
  cells.push_back(cellKeeper);
  const Cell& cell = *cellKeeper->m_cell;
  switch (bombType) {
    case BombConsts::Bomb1:
      AppendEmpty(cells, cell.GetNonDiaganalCells());
      break;
    case BombConsts::Bomb2:
      AppendEmpty(cells, cell.GetDiaganalCells());
      break;
    case BombConsts::Bomb3:
      AppendEmpty(cells, cell.BorderCell);
      break;
    case BombConsts::Radar:
      AppendEmpty(cells, cell.RadarCell);
      break;
    case BombConsts::Bombing: {
      BombingController* bombing = _battleController ? _battleController->GetBombingController() : nullptr;
      // Until a start cell has been chosen, the list stays at the aimed cell alone.
      if (!bombing || !bombing->readyForShoot || !bombing->bombingInitCell || !bombing->bombingInitCell->m_cell) break;
      // Must run before angleIndex is read below. The pattern is laid from the start cell, which
      // also replaces the aimed cell at the head of the list.
      bombing->CalculateAngleIndex(cellKeeper);
      CellKeeper* start = bombing->bombingInitCell;
      cells[0] = start;
      // Tryshoot sets the flag and gets the cells of the chosen direction. PrepareBombingShoot
      // clears it, so its Hover shows the highlighting set instead.
      if (_isShooting)
        AppendEmpty(cells, start->m_cell->GetAngleCells(bombing->angleIndex));
      else
        AppendEmpty(cells, start->m_cell->GetAngleCellsForHighlighting());
      break;
    }
    case BombConsts::HorizontalBomb:
      AppendEmpty(cells, cell.HorizontalCell);
      break;
    case BombConsts::VerticalBomb:
      AppendEmpty(cells, cell.VerticalCell);
      break;
    default:
      break;
  }
  return cells;
}

void InputController::HighlightCells(const std::vector<CellKeeper*>& cells) {
  for (CellKeeper* c : cells) {
    if (!c) continue;
    c->OnHover();
    _wasCleaned = false;  // a mark is on the board now
  }
}

void InputController::Hover() {
  bool hitSomething = false;
  engine::BoxCollider2D* target = CastTarget(&hitSomething);
  if (!hitSomething) {
    if (previous) {
      previous = nullptr;
      DisableAllCells();
    }
    return;
  }
  CellKeeper* cell = CellOf(target);
  if (!cell) {
    DisableAllCells();
    return;
  }
  const int type = _battleController ? _battleController->GetCurrentShotType() : 0;
  const CELL_STATE state = cell->m_cell->state();
  // A missed cell is no target for a plain shot, but a special weapon may be centred on it, since
  // its pattern can still reach empty cells.
  const bool canAim = state == CELL_STATE::EMPTY || state == CELL_STATE::HIT ||
                      (state == CELL_STATE::MISS && type != BombConsts::NonBomb);
  // With the pointer resting on one cell, this return spares a sweep and a new highlight on each
  // frame. It must come before DisableAllCells, which resets previous.
  if (cell == previous) return;
  MarkNotClean();
  DisableAllCells();
  if (!canAim) return;
  HighlightCells(GetCellsToHighlight(cell, type));
  previous = cell;
}

void InputController::Tryshoot() {
  // Set before GetCellsToHighlight is called below, so that a bombing run is counted over its real
  // direction. It stays true until PrepareBombingShoot clears it.
  _isShooting = true;
  CellKeeper* cell = CellOf(CastTarget());
  if (!cell || !_battleController) return;
  const double now = runtime().monotonic().Seconds();
  // After a radar fired at 10 s the delay is 6, so a release at 14 s is refused (4 < 6) and one at
  // 16 s passes.
  if (now - _lastShotSeconds < _delayForNextShoot) return;
  _lastShotSeconds = now;
  _delayForNextShoot = shootType == BombConsts::Radar     ? kDelayAfterRadar
                       : shootType == BombConsts::Bombing ? kDelayAfterBombing
                                                          : kDelayAfterShot;
  BombingController* bombing = _battleController->GetBombingController();
  CellKeeper* shotCell = cell;
  if (shootType == BombConsts::Bombing && bombing) {
    // The released cell gives the direction, while the shot itself is sent with the id of the
    // start cell.
    bombing->CalculateAngleIndex(cell);
    if (bombing->bombingInitCell && bombing->bombingInitCell->m_cell) shotCell = bombing->bombingInitCell;
  }

  // The state is tested again because the head of the list was not filtered. A plain shot at a
  // missed cell counts 0 and is refused; a Bomb2 centred there with two empty diagonal cells
  // counts 2 and is fired.
  int empty = 0;
  for (CellKeeper* c : GetCellsToHighlight(cell, _battleController->GetCurrentShotType()))
    if (c && c->m_cell && c->m_cell->state() == CELL_STATE::EMPTY) ++empty;

  if (empty > 0) {
    shotCell->ShowSelectingAnimation();
    _battleController->ConsumeBomb(shootType);
    if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::ClickOnEnemyCell);
    if (_battleController->m_battleSystem)
      _battleController->m_battleSystem->PlayerShoot(shotCell->m_cell->Id(), shootType);
    return;
  }

  // Nothing was fired, so the delay set above is dropped and the next release can be tried at
  // once. A shown ship under the pointer plays its click animation. A bombing run then takes the
  // cell under the pointer as its new start; another weapon has its buttons disabled.
  _delayForNextShoot = 0;
  Ship* ship = ShownShip(cell->m_cell);
  if (ship && ship->shipKeeper && ship->shipKeeper->shipController)
    ship->shipKeeper->shipController->PlayShipAnimation(ShipController::ShipState::Click);
  else if (bombing)
    bombing->ResetBombingButton();
  if (shootType == BombConsts::Bombing)
    PrepareBombingShoot();
  else
    ResetBombToggles();
}

void InputController::PrepareBombingShoot() {
  _isShooting = false;
  engine::BoxCollider2D* target = CastTarget();
  if (!target) return;
  BombingController* bombing = _battleController ? _battleController->GetBombingController() : nullptr;
  CellKeeper* cell = CellOf(target);
  if (!cell) {
    if (bombing) bombing->ResetBombingButton();
    return;
  }
  if (bombing) {
    // Both fields must be set before the Hover call below, because GetCellsToHighlight adds no
    // pattern cells for a bombing run without them.
    bombing->readyForShoot = true;
    bombing->bombingInitCell = cell;
  }
  runtime().log().Log("readyForShoot");
  cell->ShowSelectingAnimation();
  if (bombing) bombing->FlyToBombingInitCell();
  Hover();
  // bombingArrows shares the index order of this array, so an arrow shows only where a diagonal
  // neighbour exists. A start in a corner of the board has one such neighbour and shows one arrow.
  const std::array<Cell*, 4> diagonal = cell->m_cell->GetDiaganalCells();
  for (std::size_t i = 0; i < bombingArrows.size(); ++i)
    if (bombingArrows[i]) bombingArrows[i]->SetActive(diagonal[i] != nullptr);
}

// Relies on shootType as it was when the release was read. Empty toggle slots and objects without
// an IBombButton are skipped.
void InputController::ResetBombToggles() {
  if (shootType == BombConsts::Radar && _radarController) _radarController->HideDelayAnim();
  for (engine::GameObject* toggle : BombToggles)
    if (toggle)
      if (auto* button = toggle->GetComponent<IBombButton>()) button->Disable();
}
