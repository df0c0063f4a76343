// The lesson of the first battle.
#include "battle/tutorial/Tutorial.h"

#include <utility>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/ICellView.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/placement/ShipPlacer.h"
#include "battle/tutorial/TutorialCursor.h"
#include "battle/weapons/SelectBombPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "shell/SettingsSystem.h"

namespace {
// Where the 3D hand stands against the lesson ship's anchor.
constexpr engine::Vec3 kHandOffset{0.7f, -0.15f, 0};
constexpr int kBoardSide = 10;

// Switches each collider under the shape, passing true so that those on inactive objects are
// included.
void SetShapeTouchable(Ship* shape, bool on) {
  if (!shape) return;
  for (engine::BoxCollider2D* c : shape->gameObject().GetComponentsInChildren<engine::BoxCollider2D>(true))
    c->SetEnabled(on);
}
}  // namespace

void Tutorial::StartTutorial(std::function<void()> onFinishTutorial, ::SettingsSystem* settingsSystem) {
  if (selectBombPanel) selectBombPanel->StartSelectBombTutorial();
  if (_skipTutorialButton) _skipTutorialButton->SetActive(true);
  SettingsSystem = settingsSystem;
  _onFinish = std::move(onFinishTutorial);
  // Set together with the finish action before the lesson starts: a lesson without a ship ends
  // through Finish, which does nothing while this flag is false.
  running_ = true;
  StartCoroutine(Lesson(), "Lesson");
}

void Tutorial::SkipTutorial() {
  // The coroutine stops first, so no later step can lock again what is released below.
  StopAllCoroutines();
  StopWaiting();
  if (_skipTutorialButton) _skipTutorialButton->SetActive(false);
  for (TutorialCursor* cursor : {_cursorIn3d, _cursorInUI}) {
    if (!cursor) continue;
    cursor->StopMoves(false);
    cursor->Show(false);
  }
  SetInteractable(_autoBtn, true);
  SetInteractable(_rotateBtn, true);
  if (_targetToDrag) SetLessonShipTouchable(true);
  // Whatever step the lesson was cut off at, the ships and both buttons end up usable.
  SetAllShipsTouchable(true);
  Finish();
}

// The finish action runs once, whichever way the lesson ends.
void Tutorial::Finish() {
  if (!running_) return;
  // Cleared before the action runs, so an action that calls SkipTutorial does not run it a second
  // time.
  running_ = false;
  if (auto done = std::move(_onFinish)) done();
}

// A coroutine that locks the controls not needed for the current step and polls once a frame for
// the player's action: first for the ship's cells on the board, then for _wasTrigger, once for
// each awaited button.
engine::Routine Tutorial::Lesson() {
  // 1. The lesson ship; without one there is nothing to teach.
  _targetToDrag = _shipPlacer ? _shipPlacer->GetShipForTutorial() : nullptr;
  if (!_targetToDrag) {
    SkipTutorial();
    co_return;
  }
  SetInteractable(_autoBtn, false);
  // Lock all, then free one; in the other order the lesson ship would be locked too if it is in
  // the list.
  SetAllShipsTouchable(false);
  SetLessonShipTouchable(true);
  co_await engine::Wait::Seconds(kFirstWait);

  // 2. The hand in the board's world slides from the ship towards the board, again and again.
  if (_cursorInUI) _cursorInUI->Show(false);
  if (_cursorIn3d) {
    _cursorIn3d->Show(true);
    engine::Transform& hand = _cursorIn3d->transform();
    const engine::Vec3 from = _targetToDrag->transform().position() + kHandOffset;
    hand.SetPosition(from);
    Cell* middle = BoardCell(kBoardSide / 2, kBoardSide / 2);
    // Only the side matters here: the middle cell tells whether the board lies left or right of
    // the ship. Without that cell the fallback point lies to the left.
    const float boardX = middle && middle->view ? middle->view->WorldPosition().x : from.x - kSlideLength;
    const float towardBoard = boardX < from.x ? -kSlideLength : kSlideLength;
    // The loop count of -1 never runs out, so this motion lasts until the cursor's moves are
    // stopped.
    engine::Tween::Move(runtime(), hand, from + engine::Vec3{towardBoard, 0, 0}, kSlideTime)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Restart);
  }
  KeepVertical();

  // 3. Until the ship lies on the board.
  for (;;) {
    // Repeated every frame, so a ship turned during the drag is turned back before the test below.
    KeepVertical();
    // One cell on the board is enough to pass this step; a ship hanging over the edge is dealt
    // with after the rotate press.
    if (_targetToDrag->OnBoard() && AnyCellOnBoard()) break;
    co_await engine::Wait::Frame();
  }

  // 4. Passed; the hand moves into the interface and points at the rotate button.
  if (SettingsSystem) SettingsSystem->TutorialPased();
  SetLessonShipTouchable(false);
  // Stays zero without a 3D hand or a main camera, and the interface hand then starts from the
  // screen origin.
  engine::Vec3 handOnScreen{};
  if (_cursorIn3d) {
    if (engine::Camera* camera = engine::Camera::main(runtime()))
      handOnScreen = camera->WorldToScreenPoint(_cursorIn3d->transform().position());
    _cursorIn3d->StopMoves(false);
    _cursorIn3d->Show(false);
  }
  if (_cursorInUI) {
    _cursorInUI->Show(true);
    _cursorInUI->transform().SetPosition({handOnScreen.x, handOnScreen.y, _cursorInUI->transform().position().z});
    if (_rotateBtn) PointUiHandAt(*_rotateBtn, {}, kToRotateTime);
  }
  WaitFor(_rotateBtn);

  // 5. The rotate press.
  while (!_wasTrigger) co_await engine::Wait::Frame();
  co_await engine::Wait::Seconds(kAfterRotate);

  // 6. A turned ship that left the board is brought back; then the automatic placement.
  SetLessonShipTouchable(false);
  SetAllShipsTouchable(false);
  if (!FullyOnBoard()) PullBackOntoBoard();
  // Must be cleared before the next wait, or the rotate press would count as the automatic
  // placement press.
  _wasTrigger = false;
  StopWaiting();
  SetInteractable(_rotateBtn, false);
  SetInteractable(_autoBtn, true);
  if (_cursorInUI) {
    _cursorInUI->StopMoves(true);
    if (_autoBtn) PointUiHandAt(*_autoBtn, {}, kToButtonTime);
  }
  WaitFor(_autoBtn);

  // 7. The automatic placement press.
  while (!_wasTrigger) co_await engine::Wait::Frame();
  // The ships stay locked through the pause after the press and are freed together at the end of
  // the lesson.
  SetAllShipsTouchable(false);
  StopWaiting();
  co_await engine::Wait::Seconds(kAfterAuto);

  // 8. The hand rests over the start button; the battle may begin.
  if (_cursorInUI) {
    _cursorInUI->StopMoves(true);
    if (_start) PointUiHandAt(*_start, {0, kAboveStart, 0}, kToButtonTime);
  }
  _wasTrigger = false;
  // The rotate button was only held back for the lesson.
  SetInteractable(_rotateBtn, true);
  SetLessonShipTouchable(true);
  SetAllShipsTouchable(true);
  if (_skipTutorialButton) _skipTutorialButton->SetActive(false);
  Finish();
}

// The hand must exist, so callers check _cursorInUI first. It keeps its own z and takes only x and
// y from the target.
void Tutorial::PointUiHandAt(engine::Transform& target, engine::Vec3 offset, float time) {
  engine::Transform& hand = _cursorInUI->transform();
  const engine::Vec3 to = target.position() + offset;
  engine::Tween::Move(runtime(), hand, {to.x, to.y, hand.position().z}, time).SetEase(engine::Ease::InOutSine);
  _cursorInUI->AnimationPress();
}

// Covers all variants of a ship and not just the current one, because a turn swaps in another
// shape with its own colliders.
void Tutorial::SetAllShipsTouchable(bool on) {
  if (!_shipPlacer) return;
  for (ShipKeeper* ship : _shipPlacer->GetAllShips())
    if (ship)
      for (Ship* shape : ship->shipAllVariants()) SetShapeTouchable(shape, on);
}

void Tutorial::SetLessonShipTouchable(bool on) {
  if (_targetToDrag) SetShapeTouchable(_targetToDrag->ship(), on);
}

void Tutorial::KeepVertical() {
  ShipKeeper* ship = _targetToDrag;
  // Only variant 1 is turned on to the next one; with any other number the ship and the board stay
  // untouched.
  if (!ship || ship->VariantNumber() != 1) return;
  if (_board) _board->ClearBoardWithEffect(CellVisualEffect::FREE);
  // The place is given up while the old variant is still current and taken again with the new one;
  // turning first would release by the wrong shape.
  ShipPlacer::ShipReleasePlace(ship);
  ship->NextVariant();
  ShipPlacer::ShipTakePlace(ship, true);
}

bool Tutorial::FullyOnBoard() const {
  Ship* shape = _targetToDrag ? _targetToDrag->ship() : nullptr;
  if (!shape) return false;
  // One cell off the board is enough for false. A shape without cells passes this test, whereas
  // AnyCellOnBoard gives false for it.
  for (const Cell* c : shape->Cells())
    if (!c->boardCell) return false;
  return true;
}

bool Tutorial::AnyCellOnBoard() const {
  Ship* shape = _targetToDrag ? _targetToDrag->ship() : nullptr;
  if (!shape) return false;
  for (const Cell* c : shape->Cells())
    if (c->boardCell) return true;
  return false;
}

void Tutorial::PullBackOntoBoard() {
  Ship* shape = _targetToDrag ? _targetToDrag->ship() : nullptr;
  if (!shape || shape->Cells().empty()) return;
  // Either end of the ship can be the one over the edge, so the last cell serves when the first
  // has no board cell. With both ends off the board nothing is moved.
  const Cell* under = shape->Cells().front()->boardCell;
  if (!under) under = shape->Cells().back()->boardCell;
  if (!under) return;
  // Near the right or left edge the ship is laid again at that side's outermost anchor, in the
  // same row; between the two limits it stays where it is.
  if (under->position.x > kRightmostAnchor - 1) {
    if (_board) _board->ClearBoardWithEffect(CellVisualEffect::FREE);
    ReLay(BoardCell(kRightmostAnchor, under->position.y));
  } else if (under->position.x <= kLeftmostAnchor + 1) {
    if (_board) _board->ClearBoardWithEffect(CellVisualEffect::FREE);
    ReLay(BoardCell(kLeftmostAnchor, under->position.y));
  }
}

void Tutorial::ReLay(Cell* anchor) {
  ShipKeeper* ship = _targetToDrag;
  // Released before the new spot is tried and taken again only if TryPlace accepts the anchor;
  // with a null anchor or a refusal the ship holds no place.
  ShipPlacer::ShipReleasePlace(ship);
  if (anchor && ShipPlacer::TryPlace(anchor, ship, nullptr)) ShipPlacer::ShipTakePlace(ship, true);
}

Cell* Tutorial::BoardCell(int x, int y) const {
  if (!_board || x < 0 || y < 0 || x >= kBoardSide || y >= kBoardSide) return nullptr;
  const auto& cells = _board->Board();
  // Cells are stored row by row, so x 3 and y 2 give index 23. The size check that follows covers
  // a board holding fewer cells than expected.
  const std::size_t i = static_cast<std::size_t>(x + kBoardSide * y);
  return i < cells.size() ? cells[i] : nullptr;
}

void Tutorial::SetInteractable(engine::Transform* button, bool on) {
  if (!button) return;
  if (auto* b = button->gameObject().GetComponent<engine::Button>()) b->SetInteractable(on);
}

void Tutorial::WaitFor(engine::Transform* button) {
  // Drops the earlier listener first, so at most one button is listened to at a time.
  StopWaiting();
  engine::Button* b = button ? button->gameObject().GetComponent<engine::Button>() : nullptr;
  if (!b) return;
  listened_ = engine::Handle<engine::Button>(b);
  // The listener holds a handle instead of a plain this: a click that comes after the lesson
  // object is gone finds null and does nothing.
  engine::Handle<Tutorial> self(this);
  listener_ = b->onClick.Add([self] {
    if (Tutorial* lesson = self.get()) lesson->OnTriggerPressed();
  });
}

void Tutorial::StopWaiting() {
  // The button may have been destroyed since, hence the check through the handle. Emptying the
  // handle makes a repeated call do nothing.
  if (engine::Button* b = listened_.get()) b->onClick.Remove(listener_);
  listened_ = {};
}
