// The UI event system: what the pointer hits, and which handlers hear about it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ColliderPressHandler.h"
#include "engine/render/SpriteTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventHandlers.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiEventTrigger.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;
using testing_support::InputOf;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::TestWorld;

// Writes "<name>.<event>" for every pointer event it receives.
class Listener : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  // Listeners write to one shared log, so a test can check the order of events between elements as
  // well as on a single one.
  explicit Listener(std::vector<std::string>& log) : log_(log) {}
  void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
  void OnPointerExit(const PointerEventData&) override { Note("exit"); }
  void OnPointerDown(const PointerEventData&) override { Note("down"); }
  void OnPointerUp(const PointerEventData&) override { Note("up"); }
  void OnPointerClick(const PointerEventData&) override { Note("click"); }

 private:
  void Note(const char* what) { log_.push_back(name() + "." + what); }
  std::vector<std::string>& log_;
};

// Records the drag events with their positions and movements.
class Dragger : public engine::Component,
                public engine::IBeginDragHandler,
                public engine::IDragHandler,
                public engine::IEndDragHandler {
 public:
  // One received drag event, copied out of the event data so that it can be checked after the
  // frame.
  struct Call {
    std::string what;
    Vec2 position, delta;
  };
  std::vector<Call> calls;
  void OnBeginDrag(const PointerEventData& d) override { calls.push_back({"begin", d.position, d.delta}); }
  void OnDrag(const PointerEventData& d) override { calls.push_back({"drag", d.position, d.delta}); }
  void OnEndDrag(const PointerEventData& d) override { calls.push_back({"end", d.position, d.delta}); }
};

// Fixture with one canvas and the log that its listeners share. Input is queued first and handed
// to the handlers when the world steps. MoveTo and the script helpers do both, so the log can be
// read as soon as they return. Tests clear the log between phases to compare only the new entries.
class UiEvents : public ::testing::Test {
 protected:
  UiEvents() : canvas(&MakeCanvas(w)->gameObject()) {}
  // An element with an image (so the pointer can hit it) and a listener.
  GameObject* Target(const char* name, GameObject* parent, engine::Rect rect) {
    GameObject* go = MakeElement(w, name, parent, rect);
    go->AddComponent<engine::Image>();
    go->AddComponent<Listener>(log);
    return go;
  }
  engine::UiEventSystem& events() { return w.runtime().Module<engine::UiEventSystem>(); }
  // Queues the move and runs one frame, after which hovered() and the log reflect the new
  // position.
  void MoveTo(Vec2 p) {
    InputOf(w).PointerMove(p);
    w.Step();
  }
  TestWorld w;
  GameObject* canvas;
  std::vector<std::string> log;
};

TEST_F(UiEvents, EnterAndExitFollowThePointerThroughNestedElements) {
  GameObject* panel = Target("panel", canvas, {100, 100, 400, 400});
  Target("button", panel, {50, 50, 100, 100});
  MoveTo({200, 200});  // onto the button, inside the panel
  // Entering a nested element also enters its ancestors, innermost first. The panel therefore
  // counts as hovered while the pointer is on its button.
  EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "panel.enter"}));
  log.clear();
  MoveTo({400, 400});  // still on the panel: only the button is left
  EXPECT_EQ(log, (std::vector<std::string>{"button.exit"}));
  log.clear();
  MoveTo({900, 600});
  EXPECT_EQ(log, (std::vector<std::string>{"panel.exit"}));
  // The point (900, 600) is outside the panel, and the canvas has no image of its own to hit.
  EXPECT_FALSE(events().IsPointerOverUi());
}

TEST_F(UiEvents, ClickNeedsDownAndUpOnTheSameElement) {
  Target("a", canvas, {100, 100, 100, 100});
  Target("b", canvas, {300, 100, 100, 100});
  testing_support::TapScreen(w, {150, 150});
  // The release comes before the click, and the click is sent only when both ends of the press
  // agree.
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click"}));
  log.clear();

  // These three events are queued together and delivered by PlayInputScript below.
  auto& input = InputOf(w);
  input.PointerDown({150, 150});
  input.PointerMove({350, 150});
  input.PointerUp({350, 150});
  testing_support::PlayInputScript(w);
  // There is no second a.enter because the pointer never left "a" after the tap. The release goes
  // to the element that took the press, not to the one under the pointer, so "b" gets neither an
  // up nor a click.
  EXPECT_EQ(log, (std::vector<std::string>{"a.down", "a.exit", "b.enter", "a.up"}));
}

TEST_F(UiEvents, EventsBubbleToTheNearestHandlerAndRaycastTargetOffLetsThePointerThrough) {
  GameObject* button = Target("button", canvas, {100, 100, 200, 80});
  GameObject* label = MakeElement(w, "label", button, {0, 0, 200, 80});
  label->AddComponent<engine::Text>()->text = "Play";                      // hit, but handles nothing
  GameObject* glow = MakeElement(w, "glow", canvas, {100, 100, 200, 80});  // on top of the button
  glow->AddComponent<engine::Image>()->raycastTarget = false;

  testing_support::TapScreen(w, {200, 140});
  // hovered() names the object actually hit, which is the label. The handlers that respond are
  // found by walking up from it, so the two can differ.
  EXPECT_EQ(events().hovered(), label);
  EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click"}));
}

// The three elements overlap: "under" covers 100 to 300, "over" 150 to 350 and "popup" 250 to 450
// on both axes. The point (280, 280) is in all of them, so it shows which rule wins: the canvas
// order is compared first, and sibling order only within a canvas.
TEST_F(UiEvents, TopmostIsTheHigherCanvasThenTheLaterSibling) {
  Target("under", canvas, {100, 100, 200, 200});
  Target("over", canvas, {150, 150, 200, 200});    // a later sibling draws on top
  auto* popupCanvas = MakeCanvas(w, "Popup", -1);  // made later, but sorted below
  Target("popup", &popupCanvas->gameObject(), {250, 250, 200, 200});

  auto hoveredAt = [&](Vec2 p) {
    MoveTo(p);
    // hovered() is null when nothing is hit, so that case gets a name of its own instead of a
    // dereference.
    return events().hovered() ? events().hovered()->name() : std::string("nothing");
  };
  EXPECT_EQ(hoveredAt({120, 120}), "under");
  EXPECT_EQ(hoveredAt({200, 200}), "over");
  EXPECT_EQ(hoveredAt({280, 280}), "over");
  EXPECT_EQ(hoveredAt({400, 400}), "popup");
  popupCanvas->sortingOrder = 5;
  // This point is still inside all three elements, so the raised sort order alone moves the hit
  // from "over" to "popup".
  EXPECT_EQ(hoveredAt({281, 281}), "popup");
}

TEST_F(UiEvents, AMaskHidesWhatLiesOutsideItFromThePointer) {
  GameObject* view = Target("view", canvas, {100, 100, 200, 200});
  view->AddComponent<engine::Mask>();
  // In screen pixels the row spans y 250 to 350 while the view ends at 300.
  Target("row", view, {0, 150, 200, 100});  // half of it sticks out above the view
  MoveTo({200, 280});
  EXPECT_EQ(events().hovered()->name(), "row");
  MoveTo({200, 320});
  // The point is inside the row's rect but above the mask, and the view is not there either, so
  // nothing is hit.
  EXPECT_EQ(events().hovered(), nullptr);
}

// Both elements cover the same square, 100 to 300, with the coin on top. The inscribed circle has
// its centre at (200, 200) and a radius of 100. The point (112, 112) is about 124 pixels from the
// centre, so it is in the quad but outside the circle.
TEST_F(UiEvents, AlphaThresholdLetsTapsOnTransparentCornersThrough) {
  engine::SpriteDef round;
  round.name = "test_round";
  round.shape = engine::SpriteShape::Circle;
  w.runtime().Module<engine::SpriteTable>().Add(round);
  Target("back", canvas, {100, 100, 200, 200});
  GameObject* coin = Target("coin", canvas, {100, 100, 200, 200});
  auto* image = coin->GetComponent<engine::Image>();
  image->sprite = "test_round";

  MoveTo({110, 110});  // the square corner of the circle's quad
  // With the default threshold the sprite's shape is ignored and the whole quad catches the
  // pointer.
  EXPECT_EQ(events().hovered()->name(), "coin");
  image->alphaHitTestMinimumThreshold = 1;
  MoveTo({112, 112});
  EXPECT_EQ(events().hovered()->name(), "back");
  MoveTo({200, 200});
  EXPECT_EQ(events().hovered()->name(), "coin");
}

TEST_F(UiEvents, DragEventsCarryPositionsAndMovementsAndCancelTheClick) {
  GameObject* card = Target("card", canvas, {100, 100, 200, 200});
  auto* dragger = card->AddComponent<Dragger>();
  testing_support::DragScreen(w, {150, 150}, {250, 190}, 4);  // 25 × 10 px per frame

  // One begin, four drags and one end. The frame that starts the drag also sends the first drag
  // event, so four moves give four drags and not three.
  ASSERT_EQ(dragger->calls.size(), 6u);
  EXPECT_EQ(dragger->calls[0].what, "begin");  // the first move is past the threshold
  EXPECT_EQ(dragger->calls[0].position, (Vec2{175, 160}));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(dragger->calls[static_cast<std::size_t>(i)].what, "drag");
    EXPECT_EQ(dragger->calls[static_cast<std::size_t>(i)].delta, (Vec2{25, 10}));
  }
  EXPECT_EQ(dragger->calls[4].position, (Vec2{250, 190}));
  EXPECT_EQ(dragger->calls[5].what, "end");
  EXPECT_EQ(dragger->calls[5].position, (Vec2{250, 190}));
  // The same object took the press and the drag: the release over it still clicks.
  EXPECT_EQ(log.back(), "card.click");
}

// The whole movement is (6, 4), about 7.2 pixels, and stays a press. The first step in the test
// above, about 27 pixels, is enough to start a drag.
TEST_F(UiEvents, MovementUnderTheThresholdIsNoDrag) {
  GameObject* card = Target("card", canvas, {100, 100, 200, 200});
  auto* dragger = card->AddComponent<Dragger>();
  testing_support::DragScreen(w, {150, 150}, {156, 154}, 3);
  EXPECT_TRUE(dragger->calls.empty());
  EXPECT_EQ(log.back(), "card.click");
}

// The row handles presses but not drags, so the drag goes up to the list. The list has no image
// and is reached only through the row.
TEST_F(UiEvents, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
  GameObject* list = MakeElement(w, "list", canvas, {100, 100, 300, 300});
  auto* dragger = list->AddComponent<Dragger>();
  Target("row", list, {0, 0, 300, 60});
  testing_support::DragScreen(w, {200, 130}, {200, 230}, 4);
  // The up comes before the exit. The press is ended as soon as the list takes the drag, while the
  // pointer is still at y = 155 inside the row, which ends at 160. The row is left on the next
  // move.
  EXPECT_EQ(log, (std::vector<std::string>{"row.enter", "row.down", "row.up", "row.exit"}));
  EXPECT_EQ(dragger->calls.front().what, "begin");
  EXPECT_EQ(dragger->calls.back().what, "end");
}

// A trigger can receive every kind of event, but it must not count as the handler for one that
// nobody has added a listener to. Otherwise a clickable row would stop its list from being
// dragged.
TEST_F(UiEvents, TriggerClaimsOnlyTheEventsItListensTo) {
  GameObject* list = MakeElement(w, "list", canvas, {100, 100, 300, 300});
  auto* dragger = list->AddComponent<Dragger>();
  GameObject* row = MakeElement(w, "row", list, {0, 0, 300, 60});
  row->AddComponent<engine::Image>();
  auto* trigger = row->AddComponent<engine::UiEventTrigger>();
  int clicks = 0;
  trigger->onPointerClick.Add([&](const PointerEventData&) { ++clicks; });

  testing_support::DragScreen(w, {200, 130}, {200, 230}, 4);
  EXPECT_EQ(dragger->calls.size(), 6u);  // the drag went past the trigger to the list
  // The list took the drag, so the release does not count as a click on the row.
  EXPECT_EQ(clicks, 0);
  testing_support::TapScreen(w, {200, 130});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, CanvasGroupThatBlocksRaycastsStopsAWorldTap) {
  testing_support::MakeMainCamera(w);
  GameObject* cell = w.Create("cell");
  cell->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  int worldClicks = 0;
  cell->AddComponent<engine::ColliderPressHandler>()->onMouseUpAsButton.Add([&] { ++worldClicks; });

  // Centred on (640, 360), the middle of the screen, which is where the tap on the world origin
  // lands.
  GameObject* popup = MakeElement(w, "popup", canvas, {540, 260, 200, 200});  // over the cell
  popup->AddComponent<engine::Image>();
  auto* group = popup->AddComponent<engine::CanvasGroup>();
  group->alpha = 0;  // invisible, still catching the pointer

  testing_support::TapWorld(w, {0, 0, 0});
  EXPECT_EQ(worldClicks, 0);
  EXPECT_TRUE(InputOf(w).pointerOverUi());

  // The popup is still there and active. Only the group's flag changes, and the same tap now
  // reaches the collider.
  group->blocksRaycasts = false;
  testing_support::TapWorld(w, {0, 0, 0});
  EXPECT_EQ(worldClicks, 1);
  EXPECT_FALSE(events().IsPointerOverUi());
}

TEST_F(UiEvents, ATouchLeavesTheElementWhenTheFingerLifts) {
  Target("a", canvas, {100, 100, 100, 100});
  auto& input = InputOf(w);
  input.Push(
      engine::InputEvent::Pointer(engine::InputEvent::Type::PointerDown, {150, 150}, engine::PointerSource::Touch, 7));
  w.Step();
  input.Push(
      engine::InputEvent::Pointer(engine::InputEvent::Type::PointerUp, {150, 150}, engine::PointerSource::Touch, 7));
  w.Step(2);
  // A mouse tap leaves the pointer hovering and ends with the click. A lifted finger is no longer
  // anywhere, so an exit follows. The enter arrives together with the press, since no move came
  // before it.
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down", "a.up", "a.click", "a.exit"}));
}

// Covers two failures in one callback: the object asks for its own destruction and then an
// exception leaves the handler. The exception has to end up in the log and not in the caller, or
// TapScreen would throw and the test would stop there.
TEST_F(UiEvents, HandlerThatDestroysItsObjectOrThrowsDoesNotBreakTheFrame) {
  GameObject* a = Target("a", canvas, {100, 100, 100, 100});
  auto* trigger = a->AddComponent<engine::UiEventTrigger>();
  trigger->onPointerDown.Add([&](const PointerEventData&) {
    w.runtime().Destroy(a);
    throw std::runtime_error("tap failed");
  });
  testing_support::TapScreen(w, {150, 150});
  EXPECT_TRUE(w.log().Contains("tap failed"));
  EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "a.down"}));  // gone before its release
  w.Step();
  // The event system must let go of the destroyed object, which was the hovered one, instead of
  // keeping a pointer to it.
  EXPECT_EQ(events().hovered(), nullptr);
}

}  // namespace
