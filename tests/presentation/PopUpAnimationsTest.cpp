// Popup and button animations, and the random pick the menus share.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/ButtonAnimation.h"
#include "presentation/menus/PopUpAnimations.h"
#include "shell/ui/PopupWindows.h"
#include "shell/ui/RandomUtils.h"
#include "tests/support/TestWorld.h"

namespace {

// The two objects a popup animation works on: a fade with an image, and a panel with a canvas
// group for its alpha. The world makes the objects, and this struct only points at them.
struct Popup {
  explicit Popup(testing_support::TestWorld& world) {
    fade = world.Create("Fade");
    fade->AddComponent<engine::RectTransform>();
    backdrop = fade->AddComponent<engine::Image>();
    panel = world.Create("Panel");
    panel->AddComponent<engine::RectTransform>();
    group = panel->AddComponent<engine::CanvasGroup>();
    // Both start switched off, so a panel found active later was activated by the show call.
    fade->SetActive(false);
    panel->SetActive(false);
  }
  engine::GameObject* fade;
  engine::GameObject* panel;
  engine::Image* backdrop;
  engine::CanvasGroup* group;
};

TEST(PopUpAnimationsTest, AModalWindowDropsInPastItsRestAndLeavesUpwards) {
  testing_support::TestWorld world;
  Popup p(world);
  auto* ctrl = world.Create("Ctrl")->AddComponent<ModalWindowCtrl>();
  ctrl->fade = p.fade;
  ctrl->popUp = p.panel;
  ctrl->ShowModalWindow();
  EXPECT_TRUE(p.panel->activeSelf());
  // The panel is already at its start height before any time has passed, so it cannot flash at its
  // resting place first.
  EXPECT_FLOAT_EQ(p.panel->transform().localPosition().y, 1250);
  world.AdvanceSeconds(0.4);
  // After 0.4 s the panel is about 40 below its rest, and by 0.65 s it has come back up to 0.
  EXPECT_NEAR(p.panel->transform().localPosition().y, -40, 3);
  world.AdvanceSeconds(0.25);
  EXPECT_NEAR(p.panel->transform().localPosition().y, 0, 0.01);
  EXPECT_NEAR(p.backdrop->color.a, 0.4f, 0.01f);

  ctrl->HideModalWindow();
  // The hide is checked on both sides of its end: still active at 0.55 s, switched off by 0.65 s.
  world.AdvanceSeconds(0.55);
  EXPECT_TRUE(p.panel->activeSelf()) << "open until its tweens end";
  world.AdvanceSeconds(0.1);
  EXPECT_FALSE(p.panel->activeSelf());
  EXPECT_FALSE(p.fade->activeSelf());
  EXPECT_NEAR(p.panel->transform().localPosition().y, 1250, 0.01);
}

TEST(PopUpAnimationsTest, APlainPopupStartsFromItsSmallClearLookWhereverTheLastAnimationLeftIt) {
  testing_support::TestWorld world;
  Popup p(world);
  PopUpAnimations::ShowPopUpAnim(p.fade, p.panel);
  world.AdvanceSeconds(0.1);
  // Hiding begins 0.1 s into the show, so the hide has to take over from a half-finished animation
  // and still end with the panel off.
  PopUpAnimations::HidePopUpAnim(p.fade, p.panel);
  world.AdvanceSeconds(0.6);
  EXPECT_FALSE(p.panel->activeSelf());
  // Leaves a scale of 1.3 and an alpha of 0.5 behind. The next show must put them to 0.8 and 0 at
  // once, before any tween time passes.
  p.panel->transform().SetLocalScale(engine::Vec3::One() * 1.3f);
  p.group->alpha = 0.5f;
  PopUpAnimations::ShowPopUpAnim(p.fade, p.panel);
  EXPECT_FLOAT_EQ(p.panel->transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(p.group->alpha, 0);
  world.AdvanceSeconds(0.6);
  EXPECT_TRUE(p.panel->activeSelf());
  EXPECT_NEAR(p.panel->transform().localScale().x, 1, 0.01);
  EXPECT_NEAR(p.group->alpha, 1, 0.01);
}

TEST(ButtonAnimationTest, AnInactiveButtonNeitherSquashesNorGrows) {
  testing_support::TestWorld world;
  engine::GameObject* go = world.Create("Button");
  go->AddComponent<engine::RectTransform>();
  auto* button = go->AddComponent<engine::Button>();
  auto* anim = go->AddComponent<ButtonAnimation>();
  world.Step();
  button->SetInteractable(false);
  anim->OnClick();
  anim->GrowAnimation();
  world.AdvanceSeconds(0.1);
  // The scale is read 0.1 s in, while a running squash or growth would still show.
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);

  button->SetInteractable(true);
  int calls = 0;
  anim->callBack = [&](engine::GameObject* selected) {
    EXPECT_EQ(selected, go);
    ++calls;
  };
  anim->OnClickWithAnimationNotFinished();
  // At 0.2 s the squash is under way and the callback has not run; by 0.45 s it has run exactly
  // once.
  world.AdvanceSeconds(0.2);
  EXPECT_LT(go->transform().localScale().x, 1);
  EXPECT_EQ(calls, 0);
  world.AdvanceSeconds(0.25);
  EXPECT_EQ(calls, 1);
}

TEST(ButtonAnimationTest, TheSimplerDelayedClickChecksTheButtonAgainWhenItsSquashEnds) {
  testing_support::TestWorld world;
  engine::GameObject* go = world.Create("Button");
  go->AddComponent<engine::RectTransform>();
  go->AddComponent<engine::Button>();
  auto* anim = go->AddComponent<ButtonAnimation2>();
  int calls = 0;
  anim->callBack = [&](engine::GameObject*) { ++calls; };
  anim->OnClickWithAnimationNotFinished();
  world.AdvanceSeconds(0.2);
  // The button is switched off while its squash is running, after the click was accepted. The
  // callback must then be dropped when the squash ends.
  anim->SetInteractable(false);
  world.AdvanceSeconds(0.3);
  EXPECT_EQ(calls, 0);
  anim->SetInteractable(true);
  anim->OnClickWithAnimationNotFinished();
  // The dropped click must not block later ones: this one gets through, and the total is 1 because
  // the first never counted.
  world.AdvanceSeconds(0.5);
  EXPECT_EQ(calls, 1);
}

TEST(RandomUtilsTest, APickLeavesOutTheExceptionAndFallsBackToTheStartWhenNothingIsLeft) {
  engine::Random random(3);
  std::map<int, int> seen;
  // The upper bound is left out, so 0 to 4 without 2 leaves 0, 1 and 3. 900 draws over three
  // values give about 300 each, and the fixed seed keeps the counts the same on each run.
  for (int i = 0; i < 900; ++i) ++seen[RandomUtils::GetRadomExpect(random, 0, 4, 2)];
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen.count(2), 0u);
  for (auto [value, count] : seen) EXPECT_NEAR(count, 300, 60) << value;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomUtils::GetRadomExpect(random, 0, 2, 0), 1);
  // One skin only: both sides get it rather than the menu failing.
  EXPECT_EQ(RandomUtils::GetRadomExpect(random, 0, 1, 0), 0);
  // An empty range, 3 to 3, gives back its start even though the exception 7 lies outside it.
  EXPECT_EQ(RandomUtils::GetRadomExpect(random, 3, 3, 7), 3);
}

}  // namespace
