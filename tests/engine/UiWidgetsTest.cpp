// UI controls driven through the pointer: buttons, toggles, sliders, drop-downs, scroll views.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using testing_support::InputOf;
using testing_support::MakeCanvas;
using testing_support::MakeElement;
using testing_support::TapElement;
using testing_support::TapScreen;
using testing_support::TestWorld;

// Fixture shared by the control tests: one world with one canvas, on which Widget builds a control
// of the wanted type. Tests then drive it by tapping and dragging at screen positions, so the
// rectangles they pass decide what a pointer hits.
class UiWidgets : public ::testing::Test {
 protected:
  UiWidgets() : canvas(&MakeCanvas(w)->gameObject()) {}
  // Adds a child of the canvas, or of the given parent, carrying an Image and then the control.
  // The Image is on the control's own object, which is where the button test reads the tint of a
  // disabled button.
  template <class T>
  T* Widget(const char* name, engine::Rect rect, GameObject* parent = nullptr) {
    GameObject* go = MakeElement(w, name, parent ? parent : canvas, rect);
    go->AddComponent<engine::Image>();
    return go->AddComponent<T>();
  }
  // Must stay declared before canvas: members are initialised in declaration order, and the
  // constructor builds the canvas inside this world.
  TestWorld w;
  GameObject* canvas;
};

// The click count is carried through the whole test, so a tap that must do nothing is seen as an
// unchanged count: 1 after the first tap, still 1 through both locks, 2 once everything is
// unlocked.
TEST_F(UiWidgets, ButtonClicksOnlyWhileInteractable) {
  auto* button = Widget<engine::Button>("button", {100, 100, 200, 80});
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  TapElement(w, button->gameObject());
  EXPECT_EQ(clicks, 1);

  button->SetInteractable(false);
  TapElement(w, button->gameObject());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->gameObject().GetComponent<engine::Image>()->stateTint, button->disabledTint);

  button->SetInteractable(true);
  // The button itself is interactable again here, so only the group above it can be what stops the
  // next tap.
  auto* group = canvas->AddComponent<engine::CanvasGroup>();
  group->interactable = false;  // the whole menu is locked, but still catches the pointer
  TapElement(w, button->gameObject());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(InputOf(w).pointerOverUi());
  group->interactable = true;
  TapElement(w, button->gameObject());
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiWidgets, AControlSeesEveryChangeOfTheGroupsAboveIt) {
  GameObject* panel = MakeElement(w, "panel", canvas, {0, 0, 600, 400});
  GameObject* box = MakeElement(w, "box", panel, {10, 10, 300, 200});
  auto* button = Widget<engine::Button>("button", {20, 20, 100, 50}, box);
  // Added after the button, so the control also has to notice a group that appears above it later.
  auto* outer = canvas->AddComponent<engine::CanvasGroup>();
  // Stays null until the fourth case creates the group. The lambdas capture it by reference, so
  // the later cases see the new pointer; running them before that one would dereference null.
  engine::CanvasGroup* inner = nullptr;
  GameObject* locked = MakeElement(w, "locked", canvas, {0, 0, 10, 10});
  locked->AddComponent<engine::CanvasGroup>()->interactable = false;
  ASSERT_TRUE(button->IsInteractable());

  // Each change asked about at once, twice, and against a walk up the groups.
  struct Case {
    const char* name;
    // Changes one thing on top of the state left by the cases before it, so the order of the table
    // matters.
    std::function<void()> change;
    bool interactable;
  };
  // Traced: with the canvas's group locked, an inner group that ignores its parents gives true;
  // locking that inner one gives false; unlocking it while it heeds its parents again still gives
  // false, because the canvas's group is locked. The move under the locked object comes after the
  // canvas's group is unlocked, so that object alone accounts for the false.
  const Case cases[] = {
      {"the canvas's group locked, a plain field", [&] { outer->interactable = false; }, false},
      {"that group disabled", [&] { outer->SetEnabled(false); }, true},
      {"enabled again", [&] { outer->SetEnabled(true); }, false},
      {"a group below it that ignores its parents",
       [&] { (inner = box->AddComponent<engine::CanvasGroup>())->ignoreParentGroups = true; }, true},
      {"that one locked", [&] { inner->interactable = false; }, false},
      {"no longer ignoring its parents, unlocked", [&] { inner->interactable = true, inner->ignoreParentGroups = false; },
       false},
      {"the canvas's group unlocked", [&] { outer->interactable = true; }, true},
      {"moved under a locked group", [&] { button->transform().SetParent(&locked->transform(), false); }, false},
      {"moved back", [&] { button->transform().SetParent(&box->transform(), false); }, true},
      {"the canvas's group locked under a group on the control's object that ignores its parents",
       [&] {
         // Locks the canvas's group again, which would make the button false through box; the new
         // group on the button's own object has to cut that off for the case to give true.
         outer->interactable = false;
         button->gameObject().AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
       },
       true},
      {"a second group on that object, locked: the object's groups all count",
       [&] { button->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    // The second, identical question must get the same answer as the first, with no change in
    // between; the static walk then gives an answer to compare both with.
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    EXPECT_EQ(engine::CanvasGroup::InteractableFor(button->gameObject()), c.interactable);
  }
}

TEST_F(UiWidgets, ButtonShrinksWhileHeldAndReturnsToItsScale) {
  auto* button = Widget<engine::Button>("button", {100, 100, 200, 80});
  // A scale other than 1 shows that pressing multiplies the button's own scale instead of
  // replacing it, and that release restores 2 and not 1.
  button->transform().SetLocalScale({2, 2, 1});
  InputOf(w).PointerDown(testing_support::ScreenCentreOf(button->gameObject()));
  w.Step(6);  // 0.2 s: longer than the press animation
  EXPECT_FLOAT_EQ(button->transform().localScale().x, 2 * button->pressedScale);
  InputOf(w).PointerUp(testing_support::ScreenCentreOf(button->gameObject()));
  w.Step(6);
  EXPECT_EQ(button->transform().localScale(), (engine::Vec3{2, 2, 1}));

  // With no press in progress the button must leave the scale alone, so a value set from outside
  // survives the next step.
  button->transform().SetLocalScale({0.5f, 0.5f, 1});  // a tween owns the scale at rest
  w.Step();
  EXPECT_EQ(button->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
}

TEST_F(UiWidgets, TogglesInAGroupAreExclusiveAndTheChosenOneStaysOn) {
  auto* group = canvas->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> changes;
  for (int i = 0; i < 3; ++i) {
    // The toggles start at x = 100, 250 and 400 and are 100 wide, so they leave gaps of 50 and a
    // tap at the centre of one can't land on another.
    auto* t = Widget<engine::Toggle>("toggle", {100.f + 150.f * static_cast<float>(i), 100, 100, 100});
    GameObject* check = MakeElement(w, "check", &t->gameObject(), {25, 25, 50, 50});
    t->graphic = check->AddComponent<engine::Image>();
    t->SetGroup(group);
    // The index is captured by value because the loop variable is gone when the callback runs; the
    // log is captured by reference so that all three toggles write to one ordered list.
    t->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  toggles[0]->SetIsOn(true);
  TapElement(w, toggles[2]->gameObject());
  EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));  // the old choice goes first
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_FALSE(toggles[0]->graphic->enabled());
  EXPECT_TRUE(toggles[2]->graphic->enabled());

  TapElement(w, toggles[2]->gameObject());  // a choice must stay made
  EXPECT_TRUE(toggles[2]->isOn());
  // The same tap that was refused just before is now allowed to leave the group with no choice at
  // all.
  group->allowSwitchOff = true;
  TapElement(w, toggles[2]->gameObject());
  EXPECT_FALSE(group->AnyTogglesOn());
}

// A slider from -80 to 0 on a track from x = 100 to x = 500, so 5 pixels make one unit: the value
// under x is -80 + (x - 100) / 5.
class SliderTest : public UiWidgets {
 protected:
  SliderTest() {
    slider = Widget<engine::Slider>("volume", {100, 100, 400, 40});
    slider->minValue = -80;
    slider->maxValue = 0;
    GameObject* area = MakeElement(w, "fill area", &slider->gameObject(), {0, 0, 400, 40});
    GameObject* fill = MakeElement(w, "fill", area, {0, 0, 0, 0});
    fill->AddComponent<engine::Image>();
    slider->fillRect = fill->GetComponent<RectTransform>();
    // With no size of its own the fill is as wide as its anchors span, so its width follows the
    // value: half of the 400 track gives 200.
    fill->GetComponent<RectTransform>()->SetSizeDelta({0, 0});
    slider->onValueChanged.Add([this](float v) { values.push_back(v); });
    slider->onPointerUp.Add([this] { ++releases; });
    // The recording callback is already attached, so the start value is set silently; otherwise
    // the list would hold an entry that no pointer caused.
    slider->SetValueWithoutNotify(-80);
  }
  engine::Slider* slider;
  std::vector<float> values;
  int releases = 0;
};

TEST_F(SliderTest, PressJumpsToThePointerAndDraggingFollowsItAlongTheTrack) {
  // Two steps give pointer positions 200, 250 and 300, hence -60, -50 and -40. Three values and no
  // fourth means that the release reports no change, and the 5 pixels of vertical drift don't
  // matter.
  testing_support::DragScreen(w, {200, 120}, {300, 125}, 2);  // small steps: no threshold for sliders
  ASSERT_EQ(values.size(), 3u);
  EXPECT_FLOAT_EQ(values[0], -60);  // a quarter of the track
  EXPECT_FLOAT_EQ(values[1], -50);
  EXPECT_FLOAT_EQ(values[2], -40);
  EXPECT_EQ(releases, 1);
  const auto* fill = slider->fillRect.get();
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.5f);
  EXPECT_NEAR(fill->screenRect().width, 200, 1e-3f);

  testing_support::DragScreen(w, {300, 120}, {900, 120}, 3);  // beyond the end: clamped
  EXPECT_FLOAT_EQ(slider->value(), 0);
  slider->wholeNumbers = true;
  slider->SetValue(-33.4f);
  EXPECT_FLOAT_EQ(slider->value(), -33);
}

TEST_F(SliderTest, NonInteractableSliderIgnoresThePointer) {
  slider->SetInteractable(false);
  testing_support::DragScreen(w, {200, 120}, {300, 120}, 2);
  EXPECT_TRUE(values.empty());
  EXPECT_FLOAT_EQ(slider->value(), -80);
}

// A drop-down with three options and a caption; each notified choice is recorded in chosen, so
// silent changes can be told from reported ones.
class DropdownTest : public UiWidgets {
 protected:
  DropdownTest() {
    dropdown = Widget<engine::Dropdown>("resolution", {100, 500, 300, 40});
    GameObject* label = MakeElement(w, "label", &dropdown->gameObject(), {0, 0, 300, 40});
    dropdown->captionText = label->AddComponent<engine::Text>();
    dropdown->AddOptions({"1280 x 720", "1920 x 1080", "2560 x 1440"});
    dropdown->RefreshShownValue();
    dropdown->onValueChanged.Add([this](int v) { chosen.push_back(v); });
  }
  engine::Dropdown* dropdown;
  std::vector<int> chosen;
};

TEST_F(DropdownTest, TappingARowChoosesItShowsItAndClosesTheList) {
  EXPECT_EQ(dropdown->captionText->text, "1280 x 720");
  TapElement(w, dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  auto rows = dropdown->ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  // The list opens under the drop-down, one row of its height per option.
  const engine::Rect second = rows[1]->GetComponent<RectTransform>()->screenRect();
  // Screen y grows upward and a rectangle's y is its bottom edge. The drop-down's bottom is at 500
  // and rows are 40 high, so the first row spans 460 to 500 and the second 420 to 460.
  EXPECT_NEAR(second.y, 500 - 80, 1e-3f);
  EXPECT_NEAR(second.width, 300, 1e-3f);

  TapElement(w, *rows[2]);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "2560 x 1440");
  // The list counts as closed at once, but its object is looked for only after a step has passed.
  w.Step();
  EXPECT_EQ(w.runtime().Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, TapOutsideClosesWithoutChangingAndSettingTheValueRefreshesTheCaption) {
  TapElement(w, dropdown->gameObject());
  TapScreen(w, {1000, 100});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(chosen.empty());

  dropdown->SetValue(7);  // clamped to the last option
  EXPECT_EQ(dropdown->value(), 2);
  // Updates the caption without notifying, so chosen still holds only the 2 from the clamped call
  // above.
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(chosen, (std::vector<int>{2}));
  EXPECT_EQ(dropdown->captionText->text, "1920 x 1080");
  dropdown->options[1].text = "1920 x 1200";
  dropdown->RefreshShownValue();
  EXPECT_EQ(dropdown->captionText->text, "1920 x 1200");
}

TEST_F(UiWidgets, ScrollViewDragsItsContentButKeepsItCoveringTheView) {
  GameObject* view = MakeElement(w, "view", canvas, {100, 100, 300, 300});
  view->AddComponent<engine::Image>();
  view->AddComponent<engine::Mask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  auto* contentRect = w.Create("content", view)->AddComponent<RectTransform>();
  // Anchored along the top edge of the view and as wide as it, with the pivot at the top left: the
  // content is 300 wide and hangs 1000 down from y = 400.
  contentRect->SetAnchors({0, 1}, {1, 1});
  contentRect->SetPivot({0, 1});
  contentRect->SetSizeDelta({0, 1000});
  scroll->content = contentRect;
  w.Step();  // resting: the top of the content at the top of the view
  EXPECT_NEAR(contentRect->screenRect().y + 1000, 400, 1e-3f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

  testing_support::DragScreen(w, {250, 200}, {250, 400}, 4);
  EXPECT_NEAR(contentRect->screenRect().y + 1000, 400 + 200, 1e-3f);  // followed from the press

  // The content's bottom is at -400 after the first drag. Another 850 upward would put it at 450
  // and uncover the view, so it stops at the view's bottom, 100. The 50 sideways must have no
  // effect.
  testing_support::DragScreen(w, {250, 150}, {300, 1000}, 4);  // far past the bottom edge
  EXPECT_NEAR(contentRect->screenRect().y, 100, 1e-3f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_NEAR(contentRect->screenRect().x, 100, 1e-3f);  // the horizontal axis is locked

  scroll->SetVerticalNormalizedPosition(0.5f);
  // The content is 700 longer than the view, so halfway leaves 350 of it below the view's bottom
  // edge.
  EXPECT_NEAR(contentRect->screenRect().y, 100 - 350, 1e-3f);
}

}  // namespace
