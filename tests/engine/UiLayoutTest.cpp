// UI layout: rect transforms anchored through their parents, canvas scaling, layout groups.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::TestWorld;

// Returns null for an object without a RectTransform. The callers do not check, so pass only UI
// elements.
RectTransform* RectOf(GameObject* go) { return go->GetComponent<RectTransform>(); }

// Compares with a small tolerance, because scaling and anchoring leave rounding errors that an
// exact comparison would report.
void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Fixture with one canvas on a 1280 × 720 screen at scale 1, so canvas units and pixels match
// unless a test resizes the screen. The y axis points up. MakeElement places a rect from the
// parent's bottom-left corner, while Child leaves the default anchors and pivot, both at the
// centre.
class UiLayout : public ::testing::Test {
 protected:
  UiLayout() : canvas(&MakeCanvas(w)->gameObject()) {}
  GameObject* Child(const char* name, GameObject* parent) {
    GameObject* go = w.Create(name, parent);
    go->AddComponent<RectTransform>();
    return go;
  }
  TestWorld w;
  GameObject* canvas;
};

// Stretching by 20 puts the panel's top-right corner at (1260, 700). The corner element's pivot is
// 10 in from there, at (1250, 690), and its 100 × 50 size extends left and down to (1150, 640).
TEST_F(UiLayout, AnchorsResolveThroughEveryParentAndFollowAResizedParent) {
  GameObject* panel = Child("panel", canvas);
  RectOf(panel)->Stretch(20);
  GameObject* corner = Child("corner", panel);  // pinned to the panel's top-right corner
  RectOf(corner)->SetAnchors({1, 1}, {1, 1});
  RectOf(corner)->SetPivot({1, 1});
  RectOf(corner)->SetSizeDelta({100, 50});
  RectOf(corner)->SetAnchoredPosition({-10, -10});
  GameObject* inner = Child("inner", corner);
  RectOf(inner)->Stretch(10);

  ExpectRect(RectOf(panel)->screenRect(), {20, 20, 1240, 680});
  ExpectRect(RectOf(corner)->screenRect(), {1150, 640, 100, 50});
  ExpectRect(RectOf(inner)->screenRect(), {1160, 650, 80, 30});
  // The Transform carries the layout: an element's world position is its pivot in screen pixels.
  EXPECT_EQ(corner->transform().position().xy(), (Vec2{1250, 690}));

  // No frame is stepped after this. Asking for a screen rect brings the layout up to date,
  // including parents that changed. The children move by 20, while the anchored position, measured
  // from the anchor, stays as it was.
  RectOf(panel)->Stretch(40);
  ExpectRect(RectOf(corner)->screenRect(), {1130, 620, 100, 50});
  ExpectRect(RectOf(inner)->screenRect(), {1140, 630, 80, 30});
  EXPECT_EQ(RectOf(corner)->anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(UiLayout, CanvasScalesTheReferenceResolutionToTheScreen) {
  GameObject* box = MakeElement(w, "box", canvas, {10, 10, 100, 100});
  auto& screen = w.runtime().Module<engine::Screen>();

  screen.SetSize(2560, 1440);
  ExpectRect(RectOf(box)->screenRect(), {20, 20, 200, 200});
  EXPECT_FLOAT_EQ(canvas->GetComponent<engine::Canvas>()->scaleFactor(), 2);

  screen.SetSize(1280, 1024);  // taller than 16:9: halfway (in log terms) between 1 and 1024/720
  // The width ratio is 1 and the height ratio about 1.422. Halfway in log terms is their geometric
  // mean, the square root of the product, about 1.193.
  const float expected = std::sqrt(1024.f / 720.f);
  EXPECT_NEAR(canvas->GetComponent<engine::Canvas>()->scaleFactor(), expected, 1e-4f);
  ExpectRect(RectOf(box)->screenRect(), {10 * expected, 10 * expected, 100 * expected, 100 * expected});
}

TEST_F(UiLayout, MovingTheTransformDirectlyIsTakenIntoTheAnchoredPosition) {
  GameObject* panel = MakeElement(w, "panel", canvas, {100, 100, 400, 300});
  GameObject* icon = Child("icon", panel);
  RectOf(icon)->SetSizeDelta({40, 40});

  // The icon is anchored to the panel's centre, (100 + 200, 100 + 150) = (300, 250). A position of
  // (700, 500) therefore reads back as (400, 250). Without this, the next layout would put the
  // icon back where it was.
  icon->transform().SetPosition({700, 500, 0});  // e.g. following the pointer in screen pixels
  EXPECT_EQ(RectOf(icon)->anchoredPosition(), (Vec2{700 - 300, 500 - 250}));
  ExpectRect(RectOf(icon)->screenRect(), {680, 480, 40, 40});

  // Re-parented keeping its place on screen, then laid out from its new anchors.
  icon->transform().SetParent(&canvas->transform(), true);
  ExpectRect(RectOf(icon)->screenRect(), {680, 480, 40, 40});
  // The anchor is now the canvas centre, (640, 360), so the same place on screen gives a different
  // anchored position, (60, 140).
  EXPECT_EQ(RectOf(icon)->anchoredPosition(), (Vec2{700 - 640, 500 - 360}));
}

TEST_F(UiLayout, ScaledAndRotatedElementsAreHitWhereTheyAreDrawn) {
  GameObject* box = MakeElement(w, "box", canvas, {600, 300, 100, 100});
  // The anchored position is kept while the pivot moves, so the box now spans 550 to 650 across
  // and 250 to 350 up.
  RectOf(box)->SetPivot({0.5f, 0.5f});  // centred on (600, 300)
  box->transform().SetLocalScale({0.5f, 0.5f, 1});
  // At half scale the box reaches 25 pixels from its centre, so 20 away is a hit and 30 is a miss.
  EXPECT_TRUE(RectOf(box)->ContainsScreenPoint({620, 320}));
  EXPECT_FALSE(RectOf(box)->ContainsScreenPoint({630, 300}));
  box->transform().SetLocalScale({1, 1, 1});
  box->transform().SetLocalEulerAngles({0, 0, 45});
  EXPECT_TRUE(RectOf(box)->ContainsScreenPoint({668, 300}));  // a diamond reaching 70.7 px out
  // This point would be inside the unrotated box. In the diamond the two offsets may add up to
  // about 70.7, and 45 + 45 = 90 is too far.
  EXPECT_FALSE(RectOf(box)->ContainsScreenPoint({645, 345}));
  // A zero scale cannot be inverted to bring the point into local space, so this case needs an
  // answer of its own, even at the exact centre.
  box->transform().SetLocalScale({0, 0, 1});  // a popup before it grows covers nothing
  EXPECT_FALSE(RectOf(box)->ContainsScreenPoint({600, 300}));
}

// screenRect lays an element out when asked, so this gives current rects in the order of the
// items, not of their positions.
std::vector<Rect> RectsOf(const std::vector<GameObject*>& items) {
  std::vector<Rect> out;
  for (GameObject* go : items) out.push_back(RectOf(go)->screenRect());
  return out;
}

// Adds an element spanning x 100 to 500 and y 100 to 300, with three children of different sizes.
// The differences make alignment and spacing visible in the results. The layout group component is
// left to each test.
class UiLayoutGroups : public UiLayout {
 protected:
  UiLayoutGroups() : group(MakeElement(w, "group", canvas, {100, 100, 400, 200})) {
    for (Vec2 size : {Vec2{100, 40}, Vec2{50, 60}, Vec2{100, 20}}) {
      GameObject* item = Child("item", group);
      RectOf(item)->SetSizeDelta(size);
      items.push_back(item);
    }
  }
  void Layout() { w.Step(); }
  GameObject* group;
  std::vector<GameObject*> items;
};

TEST_F(UiLayoutGroups, HorizontalGroupRowsChildrenWithPaddingSpacingAndAlignment) {
  auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
  // The expected rects show the order of the sides: the first value, 10, is the left and the
  // third, 5, is the top.
  row->padding = {10, 0, 5, 0};
  row->spacing = 10;
  Layout();
  // The group's top edge is at y = 300; the padding is 5 from the top.
  auto rects = RectsOf(items);
  // The first item is at 100 + 10 = 110, and its bottom edge is 300 − 5 − 40 = 255. Each next x
  // adds the previous width and the spacing: 110 + 100 + 10 = 220, then 220 + 50 + 10 = 280.
  ExpectRect(rects[0], {110, 255, 100, 40});
  ExpectRect(rects[1], {220, 235, 50, 60});
  ExpectRect(rects[2], {280, 275, 100, 20});

  row->childAlignment = engine::TextAlign::MiddleCenter;
  Layout();
  rects = RectsOf(items);
  // 270 wide in a 390 wide padded area: 60 free on each side; each child centred in 195 high.
  ExpectRect(rects[0], {110 + 60, 100 + 77.5f, 100, 40});
  // Starting at 170, the second item follows at 170 + 100 + 10 = 280. Vertically, (195 − 60) / 2 =
  // 67.5 remains below it.
  ExpectRect(rects[1], {280, 100 + 67.5f, 50, 60});
}

TEST_F(UiLayoutGroups, VerticalGroupStacksAndCanControlTheWidth) {
  auto* column = group->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 4;
  column->childControlWidth = true;
  items[1]->SetActive(false);  // inactive children take no place
  Layout();
  auto rects = RectsOf(items);
  ExpectRect(rects[0], {100, 260, 400, 40});
  // With the middle child inactive, only one spacing is used: 260 − 4 − 20 = 236. The width comes
  // from the group, while each child keeps its own height.
  ExpectRect(rects[2], {100, 236, 400, 20});
}

TEST_F(UiLayoutGroups, GridFillsRowsOfCellsAsManyColumnsAsFit) {
  auto* grid = group->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {120, 50};
  grid->spacing = {20, 10};
  items.push_back(Child("item", group));
  items.push_back(Child("item", group));
  Layout();
  auto rects = RectsOf(items);  // 400 wide: three columns of 120 with 20 between
  // Three columns need 3 × 120 + 2 × 20 = 400, exactly the available width, so an exact fit must
  // count as fitting. The cell size replaces the children's own sizes.
  ExpectRect(rects[0], {100, 250, 120, 50});
  ExpectRect(rects[2], {380, 250, 120, 50});
  // The fourth item starts the second row: 250 − 10 − 50 = 190.
  ExpectRect(rects[3], {100, 190, 120, 50});

  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  Layout();
  // With two columns the third item is the one that wraps, into the cell the fourth item had
  // before.
  ExpectRect(RectOf(items[2])->screenRect(), {100, 190, 120, 50});
}

TEST_F(UiLayoutGroups, SettledGroupLeavesAMovedChildUntilTheLayoutChangesOrIsForced) {
  auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
  Layout();
  const Rect placed = RectOf(items[0])->screenRect();
  RectOf(items[0])->SetAnchoredPosition(RectOf(items[0])->anchoredPosition() + Vec2{0, 30});  // a bounce
  Layout();
  // Another frame passed without the group pulling the child back, which is what allows a child to
  // be animated inside a settled row.
  EXPECT_NEAR(RectOf(items[0])->screenRect().y, placed.y + 30, 1e-3f);

  // Takes effect at once, with no frame stepped before the check.
  row->ForceRebuild();
  ExpectRect(RectOf(items[0])->screenRect(), placed);

  RectOf(items[0])->SetAnchoredPosition(RectOf(items[0])->anchoredPosition() + Vec2{0, 30});
  row->spacing = 5;  // a changed layout places every child again
  Layout();
  ExpectRect(RectOf(items[0])->screenRect(), placed);
  // The second item follows the first item's 100 width and the new spacing: 100 + 100 + 5 = 205.
  EXPECT_NEAR(RectOf(items[1])->screenRect().x, 100 + 100 + 5, 1e-3f);
}

// Guards the cost of layout. A static counter of passes must stand still while nothing changes,
// and still move on for each kind of change, including plain fields that cannot announce a write.
TEST_F(UiLayoutGroups, TheLayoutIsPassedOverUntilSomethingItReadsChanges) {
  auto* row = group->AddComponent<engine::HorizontalLayoutGroup>();
  w.runtime().Module<engine::RenderSystem>().nullBackend();  // every frame drawn, as in a window
  auto& screen = w.runtime().Module<engine::Screen>();
  // Read straight from the transforms: a rectangle's own queries would lay it out on the spot.
  auto secondX = [&] { return items[1]->transform().localPosition().x; };
  // Gives the first layout time to settle, so that the count taken next is a stable starting
  // point.
  w.Step(3);
  const auto passes = engine::UiSystem::layoutPass();
  w.Step(5);
  EXPECT_EQ(engine::UiSystem::layoutPass(), passes) << "neither the input step nor the drawing lays out again";

  // Each change comes with a check that receives the second item's x from just before the change.
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<void(float before)> check;
  };
  // The cases build on each other. The first item is made 150 wide and the spacing 7, so hiding it
  // later moves the second back by 157. The last case measures between pivots at the centres: half
  // of 100, the spacing of 7 and half of 20, or 67. Changing one case can alter the numbers in
  // those after it.
  const Case cases[] = {
      {"a wider first item pushes the second along", [&] { RectOf(items[0])->SetSizeDelta({150, 40}); },
       [&](float before) { EXPECT_NEAR(secondX(), before + 50, 1e-3f); }},
      {"a wider spacing, a plain field", [&] { row->spacing = 7; },
       [&](float before) { EXPECT_NEAR(secondX(), before + 7, 1e-3f); }},
      {"a hidden first item", [&] { items[0]->SetActive(false); },
       [&](float before) { EXPECT_NEAR(secondX(), before - 150 - 7, 1e-3f); }},
      {"a larger screen", [&] { screen.SetSize(2560, 1440); },
       [&](float) { EXPECT_FLOAT_EQ(canvas->transform().localScale().x, 2); }},
      {"a new item joins the row",
       [&] {
         items.push_back(Child("late", group));
         RectOf(items.back())->SetSizeDelta({20, 20});
       },
       [&](float) {
         EXPECT_NEAR(items.back()->transform().localPosition().x, items[2]->transform().localPosition().x + 50 + 7 + 10,
                     1e-3f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float before = secondX();
    c.change();
    w.Step();
    c.check(before);
    // A change may need further frames to come to rest. Only after these two must the counter stop
    // moving, or one change would keep the layout running for good.
    w.Step(2);
    const auto settled = engine::UiSystem::layoutPass();
    w.Step(3);
    EXPECT_EQ(engine::UiSystem::layoutPass(), settled) << "settled again";
  }
}

}  // namespace

// The opposite of the test above: changes that layout does not depend on must not cause a pass.
// The last part then checks that the shortcut does not miss a new sibling order or a canvas that
// appears late.
TEST_F(UiLayoutGroups, WorldChangesAndMovesLeaveTheLayoutAloneButANewCanvasIsLaidOut) {
  group->AddComponent<engine::HorizontalLayoutGroup>();
  w.runtime().Module<engine::RenderSystem>().nullBackend();
  GameObject* world = w.Create("world");  // a plain object, as the boards and ships are
  GameObject* piece = w.Create("piece", world);
  w.Step(3);

  struct Case {
    const char* name;
    std::function<void()> change;
  };
  // These also run in sequence. The piece gets its sprite component before it is destroyed, so
  // that order has to stay.
  const Case quiet[] = {
      {"a world object added, hidden and shown",
       [&] {
         GameObject* extra = w.Create("extra", world);
         extra->SetActive(false);
         extra->SetActive(true);
       }},
      {"a component on a world object enabled and disabled",
       [&] {
         auto* sprite = piece->AddComponent<engine::SpriteRenderer>();
         sprite->SetEnabled(false);
         sprite->SetEnabled(true);
       }},
      {"a world object destroyed", [&] { w.runtime().Destroy(piece); }},
      {"a UI element moved", [&] { RectOf(items[0])->SetAnchoredPosition({3, -4}); }},
      {"UI elements put back where they are among their siblings",
       [&] {
         items[1]->transform().SetSiblingIndex(1);
         items[2]->transform().SetAsLastSibling();
       }},
  };
  for (const Case& c : quiet) {
    SCOPED_TRACE(c.name);
    // Taken before the change, so a pass caused either by the change itself or by the two
    // following frames is noticed.
    const auto passes = engine::UiSystem::layoutPass();
    c.change();
    w.Step(2);
    EXPECT_EQ(engine::UiSystem::layoutPass(), passes);
  }
  EXPECT_NEAR(RectOf(items[0])->anchoredPosition().x, 3, 1e-3f) << "the move is kept and read back";

  // Put in front of the others, the last item takes the row's first place.
  const float secondX = items[1]->transform().localPosition().x;
  items[2]->transform().SetAsFirstSibling();
  w.Step();
  // The moved item is 100 wide and there is no spacing, so the items after it shift right by 100.
  EXPECT_NEAR(items[1]->transform().localPosition().x, secondX + 100, 1e-3f);

  // A canvas below a world object comes into the layout with that object.
  world->SetActive(false);
  GameObject* holder = w.Create("holder", world);
  GameObject* late = &MakeCanvas(w, "Late")->gameObject();
  late->transform().SetParent(&holder->transform(), false);
  GameObject* box = MakeElement(w, "box", late, {10, 10, 100, 100});
  w.Step(2);
  const auto passes = engine::UiSystem::layoutPass();
  world->SetActive(true);
  w.Step();
  EXPECT_GT(engine::UiSystem::layoutPass(), passes);
  // The plain objects above the canvas do not shift it, so the box has the rect it would have
  // under a canvas at the top level.
  ExpectRect(RectOf(box)->screenRect(), {10, 10, 100, 100});
}
