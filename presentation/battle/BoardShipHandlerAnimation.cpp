// The shot outcome visuals.
#include "presentation/battle/BoardShipHandlerAnimation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleControllerUtils.h"
#include "battle/IBoardDataKeeper.h"
#include "battle/StateController.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/routines/Wait.h"
#include "presentation/battle/SimpleEyes.h"
#include "presentation/effects/AnimationConsts.h"
#include "presentation/effects/AnimationUtils.h"
#include "presentation/effects/MeshAnimation.h"
#include "presentation/effects/ShotFire.h"
#include "presentation/effects/SpriteAnimation.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipPlacementUtils.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"

namespace {

// Carries shot outcomes from the battle rules to the boards. ExplodeCell launches a projectile
// whose callback ends in HitArrival or MissArrival; the two sinking methods walk over a ship's
// cells, mark them, and use ShowArround for the ring. Cell state ties these paths together,
// because the ring takes only cells that are still EMPTY. Setup must run first to give any of this
// an effect, though each collaborator is checked for null and its part is skipped. Steps that run
// later hold handles, since views and ships can be gone by then.
ShipController* ControllerOf(Ship* ship) {
  return ship && ship->shipKeeper ? ship->shipKeeper->shipController : nullptr;
}

}  // namespace

void BoardShipHandlerAnimation::Setup(com::Graphics::Animations::ShotFire* shotFire,
                                      StateSystem::StateController* stateController, SimpleEyes* simpleEyes,
                                      GameSettingsSystem* gameSettings, BattleSystemNotofier* enemyNotifier,
                                      BoardSystem* enemyBoard, ShipPlaceSystemNotofier* shipNotifier,
                                      BattleSystemNotofier* playerNotifier, IBoardDataKeeper* data) {
  _fireControllerAnimation = shotFire;
  _stateController = stateController;
  _simpleEyes = simpleEyes;
  _gameSettings = gameSettings;
  _enemyNotifier = enemyNotifier;
  _enemyBoard = enemyBoard;
  _shipNotifier = shipNotifier;
  _playerNotifier = playerNotifier;
  _data = data;
}

// Any state other than PlayerTurn counts as from the right, not just an enemy turn. Without a
// state controller the answer is false.
bool BoardShipHandlerAnimation::FromRight() const {
  return _stateController && _stateController->State() != BattleStates::PlayerTurn;
}

void BoardShipHandlerAnimation::PlaySound(SoundType type, float volume) {
  if (playSound) {
    playSound(type, volume);
    return;
  }
  if (MusicManager::Instance) MusicManager::Instance->PlaySoundWithVolume(type, volume, 0);
}

// The two results change the cell at different times: HIT is set here, before the launch, while
// MISS is set by MissArrival when the projectile lands. Any result other than HIT flies as a miss.
void BoardShipHandlerAnimation::ExplodeCell(CellKeeper* ck, SHOOT_RESULT result, const ExplodeOptions& options) {
  if (!ck || !ck->m_cell) return;
  const bool isHit = result == SHOOT_RESULT::HIT;
  if (isHit) {
    ck->m_cell->setState(CELL_STATE::HIT);
    Ship* ship = ck->m_cell->ship;
    // The state above is still set for a sunk ship, but no projectile follows.
    // ShowMyShipSinkingAnimation relies on this order and sets Sunk only after its cells have been
    // fired at.
    if (ship && ship->shipKeeper && ship->shipKeeper->Sunk) return;
  }
  if (!_fireControllerAnimation) return;
  // Only what the arrival steps need is copied; hideBoomMesh and isOnEnemyBoard matter to the
  // launch alone.
  const ArrivalContext context{options.isBomb, options.withPartcile, options.isSkink, options.showPow};
  // The callback runs when the projectile arrives, so it must not keep raw pointers to this
  // component or to the cell view. If either is gone, the arrival is dropped.
  engine::Handle<BoardShipHandlerAnimation> self(this);
  engine::Handle<CellKeeper> cell(ck);
  _fireControllerAnimation->Fire(ck, isHit, FromRight(), options.isOnEnemyBoard, &ck->transform(), options.isBomb,
                                 options.hideBoomMesh, !options.hideBoomMesh, options.showPow,
                                 [self, cell, context, isHit](MeshAnimation* p) {
                                   if (!self || !cell) return;
                                   if (isHit)
                                     self->HitArrival(cell.get(), context, p);
                                   else
                                     self->MissArrival(cell.get(), context, p);
                                 });
}

// Takes one of two ways. With a projectile and a shown ship, the projectile is attached to the
// ship and the method returns; otherwise only the cell effects are left, and those need
// withPartcile.
void BoardShipHandlerAnimation::HitArrival(CellKeeper* ck, const ArrivalContext& context, MeshAnimation* p) {
  if (!ck) return;
  // A hidden enemy ship is water to the player until its reveal.
  Ship* ship = ShownShip(ck->m_cell);
  ShipController* controller = ControllerOf(ship);
  if (p && ship && ship->shipKeeper) {
    ShipKeeper* keeper = ship->shipKeeper;
    keeper->AddObejctsOnSinkDisable(&p->gameObject());
    p->transform().SetPosition(ck->transform().position() + engine::Vec3{0, 0.1f, 0});
    if (!context.isBomb && controller) controller->PlayShipAnimation(ShipController::ShipState::Hit);
    MoveEyes(ship, p);
    if (!controller || !controller->GetFace()) return;
    // Measured after the projectile has been put on the cell and after MoveEyes, so it is the
    // distance from the face to the final resting place.
    engine::Vec3 offset = p->transform().position() - controller->GetFace()->position();
    if (keeper->VariantNumber() == 1) offset.y = 0;
    float scale = ck->transform().lossyScale().x;
    // Small boards squeeze the body more than the cells: stretch the offset back.
    if (scale < 0.9f) {
      // At a cell scale of 0.7 the factor is 1.3, so an x offset of 0.5 becomes 0.65. From 0.9
      // upwards the offset is used as it is.
      offset.x *= 2 - scale;
      offset.y *= 2 - scale;
    }
    if (auto* frames = p->gameObject().GetComponent<SpriteAnimation>()) {
      frames->MoveAlongTheBone(controller->GetBody(), &keeper->transform(), offset);
      frames->SetFromRandomSprites();
    }
    return;
  }
  if (!context.withPartcile) return;
  AnimationUtils::AnimateCell(ck, 0.3f, 0.6f, 2);
  ck->BlowConfitieOnHit(ck->transform().lossyScale(), 1.1f);
  // The eyes are kept for a plain hit: a sinking shot and both the centre and side cells of a
  // weapon go without them.
  if (!context.isSkink && !context.isBomb && !context.showPow && _simpleEyes && p)
    _simpleEyes->Play(ck->transform().position() + engine::Vec3{0, 0, -2}, &p->transform(), 0.5f);
}

void BoardShipHandlerAnimation::MissArrival(CellKeeper* ck, const ArrivalContext& /*context*/, MeshAnimation* p) {
  if (!ck) return;
  AnimationUtils::AnimateCell(ck, 0.3f, 0.3f, 1);
  // Without a projectile the miss ends with the pulse: the cell is not broken and its state stays
  // as it was.
  if (!p) return;
  ck->Break();
  if (ck->m_cell) ck->m_cell->setState(CELL_STATE::MISS);
  ck->SetVisualEffect(CellVisualEffect::MISS);
  if (!ck->m_cell) return;
  // A ship can touch this cell through several border cells, so each is listed once. Otherwise one
  // long ship could pass for three neighbours below.
  std::vector<Ship*> neighbours;
  for (Cell* border : ck->m_cell->BorderCell)
    if (Ship* ship = ShownShip(border);
        ship && std::find(neighbours.begin(), neighbours.end(), ship) == neighbours.end())
      neighbours.push_back(ship);
  if (neighbours.empty()) {
    bool playerTurn = _stateController && _stateController->State() == BattleStates::PlayerTurn;
    PlaySound(playerTurn ? SoundType::ShakeCookies : SoundType::EnemyShakeCookies, 0.5f);
    return;
  }
  // Two neighbouring ships each play Miss; with three or more, each plays All instead.
  auto reaction = neighbours.size() >= 3 ? ShipController::ShipState::All : ShipController::ShipState::Miss;
  for (Ship* ship : neighbours)
    if (ShipController* controller = ControllerOf(ship)) controller->PlayShipAnimation(reaction);
}

void BoardShipHandlerAnimation::MoveEyes(Ship* ship, MeshAnimation* bullet) {
  ShipController* controller = ControllerOf(ship);
  if (!controller || !bullet || !controller->GetFace()) return;
  engine::Vec3 a = bullet->transform().position();
  engine::Vec3 b = controller->GetFace()->position();
  // Depth is left out, so only the distance on the board counts. A gap of (0.3, 0.4) gives 0.5 and
  // moves the face; (0.6, 0.8) gives 1.0 and leaves it.
  float d = std::hypot(a.x - b.x, a.y - b.y);
  // Only a projectile that lands on the face (or a face far off the board) moves it.
  if (!(d < 0.8f || d > 100.f)) return;
  bool everyCellHit = false;
  engine::Vec3 pos = ShipPlacementUtils::GetBestPostionForEyes(*ship, runtime().random(), everyCellHit);
  engine::Renderer* renderer = bullet->VisibleRenderer();
  // With every cell hit there is no spot to move the face to, so it stays and the projectile's
  // renderer is switched off instead.
  if (everyCellHit) {
    if (renderer) renderer->SetEnabled(false);
    return;
  }
  controller->MoveFace(pos, ship->shipKeeper->VariantNumber(), renderer);
}

void BoardShipHandlerAnimation::IShowArround(Cell* bordedCell, float del) {
  StartCoroutine(ShowArround(bordedCell, del), "IShowArround");
}

engine::Routine BoardShipHandlerAnimation::ShowArround(Cell* bordedCell, float del) {
  if (!bordedCell) co_return;
  // Must come before the wait. Callers pick only EMPTY border cells, so a cell that borders two
  // cells of the same ship is scheduled once and not twice.
  bordedCell->setState(CELL_STATE::MISS);
  engine::Handle<CellKeeper> view(bordedCell->cellKeeper);
  co_await engine::Wait::Seconds(del);
  // AROUND_SINKED breaks the tile as well.
  if (CellKeeper* ck = view.get()) ck->SetVisualEffect(CellVisualEffect::AROUND_SINKED);
}

void BoardShipHandlerAnimation::IShowEnemyShip(CellKeeper* uc, bool isBomb) {
  StartCoroutine(ShowEnemyShip(uc, isBomb), "IShowEnemyShip");
}

engine::Routine BoardShipHandlerAnimation::ShowEnemyShip(CellKeeper* uc, bool isBomb) {
  engine::Handle<CellKeeper> view(uc);
  if (isBomb) co_await engine::Wait::Seconds(1);
  // The ship is looked up after the weapon's delay, so a view that disappeared in the meantime
  // ends the routine quietly.
  CellKeeper* ck = view.get();
  Ship* ship = ck && ck->m_cell ? ck->m_cell->ship : nullptr;
  if (!ship || !ship->shipKeeper) co_return;
  engine::Handle<ShipKeeper> keeper(ship->shipKeeper);
  keeper->BlowConfitie();
  co_await engine::Wait::Seconds(0.3);
  if (!keeper) co_return;
  engine::Transform& t = keeper->transform();
  engine::Vec3 p = t.position();
  // The same depth that ShowEnemyShipSinkedAnimation gives the ship, set again once the confetti
  // pause is over.
  p.z = -3;
  t.SetPosition(p);
  if (keeper->shipController) keeper->shipController->PlayShipAnimation(ShipController::ShipState::Miss);
}

// The notifier is told first, even when the keeper has no ship shape; the id list is then empty
// and the start cell 0. The visuals and the loss check need a shape with cells.
void BoardShipHandlerAnimation::ShowMyShipSinkingAnimation(ShipKeeper* ship, int type, int hitcell) {
  if (!ship) return;
  Ship* shape = ship->ship();
  std::vector<int> ids;
  int startCellId = 0;
  if (shape) BattleControllerUtils::ShipCells(*shape, ids, startCellId);
  if (_playerNotifier)
    _playerNotifier->PlayerShipSinked(hitcell, ids, ship->ShipType, ship->VariantNumber(), startCellId, type);
  if (!shape || shape->Cells().empty()) return;

  std::vector<Cell*> cells;
  // The ship's own cells are translated to board cells, and those without a counterpart are left
  // out.
  for (Cell* c : shape->Cells())
    if (Cell* b = BattleControllerUtils::BoardCellOf(c)) cells.push_back(b);
  for (Cell* cell : cells) {
    CellKeeper* ck = cell->cellKeeper;
    if (!ck) continue;
    ck->RemoveAllInsideBullets();
    // With type 0, hitcell 12 and a ship on 11, 12 and 13, cell 12 gets the showPow shot and the
    // other two fly as side cells. With any other type all three are side cells.
    if (type == 0 && cell->Id() == hitcell)
      ExplodeCell(ck, SHOOT_RESULT::HIT, {.showPow = true});
    else
      ExplodeCell(ck, SHOOT_RESULT::HIT, {.isBomb = true, .hideBoomMesh = true});
    // The ship's own cells are no part of its ring, even those not exploded yet.
    for (Cell* border : cell->BorderCell)
      if (border && border->state() == CELL_STATE::EMPTY &&
          std::find(cells.begin(), cells.end(), border) == cells.end())
        IShowArround(border, 3.5f);
  }
  // The old value is read before it is overwritten, because it tells a first sinking from a
  // repeated one.
  const bool wasSunk = ship->Sunk;
  ship->Sunk = true;
  ship->SinkAnimation(Common::AnimationConsts::ShipSinkAnimation);
  // The battle is lost once: by the sinking that takes the last ship afloat, not again when a
  // later cell of the same shot, or a later shot, sinks a sunk ship once more.
  if (wasSunk || !_shipNotifier) return;
  std::vector<ShipKeeper*> all = _shipNotifier->GetAllShips();
  // The empty check is needed since all_of is true for an empty list, which would report a loss
  // with no fleet. A null entry counts as still afloat.
  if (!all.empty() && std::all_of(all.begin(), all.end(), [](ShipKeeper* k) { return k && k->Sunk; })) NoMoreShips();
}

void BoardShipHandlerAnimation::NoMoreShips() {
  if (_playerNotifier) _playerNotifier->PlayerLoose();
}

// Bookkeeping comes before the picture: the hidden list, the record and the opponent's loss are
// settled before the anchor is looked up, so an unknown cell costs only the visuals. A ship that
// is not in the hidden list changes no list and raises no loss.
void BoardShipHandlerAnimation::ShowEnemyShipSinkedAnimation(SinkedShip ship, engine::Transform* parent,
                                                             bool /*withSound*/) {
  if (!_data) return;
  std::vector<ShipKeeper*>& hidden = _data->EnemyShips();
  // Against the computer its ships stand on its board; a remote opponent's ship objects stand
  // nowhere until they are revealed, so any of the right size will do.
  const bool localGame = _gameSettings && _gameSettings->LocalGame();
  auto found = std::find_if(hidden.begin(), hidden.end(), [&](ShipKeeper* k) {
    if (!k || k->ShipType != ship.shipType) return false;
    if (!localGame) return true;
    Cell* anchor = k->ship() ? BattleControllerUtils::BoardCellOf(k->ship()->startCell()) : nullptr;
    return anchor && anchor->Id() == ship.startCellId;
  });
  if (found == hidden.end()) {
    runtime().log().Warning("Not found ship " + std::to_string(ship.shipType) + " at " +
                            std::to_string(ship.startCellId));
    return;
  }
  // Copied out of the list first, because the erase below invalidates the iterator. The list is a
  // reference into the data keeper, so the ship leaves the shared data too.
  ShipKeeper* keeper = *found;
  keeper->SetShown(true);
  hidden.erase(found);

  const bool lost = _data->IsLost();
  if (!lost) {
    std::vector<ShipData>& records = _data->Opponents();
    auto record = std::find_if(records.begin(), records.end(), [&](const ShipData& r) {
      return r.shiptype == ship.shipType && r.startCellId == ship.startCellId;
    });
    if (record != records.end()) records.erase(record);
  }
  // After the player's loss the battle has ended: revealing the rest must not end it again.
  if (hidden.empty() && !lost && _enemyNotifier) _enemyNotifier->PlayerLoose();

  // Set before the placement below, so that the ship is laid in the record's orientation.
  keeper->SetVariantNumber(ship.shipVariant);
  keeper->transform().SetParent(parent);

  Cell* anchor = _enemyBoard ? _enemyBoard->FindCell(ship.startCellId) : nullptr;
  if (!anchor) {
    runtime().log().Warning("Not found cell " + std::to_string(ship.startCellId) + " to reveal a ship at");
    return;
  }
  std::vector<Cell*> covered;
  // Against the computer the ship already claims these cells, so the rule refuses it; the cells
  // under it are reported either way.
  if (ShipPlacementRules::TryPlace(anchor, keeper, &covered, false)) ShipPlacementRules::ShipTakePlace(keeper, true);
  bool first = true;
  for (Cell* under : covered) {
    CellKeeper* view = under ? under->cellKeeper : nullptr;
    if (!view) continue;
    view->RemoveAllInsideBullets();
    Cell* cell = view->m_cell;
    if (!cell) continue;
    view->SetDelayedCrackActive();
    cell->setState(CELL_STATE::HIT);
    // Covered cells later in the loop may still be EMPTY here, so the covered list has to keep
    // them out of the ring.
    for (Cell* border : cell->BorderCell)
      if (border && border->state() == CELL_STATE::EMPTY &&
          std::find(covered.begin(), covered.end(), border) == covered.end())
        IShowArround(border, 1.f);
    if (!cell->ship || !cell->ship->shipKeeper) continue;
    engine::Transform& t = cell->ship->shipKeeper->transform();
    engine::Vec3 p = t.position();
    p.z = -3;
    t.SetPosition(p);
    // The flag is cleared only by a cell that has both a view and a ship, so the reveal starts
    // once per ship even if earlier cells were skipped.
    if (!first) continue;
    first = false;
    // Only a one-cell ship gets this extra explosion: bulletType 2 fires it, 0 or 4 does not.
    const bool oneCell = keeper->ship() && keeper->ship()->Cells().size() == 1;
    if (oneCell && ship.shipType == 1 && ship.bulletType >= 1 && ship.bulletType <= 3)
      ExplodeCell(view, SHOOT_RESULT::HIT, {.isBomb = true, .isSkink = true});
    // Any bulletType but 0 makes ShowEnemyShip wait 1 s before it begins.
    IShowEnemyShip(view, ship.bulletType != 0);
  }
}
