// The placement screen.
#include "battle/placement/ShipPlacer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "battle/BattleController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/ICellView.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipBoxData.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/turns/TimerHandler.h"
#include "common/BattleSystemNotofier.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Injector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"

namespace {

constexpr const char* kSelectedLayer = "ShipSelected";
constexpr const char* kDefaultLayer = "Default";
constexpr float kFinishDelay = 1.0f;
constexpr float kCountdownDone = 0.01f;
constexpr float kGrowSeconds = 0.5f;
constexpr int kTutorialShipSize = 4;
constexpr float kStandTolerance = 0.01f;  // world units between a laid ship and its anchor's view

bool Contains(const std::vector<Cell*>& list, const Cell* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

void Show(Cell* c, CellVisualEffect effect) {
  if (c && c->view) c->view->SetVisualEffect(effect);
}

// A non-null result is this screen's sign that a ship lies on the board, legally or in red. Ships
// in the box have their anchor mapping cleared and give null.
Cell* AnchorOnBoard(const ShipKeeper* ship) {
  const Ship* shape = ship ? ship->ship() : nullptr;
  return shape && shape->startCell() ? shape->startCell()->boardCell : nullptr;
}

// The ship object is laid on this cell (laying puts it on the cell's view, on the board plane).
bool StandsOn(const ShipKeeper* ship, const Cell* cell) {
  if (!cell->view) return false;
  const engine::Vec3 at = cell->view->WorldPosition(), p = ship->transform().position();
  return std::abs(at.x - p.x) < kStandTolerance && std::abs(at.y - p.y) < kStandTolerance;
}

void ClearAnchorMapping(ShipKeeper* ship) {
  Ship* shape = ship ? ship->ship() : nullptr;
  if (!shape || !shape->startCell()) return;
  shape->startCell()->boardCell = nullptr;
  shape->startCell()->cellKeeper = nullptr;
}

// The rule's test, leaving no stale mapping behind: the flood stops at a shape cell that falls
// off the board, so the cells beyond it would keep the board cells of an earlier placement, and
// a red lay would claim those far-away cells. Only cells mapped by this test stay mapped.
bool TestAt(Cell* anchor, ShipKeeper* ship, std::vector<Cell*>& covered) {
  const bool legal = ShipPlacementRules::TryPlace(anchor, ship, &covered, false);
  if (legal || !ship || !ship->ship()) return legal;
  for (Cell* c : ship->ship()->Cells())
    if (c->boardCell && !Contains(covered, c->boardCell)) {
      c->boardCell = nullptr;
      c->cellKeeper = nullptr;
    }
  return legal;
}

}  // namespace

// Only empty fields are filled, so a service set beforehand stays. Either may still be null
// afterwards, and the code below tests for that.
void ShipPlacer::Inject(engine::Injector& injector) {
  if (!m_battleSystem) m_battleSystem = injector.TryResolve<BattleSystemNotofier>();
  if (!m_gameSettings) m_gameSettings = injector.TryResolve<GameSettingsSystem>();
}

void ShipPlacer::Awake() {
  _wasCalledToStart = false;
  // The list has to be emptied before SpawnFleet adds the new ships, because the hub can still
  // hold those of an earlier battle.
  if (m_shipNotifier) m_shipNotifier->ClearShips();
  if (m_battleSystem) {
    m_battleSystem->SetEnemyReady(false);
    m_battleSystem->SetPlayerReady(false);
  }
  if (m_shipBox)
    if (auto* backdrop = m_shipBox->GetComponentInChildren<engine::BoxCollider2D>(true))
      _boardSprite = &backdrop->gameObject();
  SpawnFleet();
}

void ShipPlacer::SpawnFleet() {
  auto* box = m_shipBox ? m_shipBox->GetComponent<ShipBoxData>() : nullptr;
  if (!box) {
    runtime().log().Warning("ShipPlacer: no ship box with ShipBoxData, no fleet spawned");
    return;
  }
  for (const PlaceToSpawnData& place : box->GetPlacesToSpawn()) {
    if (!place.spawnPos) continue;
    engine::Transform* parent = place.spawnPos->parent();
    engine::GameObject* go =
        runtime().Instantiate(ShipTemplateTable::PrefabPath(playerShipSkin, place.shipSize),
                              parent ? &parent->gameObject() : nullptr, place.spawnPos->position());
    ShipKeeper* ship = go ? go->GetComponent<ShipKeeper>() : nullptr;
    if (!ship) continue;  // Instantiate logged an unknown template
    go->transform().SetEulerAngles({0, 0, 0});
    ship->SetVariantNumber(place.isHorizontal);
    AddPickAreas(*ship);
    _ships.push_back(ship);
  }
  // Ships are registered only after all of them have been created. This screen subscribes to the
  // hub later, in Start, so it does not react to the readiness checks these additions cause.
  for (ShipKeeper* ship : _ships) {
    ship->m_shipNotifier = m_shipNotifier;
    if (m_shipNotifier) m_shipNotifier->AddShip(ship);
    // The starting place and turn are kept for ReturnToBox, and RotateShipCmd uses the place to
    // tell a ship still in the box.
    m_shipDefaultPos[ship] = ShipDefaultPosVariant{ship->transform().position(), ship->VariantNumber()};
  }
}

void ShipPlacer::AddPickAreas(ShipKeeper& ship) {
  for (Ship* shape : ship.shipAllVariants()) {
    if (!shape || shape->IngoreLogic || shape->sizeX() < 1 || shape->sizeY() < 1) continue;
    // A shape that already has a box collider keeps it, even if that collider is inactive.
    if (shape->gameObject().GetComponentInChildren<engine::BoxCollider2D>(true)) continue;
    engine::GameObject* area = runtime().CreateGameObject("PickArea", &shape->gameObject());
    area->transform().SetLocalPosition({0, 0, -kPickAreaLift});
    auto* collider = area->AddComponent<engine::BoxCollider2D>();
    // One unit per cell, the anchor at the ship's origin.
    collider->size = {static_cast<float>(shape->sizeX()), static_cast<float>(shape->sizeY())};
    // Shifts the box from the anchor to the middle of the shape. With four cells across and the
    // anchor at x = 1 the offset is 3 / 2 - 1 = 0.5, so the box runs from -1.5 to 2.5 and covers
    // cells centred on -1, 0, 1 and 2.
    collider->offset = {static_cast<float>(shape->sizeX() - 1) / 2 - static_cast<float>(shape->m_centralCell.x),
                        static_cast<float>(shape->sizeY() - 1) / 2 - static_cast<float>(shape->m_centralCell.y)};
  }
}

void ShipPlacer::Start() {
  // Dropping old subscriptions first means that a second Start does not make each event arrive
  // twice.
  Unsubscribe();
  // The screen sets its own opening state here, since the checks raised during spawning came
  // before it was listening.
  ShipsNotReady();
  m_fieldplane = engine::Plane({0, 0, 1}, {0, 0, -1});
  Subscribe();
  // LocalGame is true when there are no settings, so the pointer is known to be set on this
  // branch.
  if (!LocalGame()) m_timeToStart = m_gameSettings->ShipPlaceTime;
}

// The callbacks capture this object while the hub lives on after the scene, so they must be gone
// before the object is.
void ShipPlacer::OnDestroy() { Unsubscribe(); }

void ShipPlacer::Subscribe() {
  if (m_shipNotifier) {
    _allReady = m_shipNotifier->OnAllShipsReady.Subscribe([this] { AllShipsReady(); });
    _notReady = m_shipNotifier->OnShipsNotReady.Subscribe([this] { ShipsNotReady(); });
  }
  if (_lobbySystemNotifier)
    _connectionLost = _lobbySystemNotifier->OnConnectionLost.Subscribe([this] { OnNetConnectLost(); });
}

void ShipPlacer::Unsubscribe() {
  _allReady.Reset();
  _notReady.Reset();
  _connectionLost.Reset();
}

ShipKeeper* ShipPlacer::GetShipForTutorial() const {
  for (ShipKeeper* s : _ships)
    if (s->ShipType == kTutorialShipSize) return s;
  return nullptr;
}

// The hub's list comes back as a copy, so callers may loop over it while laying and freeing ships
// raises events.
std::vector<ShipKeeper*> ShipPlacer::Fleet() const { return m_shipNotifier ? m_shipNotifier->GetAllShips() : _ships; }

// The empty board is a static so that the returned reference stays valid after the call.
const std::vector<Cell*>& ShipPlacer::BoardCells() const {
  static const std::vector<Cell*> kNone;
  return m_boardSystem ? m_boardSystem->Board() : kNone;
}

bool ShipPlacer::LocalGame() const { return !m_gameSettings || m_gameSettings->LocalGame(); }

bool ShipPlacer::PointerHeld() const { return runtime().Module<engine::Input>().pointerHeld(); }

void ShipPlacer::ClearBoard() {
  if (m_boardSystem) m_boardSystem->ClearBoardWithEffect(CellVisualEffect::FREE);
}

// Wipes the drag preview. Cells that a ship claims keep their look, because their colour belongs
// to that ship.
void ShipPlacer::FreeUnclaimedActiveCells() {
  for (Cell* c : m_activeCells)
    if (!c->ship) Show(c, CellVisualEffect::FREE);
}

void ShipPlacer::Play(SoundType type) {
  if (MusicManager* music = musicManager ? musicManager : MusicManager::Instance) music->PlaySound(type);
}

void ShipPlacer::SendQuestAction(ActionId action) {
  if (questActions)
    questActions(action, 1, false);
  else
    QuestsStatsHandler::Sender(runtime())(action, 1, false);
}

// ---- the frame ----

void ShipPlacer::Update() {
  if (m_battleSystem && m_battleSystem->PlayerReady()) return;
  // Once the countdown has run out the fleet is placed for the player: no more picking.
  const bool pointerWork = LocalGame() || CountdownStep();
  // The pause is tested after the countdown step, so in a network game the time keeps running
  // while the game is paused; only the pointer work stops.
  if (GamePause::Pause) return;
  if (pointerWork) {
    const engine::Input& input = runtime().Module<engine::Input>();
    // The order matters within a frame: a press starts dragging at once, and a press and release
    // in the same frame pick the ship up and put it down without a drag step.
    if (input.pointerPressed()) PickUp();
    if (input.pointerReleased()) Release();
    if (m_draggedShip) Drag();
  }
  if (RotateButton) RotateButton->SetActive(m_lastUsedShip != nullptr);
}

// Returns whether the player may still move ships. In the frame the time runs out it lets go of
// the ship in hand, places the whole fleet at random and schedules FinishWork; later frames only
// keep the text at 0 until the player is marked ready.
bool ShipPlacer::CountdownStep() {
  // Without a connection the clock stands still.
  if (_connectionOk) m_timeToStart -= static_cast<float>(runtime().time().deltaTime);
  std::string text = std::to_string(static_cast<int>(std::floor(m_timeToStart)));
  const bool timeLeft = m_timeToStart > kCountdownDone;
  if (!timeLeft) {
    // Pointer work ends with the time, so Release will not run for a ship still in hand; it has to
    // be let go here before the fleet is placed.
    DropDraggedShip();
    if (!(m_battleSystem && m_battleSystem->PlayerReady()) && !_wasCalledToStart) {
      if (selectBombPanel) selectBombPanel();
      if (getBombForAd) getBombForAd();
      const std::vector<ShipKeeper*> fleet = Fleet();
      ReleaseAll(fleet);
      // One bounded try per frame; a failure tries again on the next frame.
      if (AutoPlace(fleet, BoardCells(), runtime().random())) {
        // Set only after a success, this keeps the following frames from placing the fleet again
        // during the one-second wait for FinishWork.
        _wasCalledToStart = true;
        // The fleet the player starts with was placed automatically.
        autoPlacedUsed = true;
        m_lastUsedShip = nullptr;
        ClearBoard();
        Invoke("FinishWork", kFinishDelay, [this] { FinishWork(); });
      }
    }
    // Below zero the floor would show a negative number, for example -1 at -0.3 s.
    text = "0";
  }
  _countdownText = text;
  if (TimerHandler) TimerHandler->UpdateWaitTime(text);
  return timeLeft;
}

ShipKeeper* ShipPlacer::ShipUnderPointer() const {
  engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return nullptr;
  const engine::Ray ray = camera->ScreenPointToRay(runtime().Module<engine::Input>().pointerPosition());
  for (const engine::RaycastHit& hit : runtime().Module<engine::Physics>().RaycastAll(ray)) {
    engine::GameObject& go = hit.collider->gameObject();
    ShipKeeper* ship = go.GetComponentInParent<ShipKeeper>();
    if (!ship) return nullptr;  // the nearest thing under the pointer is not a ship
    // Both shapes of a ship carry pick areas; only the one in use counts.
    Ship* shape = go.GetComponentInParent<Ship>();
    if (shape && shape != ship->ship()) continue;
    return ship;
  }
  return nullptr;
}

void ShipPlacer::PickUp() {
  // Taken before any early return, so Release measures the length of this press even when no ship
  // was picked up.
  m_clickTime = runtime().monotonic().Seconds();
  // A press on a button over the board is the button's, not the ship's beneath it.
  if (runtime().Module<engine::Input>().pointerOverUi()) return;
  ShipKeeper* ship = ShipUnderPointer();
  if (!ship) return;
  if (m_gameSettings && m_gameSettings->IsRuningTutorial && ship != GetShipForTutorial()) return;
  Play(SoundType::PickUpUnit);
  m_draggedShip = ship;
  SetRenderLayerForAllChilder(ship->transform(), true);
  // Frees the ship's cells first; otherwise its own claims would make each test during the drag
  // fail.
  ShipReleasePlace(ship);
  m_lastUsedShip = ship;
  // With this ship lifted, a neighbour that was red only because of it can become legal again.
  UpdateAllShipsExcept(ship);
}

// There are three outcomes for a ship in hand: a legal place claims its cells, an illegal one on
// the board is laid in red, and a ship without an anchor cell goes back to the box. The rest are
// then tested again, and a short press also turns the ship where it lies.
void ShipPlacer::Release() {
  ClearBoard();
  FreeUnclaimedActiveCells();
  if (ShipKeeper* ship = m_draggedShip) {
    if (m_shipCanBePlaced) {
      ShipTakePlace(ship, true);
      Play(SoundType::PlaceUnit);
    } else if (AnchorOnBoard(ship)) {
      Play(SoundType::WrongPlace);
      ShipTakePlace(ship, false);
    } else {
      Play(SoundType::WrongPosition);
      FreeUnclaimedActiveCells();
      ReturnToBox(ship);
      m_lastUsedShip = nullptr;
      SetRenderLayerForAllChilder(ship->transform(), false);
      // Letting go already here skips the short-press turn below, so a ship that returned to the
      // box is not turned.
      m_draggedShip = nullptr;
    }
  }
  UpdateAllShipsExcept(nullptr);
  const float shortKlick = m_gameSettings ? m_gameSettings->shortKlickTime : GameSettingsSystem().shortKlickTime;
  // The ship must still be in hand at this point, since the turn is meant for the ship just
  // pressed. It has been laid by now, so it turns about the anchor cell it stands on.
  if (runtime().monotonic().Seconds() - m_clickTime < shortKlick && m_draggedShip) RotateShipCmd();
  if (m_draggedShip) SetRenderLayerForAllChilder(m_draggedShip->transform(), false);
  m_draggedShip = nullptr;
  m_activeCells.clear();
}

void ShipPlacer::Drag() {
  ShipKeeper* ship = m_draggedShip;
  // The previous frame's preview must be repainted before its list of cells is cleared, or the old
  // colours would stay on the board.
  FreeUnclaimedActiveCells();
  m_activeCells.clear();
  engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay(runtime().Module<engine::Input>().pointerPosition());
  float enter = 0;
  // The ship follows the pointer on a plane of its own, also outside the board; ShipTakePlace puts
  // it back at z = 0 when it is laid.
  if (m_fieldplane.Raycast(ray, enter)) ship->transform().SetPosition(ray.GetPoint(enter));
  ClearBoard();
  Cell* cell = nullptr;
  if (auto hit = runtime().Module<engine::Physics>().Raycast(ray, kCellCastDistance, CellKeeper::kAimingLayerMask))
    if (auto* view = hit->collider->gameObject().GetComponentInParent<ICellView>()) cell = view->cell();
  // Only a cell of this side's board takes the ship.
  if (cell && !Contains(BoardCells(), cell)) cell = nullptr;
  if (cell) {
    UpdateDraggedShip(cell, ship);
  } else {
    m_shipCanBePlaced = false;
    // With no anchor cell, Release takes its third branch and sends the ship back to the box.
    ClearAnchorMapping(ship);
  }
}

void ShipPlacer::ReturnToBox(ShipKeeper* ship) {
  if (auto it = m_shipDefaultPos.find(ship); it != m_shipDefaultPos.end()) {
    // The turn is restored before the anchor mapping is cleared below, so the clearing applies to
    // the shape that is in use afterwards.
    ship->SetVariantNumber(it->second.Variant);
    ship->transform().SetPosition(it->second.Pos);
  }
  ship->SetOnBoard(false);
  ClearAnchorMapping(ship);
}

// Only lets go: nothing is claimed and the ship is not moved. The automatic placement that follows
// in CountdownStep gives it a place.
void ShipPlacer::DropDraggedShip() {
  if (!m_draggedShip) return;
  SetRenderLayerForAllChilder(m_draggedShip->transform(), false);
  m_draggedShip = nullptr;
}

// ---- laying and turning ----

void ShipPlacer::UpdateDraggedShip(Cell* cell, ShipKeeper* ship) {
  const bool legal = TestAt(cell, ship, m_activeCells);
  // The count is fixed before the ring is added, so only neighbours of covered cells join, not
  // neighbours of neighbours. One cell in the open gives 1 + 8 = 9 cells, a straight pair 2 + 10 =
  // 12. Going by index matters too, because the vector grows inside the loop.
  const std::size_t covered = m_activeCells.size();
  for (std::size_t i = 0; i < covered; ++i)
    for (Cell* n : m_activeCells[i]->BorderCell)
      if (n && !Contains(m_activeCells, n)) m_activeCells.push_back(n);
  m_shipCanBePlaced = legal;
  const CellVisualEffect effect = legal ? CellVisualEffect::ALLOWED : CellVisualEffect::NOT_ALLOWED;
  for (Cell* c : m_activeCells) {
    // Where a ship already holds the cell, the colour goes to the surroundings of that ship, which
    // shows the player what is in the way.
    if (!c->ship)
      Show(c, effect);
    else
      AddOnBorederAndCloseShipEffect(c->ship, effect);
  }
}

// Lifts each ship on the board, tests it where it stands and lays it again as legal or red.
// Because a red ship still claims the free cells under it, two ships that touch each fail against
// the other and both turn red; once one is moved away the other passes.
void ShipPlacer::UpdateAllShipsExcept(ShipKeeper* except) {
  std::vector<Cell*> covered;
  for (ShipKeeper* ship : Fleet()) {
    if (ship == except) continue;
    // The anchor is read first and ships in the box are skipped, since they have no cell to be
    // tested on.
    Cell* anchor = AnchorOnBoard(ship);
    if (!anchor) continue;
    ShipReleasePlace(ship);
    const bool legal = TestAt(anchor, ship, covered);
    ShipTakePlace(ship, legal);
    if (!legal) AddOnBorederAndCloseShipEffect(ship->ship(), CellVisualEffect::NOT_ALLOWED);
  }
}

void ShipPlacer::RotateShipCmd() {
  ShipKeeper* ship = m_lastUsedShip;
  if (!ship) return;
  // A ship still at its starting place in the box is not turned.
  if (auto it = m_shipDefaultPos.find(ship);
      it != m_shipDefaultPos.end() && engine::Distance(ship->transform().position(), it->second.Pos) < kInBoxDistance)
    return;
  Play(SoundType::TurningUnit);
  RotateShip(ship);
  UpdateAllShipsExcept(m_draggedShip);
}

// Turns the ship about its anchor cell and lays it again, in red if the new shape does not fit
// there. The old shape must give up its anchor and its claims before NextVariant, because both the
// mapping and the freeing work on the shape in use.
void ShipPlacer::RotateShip(ShipKeeper* ship) {
  if (!ship || !ship->ship()) return;
  ClearBoard();
  Cell* kept = AnchorOnBoard(ship);
  // A ship laid red over another keeps standing on its anchor even where the other ship holds
  // that cell; losing the anchor there would drop it from every later check while it still shows.
  if (kept && kept->ship != ship->ship() && !StandsOn(ship, kept)) kept = nullptr;
  ShipReleasePlace(ship);
  FreeUnclaimedActiveCells();
  ship->NextVariant();
  if (kept) {
    // The same step as in a drag: it maps the turned shape, paints the preview and sets
    // m_shipCanBePlaced for the lay that follows.
    UpdateDraggedShip(kept, ship);
    if (m_shipCanBePlaced) {
      ShipTakePlace(ship, true);
    } else {
      Play(SoundType::WrongPosition);
      ShipTakePlace(ship, false);
    }
  }
  if (!m_draggedShip) ShipTakePlace(ship, m_shipCanBePlaced);
  UpdateAllShipsExcept(m_draggedShip);
}

void ShipPlacer::UpdateShip() {
  if (ShipKeeper* ship = ShipUnderPointer()) RotateShip(ship);
}

void ShipPlacer::AutoPlace() {
  // FinishWork reads this to choose the quest action. Moving ships by hand afterwards does not
  // clear it.
  autoPlacedUsed = true;
  ClearBoard();
  SetToAllShipsCorrectStartZ();
  Play(SoundType::AutoPositioning);
  // Frees the fleet before every try; bounded, so a fleet that cannot fit never hangs the game.
  PlaceWholeFleet(Fleet(), BoardCells(), runtime().random(), runtime().log(), false);
  m_lastUsedShip = nullptr;
}

void ShipPlacer::SetToAllShipsCorrectStartZ() {
  for (ShipKeeper* ship : _ships) {
    auto it = m_shipDefaultPos.find(ship);
    if (it == m_shipDefaultPos.end()) continue;
    // Only the depth is restored; x and y stay as they are.
    engine::Vec3 p = ship->transform().position();
    p.z = it->second.Pos.z;
    ship->transform().SetPosition(p);
  }
}

void ShipPlacer::SetRenderLayerForAllChilder(engine::Transform& transform, bool inHand) {
  const std::vector<engine::Renderer*> renderers =
      transform.gameObject().GetComponentsInChildren<engine::Renderer>(true);
  if (inHand) {
    // The list holds the layers of one lifted ship at a time, and putting a ship down empties it.
    _liftedLayers.clear();
    for (engine::Renderer* r : renderers) {
      _liftedLayers.emplace_back(r, r->sortingLayerName);
      r->sortingLayerName = kSelectedLayer;
    }
    return;
  }
  for (engine::Renderer* r : renderers) {
    std::string layer = kDefaultLayer;
    // Sprites go to the default layer whatever they had before. Other renderers get back the layer
    // noted at the lift, unless that was already the selected layer, in which case they fall back
    // to the default as well.
    if (!dynamic_cast<engine::SpriteRenderer*>(r))
      for (const auto& [lifted, before] : _liftedLayers)
        if (lifted == r && before != kSelectedLayer) layer = before;
    r->sortingLayerName = layer;
  }
  _liftedLayers.clear();
}

// ---- readiness, finishing, connection ----

void ShipPlacer::ShowFinishButton() {
  if (!m_finishButton) return;
  engine::GameObject& go = m_finishButton->gameObject();
  // Readiness can be raised many times in a row; a button already showing must not start growing
  // again.
  if (go.activeSelf()) return;
  go.SetActive(true);
  // The grow animation of a shown button: from nothing to full size with an overshoot.
  if (!m_finishButton->interactable()) return;
  engine::Transform& t = go.transform();
  // A grow animation left from an earlier show would otherwise compete with the new one for the
  // same scale.
  runtime().Module<engine::TweenManager>().Kill(&t);
  t.SetLocalScale({0, 0, 0});
  engine::Tween::Scale(runtime(), t, 1.f, kGrowSeconds).SetEase(engine::Ease::OutBack);
}

void ShipPlacer::HideFinishButton() {
  if (m_finishButton) m_finishButton->gameObject().SetActive(false);
}

void ShipPlacer::AllShipsReady() {
  if (_boardSprite) _boardSprite->SetActive(false);
  // After a lost connection the player may only leave.
  if (_connectionOk) ShowFinishButton();
}

void ShipPlacer::ShipsNotReady() {
  // While the pointer is down the event is ignored, so lifting a ship does not make the backdrop
  // and the button switch in the middle of a drag.
  if (PointerHeld()) return;
  if (_boardSprite) _boardSprite->SetActive(true);
  HideFinishButton();
}

void ShipPlacer::OnNetConnectLost() {
  // The flag also stops the countdown and keeps AllShipsReady from bringing the button back.
  _connectionOk = false;
  HideFinishButton();
}

void ShipPlacer::ExitIfDisconnected() {
  if (!_connectionOk && ExitButton) ExitButton();
}

void ShipPlacer::FinishWork() {
  // Only the call that finishes placement counts for the quests; later calls (a second press,
  // the countdown's delayed call) only hide the panels.
  const bool finishing = enabled();
  if (finishing) SendQuestAction(autoPlacedUsed ? ActionId::SetUnitsAuto : ActionId::SetUnits);
  if (_boardSprite) _boardSprite->SetActive(false);
  if (DisablePanel) DisablePanel->SetActive(false);
  // Being enabled stands for placement not yet finished. The component disables itself at the end
  // of the work, so a second call stops here.
  if (!finishing) return;
  try {
    runtime().Module<engine::AudioSystem>().SetPaused(false);
    if (m_battleController) m_battleController->placedTime = runtime().monotonic().Seconds();
    Play(SoundType::RoundBeggin);
    Play(SoundType::BackgoundMusicOnPlay);
    if (m_battleSystem) {
      // Without settings the default value of a fresh settings object is used.
      const float moveTime = m_gameSettings ? m_gameSettings->NetworkMoveTime : GameSettingsSystem().NetworkMoveTime;
      m_battleSystem->PlayerMoveTimerStart(false, moveTime);
      // From here on Update returns at its first line, which ends the countdown and the pointer
      // work.
      m_battleSystem->SetPlayerReady(true);
      if (LocalGame()) {
        // Against the computer the player always moves first.
        m_battleSystem->SwitchToPlayerMove(true);
        m_battleSystem->SetPlayerState(BattleStates::PlayerTurn);
      }
    }
    SetToAllShipsCorrectStartZ();
    // This comes last, so a failure above leaves the component enabled and a later call goes
    // through the whole work again.
    SetEnabled(false);
  } catch (const std::exception& e) {
    runtime().log().Error(std::string("ShipPlacer.FinishWork failed: ") + e.what());
    // The error is logged and then passed on to the caller.
    throw;
  }
}
