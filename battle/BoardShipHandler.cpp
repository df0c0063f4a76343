// The shot dispatch of the player's side.
#include "battle/BoardShipHandler.h"

#include <algorithm>

#include "battle/BattleControllerUtils.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/weapons/BombingController.h"
#include "battle/weapons/RadarController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "presentation/battle/BoardShipHandlerAnimation.h"

namespace {

Cell* CellOf(const BoardSystem* board, int cellId) { return board ? board->FindCell(cellId) : nullptr; }

// The board cell at a position, or null off the board.
const Cell* CellAt(const BoardSystem& board, IntVector2 p) {
  // The lookup goes by the position's hash code, so a place off the board could find some other
  // cell; comparing the position rules that out.
  const Cell* c = board.FindCell(p.GetHashCode());
  return c && c->position == p ? c : nullptr;
}

}  // namespace

// Can run again when collaborators change: references, resolution and subscriptions are renewed,
// while the fleet records and the closed flag stay as they are.
void BoardShipHandler::SetUp(const Context& context) {
  _playerNotifier = context.playerNotifier;
  _enemyNotifier = context.enemyNotifier;
  _playerBoard = context.playerBoard;
  _enemyBoard = context.enemyBoard;
  _playerShips = context.playerShips;
  _enemyShips = context.enemyShips;
  _stateController = context.stateController;
  _shipNotifier = context.shipNotifier;
  _fireControllerAnimation = context.shotFire;
  _gameSettings = context.gameSettings;
  _simpleEyes = context.simpleEyes;
  _radarController = context.radarController;
  _bombingController = context.bombingController;

  if (!_anim) _anim = gameObject().AddComponent<BoardShipHandlerAnimation>();
  _anim->Setup(_fireControllerAnimation, _stateController, _simpleEyes, _gameSettings, _enemyNotifier, _enemyBoard,
               _shipNotifier, _playerNotifier, this);
  // The resolution gets the address of `_opponents` and a getter for `_myShips`, so both lists
  // must stay members of this object and be changed in place.
  _utils = std::make_unique<BoardShipHandlerUtils>(_enemyBoard, &_opponents, _playerBoard,
                                                   [this]() -> std::vector<ShipData>* { return &_myShips; });

  // Dropping the old subscriptions first keeps a repeated SetUp from dispatching each shot twice.
  _subscriptions.clear();
  if (!_playerNotifier) return;
  BattleSystemNotofier* playerNotifier = _playerNotifier;
  _subscriptions.push_back(playerNotifier->OnPlayerShoot.Subscribe([this](int c, int t) { OnPlayerShoot(c, t); }));
  _subscriptions.push_back(playerNotifier->OnEnemyShoot.Subscribe([this](int c, int t) { OnEnemyShoot(c, t); }));
  _subscriptions.push_back(playerNotifier->OnLoose.Subscribe([this] { OnLoose(); }));
}

// The handlers capture `this`, so they must end with the component.
void BoardShipHandler::OnDestroy() { _subscriptions.clear(); }

// Loads the templates on first need. Null after a failed load, which makes CheckEnemyRecord refuse
// the record for want of a shape.
const ShipTemplateTable* BoardShipHandler::Shapes() const {
  ShipTemplates& templates = runtime().Module<ShipTemplates>();
  if (!templates.loaded() && !templates.Load()) return nullptr;
  return &templates.table();
}

// Returns the reason for refusal, or an empty string for a good record. The order matters: the
// size and orientation ranges are settled before they serve as a lookup key and an index, and the
// ids are known to be on the board before their neighbours are read.
std::string BoardShipHandler::CheckEnemyRecord(const ShipData& data, const BoardSystem* board,
                                               const ShipTemplateTable* shapes, const std::vector<ShipData>& held) {
  const std::string size = std::to_string(data.shiptype);
  if (!board || board->Board().empty()) return "no opponent board";
  if (data.shiptype < 1 || data.shiptype > 4) return "size " + size + " outside 1..4";
  if (data.shipvariant != 0 && data.shipvariant != 1)
    return "orientation " + std::to_string(data.shipvariant) + " is neither 0 nor 1";
  if (data.cells.size() != static_cast<std::size_t>(data.shiptype))
    return std::to_string(data.cells.size()) + " cells for a ship of size " + size;
  const Cell* anchor = board->FindCell(data.startCellId);
  if (!anchor) return "anchor " + std::to_string(data.startCellId) + " is not on the board";
  // The touch test further down dereferences FindCell for these same ids and relies on this loop.
  for (int id : data.cells)
    if (!board->FindCell(id)) return "cell " + std::to_string(id) + " is not on the board";

  const ShipSizeTemplate* shape = shapes ? shapes->FindSize(data.shiptype) : nullptr;
  if (!shape || shape->variants.size() <= static_cast<std::size_t>(data.shipvariant))
    return "no ship shape of size " + size;
  // The shape laid with its anchor on the record's anchor, as placement lays it: a shape place
  // (column, row from the bottom) lands at the anchor cell plus its offset from the shape's anchor.
  const ShipShapeTemplate& variant = shape->variants[static_cast<std::size_t>(data.shipvariant)];
  // The tallest column sets the height, since column data runs from the top down while board rows
  // count from the bottom. With 3 rows, k = 0 is row 2 and k = 2 is row 0.
  std::size_t rows = 0;
  for (const Column& c : variant.columns) rows = std::max(rows, c.columnData.size());
  std::vector<int> expected;
  for (std::size_t i = 0; i < variant.columns.size(); ++i) {
    const auto& column = variant.columns[i].columnData;
    for (std::size_t k = 0; k < column.size(); ++k) {
      if (column[k] == 0) continue;
      const int row = static_cast<int>(rows - 1 - k);
      // For example, a shape anchor of (0, 0) laid on board anchor (5, 4) puts column 0, row 2 at
      // (5, 6).
      const IntVector2 at(anchor->position.x + static_cast<int>(i) - variant.anchor.x,
                          anchor->position.y + row - variant.anchor.y);
      const Cell* c = CellAt(*board, at);
      if (!c) return "the ship does not fit on the board at anchor " + std::to_string(data.startCellId);
      expected.push_back(c->Id());
    }
  }
  // Sorted copies are compared, so the sender may list the cells in whatever order. A repeated id
  // fails, because the expected ids belong to different places.
  std::vector<int> got = data.cells;
  std::sort(expected.begin(), expected.end());
  std::sort(got.begin(), got.end());
  if (got != expected)
    return "cells are not the " + std::string(data.shipvariant == 0 ? "vertical" : "horizontal") + " ship of size " +
           size + " at anchor " + std::to_string(data.startCellId);

  for (const ShipData& other : held)
    for (int id : data.cells)
      if (other.IsColliding(id))
        return "cell " + std::to_string(id) + " already belongs to the ship at " + std::to_string(other.startCellId);
  // Ships never touch, not even at a corner: the ring revealed round a sunk ship would otherwise
  // mark the cells of its neighbour as misses.
  for (int id : data.cells)
    for (const Cell* n : board->FindCell(id)->BorderCell) {
      if (!n) continue;
      for (const ShipData& other : held)
        if (other.IsColliding(n->Id()))
          return "cell " + std::to_string(id) + " touches the ship at " + std::to_string(other.startCellId);
    }
  return {};
}

// Each record is checked against those already held, so a ship sent twice is refused the second
// time as overlapping itself.
bool BoardShipHandler::AppendEnemyShips(const ShipData& data) {
  if (_fleetClosed) {
    runtime().log().Warning("Fleet message after the first shot dropped: ship " + std::to_string(data.shiptype) +
                            " at " + std::to_string(data.startCellId));
    return false;
  }
  const std::string why = CheckEnemyRecord(data, _enemyBoard, Shapes(), _opponents);
  if (!why.empty()) {
    runtime().log().Warning("Dropped opponent fleet record at " + std::to_string(data.startCellId) + ": " + why);
    return false;
  }
  ShipData record = data;
  // Hit marks in the message are not taken over: each cell starts unhit, with one flag per cell.
  record.sinkedCells.assign(record.cells.size(), false);
  _opponents.push_back(std::move(record));
  return true;
}

// Null leaves the opponent's records alone and only rebuilds the player's own list from the shapes
// standing on the board.
void BoardShipHandler::UpdateEnemyData(const std::vector<ShipData>* data) {
  // Assigned into, never replaced: the resolution holds this list object.
  if (data) _opponents = *data;
  _myShips = std::vector<ShipData>();
  if (!_playerBoard) return;
  std::vector<const Ship*> seen;
  for (Cell* c : _playerBoard->Board()) {
    const Ship* shape = c ? c->ship : nullptr;
    // A shape is found once for each cell it covers, but must give one record only.
    if (!shape || std::find(seen.begin(), seen.end(), shape) != seen.end()) continue;
    seen.push_back(shape);
    ShipData record;
    if (!BattleControllerUtils::ShipCells(*shape, record.cells, record.startCellId)) continue;
    // A shape without a keeper takes its size from its cell count and counts as vertical,
    // orientation 0.
    record.shiptype = shape->shipKeeper ? shape->shipKeeper->ShipType : static_cast<int>(record.cells.size());
    record.shipvariant = shape->shipKeeper ? shape->shipKeeper->VariantNumber() : 0;
    record.sinkedCells.assign(record.cells.size(), false);
    _myShips.push_back(std::move(record));
  }
}

// Gives the size of the ship on the cell, or 0 when no record covers it; accepted records have
// sizes 1 to 4, so 0 is unambiguous.
int BoardShipHandler::GetEnemyShipHitType(int cellId) const {
  for (const ShipData& r : _opponents)
    if (r.IsColliding(cellId)) return r.shiptype;
  return 0;
}

// Without a bombing controller the direction is 0. The range is checked here because the value
// goes on to the resolution as a direction index.
bool BoardShipHandler::BombingAngle(int& angle) const {
  angle = _bombingController ? _bombingController->angleIndex : 0;
  if (angle >= 0 && angle < Cell::kBombingDirections) return true;
  runtime().log().Warning("Dropped bombing run: direction " + std::to_string(angle) + " is not one of 0..3");
  return false;
}

// False means the shot was dropped before a cell was resolved, which only a bombing run with a bad
// direction can cause. The callback carries both the resolved cell and the aimed one, so
// AnswerCell can tell the centre from the side cells.
bool BoardShipHandler::ResolvePatternShot(int cellid, int type, bool own) {
  int angle = 0;  // read for the bombing run only
  if (type == BombConsts::Bombing && !BombingAngle(angle)) return false;
  _utils->HitOnCell(
      cellid, type, own,
      [this, cellid, type, own](bool isHit, const SinkedShip& ship, int id) {
        AnswerCell(own, isHit, ship, id, cellid, type);
      },
      angle);
  return true;
}

void BoardShipHandler::OnPlayerShoot(int cellid, int type) { Dispatch(cellid, type, true); }

void BoardShipHandler::OnEnemyShoot(int cellid, int type) { Dispatch(cellid, type, false); }

// Common path for both sides: `own` is true for the player's shot at the opponent's board and
// false for a shot at the player's board.
void BoardShipHandler::Dispatch(int cellid, int type, bool own) {
  // Set before anything can return, so even a shot of unknown type or one that is later dropped
  // ends the acceptance of fleet records in AppendEnemyShips.
  _fleetClosed = true;
  if (!_utils) return;
  switch (type) {
    case BombConsts::NonBomb:
    case BombConsts::Bomb1:
    case BombConsts::Bomb2:
    case BombConsts::Bomb3:
    case BombConsts::HorizontalBomb:
    case BombConsts::VerticalBomb:
      // The result can be ignored: none of these types reads a direction, so none is refused.
      ResolvePatternShot(cellid, type, own);
      return;
    case BombConsts::Radar:
      if (own)
        ShowOwnRadar(cellid);
      else
        ShowEnemyRadar(cellid);
      return;
    case BombConsts::Bombing:
      // A dropped run returns before the button is used up or the opponent's run is shown.
      if (!ResolvePatternShot(cellid, type, own)) return;
      if (own) {
        if (_bombingController) _bombingController->ConsumeBombingButton();
      } else if (Cell* aimed = CellOf(_playerBoard, cellid); aimed && _bombingController) {
        _bombingController->ShowEnemyBombing(aimed);
      }
      runtime().log().Log("shoot bombing");
      return;
    default:
      return;
  }
}

// A radar only shows: it resolves no cell and raises no shot result. The cells with ships come
// from the fleet records held in `_opponents`.
void BoardShipHandler::ShowOwnRadar(int cellid) {
  if (!_enemyBoard) return;
  std::vector<Cell*> pattern = BoardShipHandlerUtils::GetHitCells(cellid, BombConsts::Radar, *_enemyBoard, 0);
  // The first cell of the pattern is taken as the aimed one, and an empty pattern as an aim off
  // the board.
  CellKeeper* aimed = pattern.empty() ? nullptr : pattern.front()->cellKeeper;
  if (!aimed) {
    runtime().log().Warning("Dropped radar: cell " + std::to_string(cellid) + " is not on the board");
    return;
  }
  std::vector<CellKeeper*> withShips;
  for (Cell* c : pattern) {
    CellKeeper* view = c->cellKeeper;
    // Cells that are no longer EMPTY are left out, so the radar points only at ship cells not yet
    // uncovered.
    if (!view || !view->m_cell || view->m_cell->state() != CELL_STATE::EMPTY) continue;
    const int id = view->m_cell->Id();
    if (std::any_of(_opponents.begin(), _opponents.end(), [id](const ShipData& r) { return r.IsColliding(id); }))
      withShips.push_back(view);
  }
  if (_radarController) _radarController->ShowRadar(aimed, withShips);
}

// Only the aimed view is passed on; which of the player's ships the radar found is not worked out
// here.
void BoardShipHandler::ShowEnemyRadar(int cellid) {
  Cell* aimedCell = CellOf(_playerBoard, cellid);
  CellKeeper* aimed = aimedCell ? aimedCell->cellKeeper : nullptr;
  if (!aimed) {
    runtime().log().Warning("Dropped opponent radar: cell " + std::to_string(cellid) + " is not on the board");
    return;
  }
  if (_radarController) _radarController->ShowEnemyRadar(aimed);
}

// Runs for each resolved cell of a shot and ends in one of four ways: miss, hit, opponent's ship
// sunk or player's ship sunk. `own` picks both the board that is animated and the side whose
// result is raised.
void BoardShipHandler::AnswerCell(bool own, bool isHit, const SinkedShip& ship, int cellId, int aimedId, int type) {
  // The aimed cell of a weapon bursts big; its side cells, and every miss, show no reaction of
  // their own.
  const bool side = cellId != aimedId;
  // With Bomb2 aimed at 515, cell 515 has side false and pow true, and the other cells have side
  // true and pow false. A plain shot at 515 has both false.
  const bool pow = !side && type != BombConsts::NonBomb;
  Cell* cell = CellOf(own ? _enemyBoard : _playerBoard, cellId);
  CellKeeper* view = cell ? cell->cellKeeper : nullptr;
  BoardShipHandlerAnimation* anim = _anim.get();
  const auto answer = [&](SHOOT_RESULT result) {
    if (!_playerNotifier) return;
    if (own)
      _playerNotifier->PlayerShootResult(cellId, result, type);
    else
      _playerNotifier->EnemyShootResult(cellId, result, type);
  };
  if (!isHit) {
    if (anim) anim->ExplodeCell(view, SHOOT_RESULT::MISS, {.isBomb = true, .hideBoomMesh = side, .showPow = pow});
    answer(SHOOT_RESULT::MISS);
    return;
  }
  if (!ship.IsSinked) {
    if (anim)
      anim->ExplodeCell(
          view, SHOOT_RESULT::HIT,
          {.isOnEnemyBoard = own, .isBomb = side, .withPartcile = own, .hideBoomMesh = side, .showPow = pow});
    answer(SHOOT_RESULT::HIT);
    return;
  }
  // The sinking cell raises no PlayerShootResult; SinkEnemyShip reports the whole ship through
  // EnemyShipSinked instead.
  if (own) {
    if (anim)
      anim->ExplodeCell(view, SHOOT_RESULT::HIT,
                        {.isOnEnemyBoard = true,
                         .isBomb = side,
                         .withPartcile = true,
                         .isSkink = true,
                         .hideBoomMesh = side,
                         .showPow = !side});
    SinkEnemyShip(ship, aimedId, type);
    return;
  }
  // The keeper is read from the ship on the board cell and is null when there is none. Unlike an
  // opponent's sinking, this one is still answered as an ordinary HIT.
  MyShipSinked(cellId, cell && cell->ship ? cell->ship->shipKeeper : nullptr, side ? type : 0);
  answer(SHOOT_RESULT::HIT);
}

void BoardShipHandler::SinkEnemyShip(const SinkedShip& ship, int aimedId, int type) {
  // A ship is sunk once, though a weapon may reach several of its cells.
  if (std::find(_singedShips.begin(), _singedShips.end(), ship.startCellId) != _singedShips.end()) return;
  // The start cell identifies the ship. A weapon that reaches two cells of one ship may report it
  // sunk twice, and the second report ends at the test above, without another reveal or event.
  _singedShips.push_back(ship.startCellId);
  // The event goes out at once and only the reveal waits. The ship is captured by value, because
  // the caller's reference need not last through the delay.
  Invoke("RevealEnemyShip", kRevealDelay, [this, ship] { RevealEnemyShip(ship); });
  if (_playerNotifier)
    _playerNotifier->EnemyShipSinked(aimedId, ship.cells, ship.shipType, ship.shipVariant, ship.startCellId, type);
}

void BoardShipHandler::MyShipSinked(int hitCell, ShipKeeper* ship, int type) {
  if (BoardShipHandlerAnimation* anim = _anim.get()) anim->ShowMyShipSinkingAnimation(ship, type, hitCell);
}

void BoardShipHandler::OnLoose() {
  // Further loss events are ignored, so the remaining fleet is scheduled for reveal once.
  if (_isLost) return;
  _isLost = true;
  Invoke("RevealRemainingShips", kLossRevealDelay, [this] { RevealRemainingShips(); });
}

void BoardShipHandler::RevealRemainingShips() {
  // A copy: the reveals leave the records alone once the player has lost, but a listener may not.
  const std::vector<ShipData> remaining = _opponents;
  // Each record is repacked as a SinkedShip so that the reveal used for sunk ships can also show
  // those that survived.
  for (const ShipData& r : remaining)
    RevealEnemyShip(SinkedShip{r.cells, r.shiptype, r.shipvariant, r.startCellId, 0, false});
}

void BoardShipHandler::RevealEnemyShip(const SinkedShip& ship) {
  if (BoardShipHandlerAnimation* anim = _anim.get())
    anim->ShowEnemyShipSinkedAnimation(ship, EnemyBoardObject(), false);
}

// The board's scene object is reached as the parent of the first cell's view. Null when the board,
// its first cell or that view is missing, or when the view has no parent.
engine::Transform* BoardShipHandler::EnemyBoardObject() const {
  if (!_enemyBoard || _enemyBoard->Board().empty()) return nullptr;
  Cell* first = _enemyBoard->Board().front();
  return first && first->cellKeeper ? first->cellKeeper->transform().parent() : nullptr;
}
