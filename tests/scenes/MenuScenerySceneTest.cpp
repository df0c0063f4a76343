// The main menu's scenery as a player meets it: props tapped through the pointer, on the real menu.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "economy/quests/QuestsController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/scenery/CastleAnimation.h"
#include "presentation/scenery/LogoAnimation.h"
#include "presentation/scenery/SquashAnimation.h"
#include "presentation/scenery/SunAnimation.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/InputScript.h"

namespace {

using Common::SceneConstsName;
using engine::GameObject;

// Every prop of the menu that answers taps, by object name.
const char* const kProps[] = {"Sun", "Castle", "Palm", "Chest", "Buoy", "Boat", "Whale", "Rock", "Lighthouse"};

// Brings the game through the agreement to the real main menu and gives the tests their tools:
// lookup of props by name, taps through the pointer, and a clock that is stepped frame by frame.
// Reactions are timed from the moment TapProp returns, and AdvanceTo moves to the moments to be
// read.
class MenuSceneryTest : public scenes_test::MenuWorld {
 protected:
  MenuSceneryTest() {
    Tap("AgreeButton");
    // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(InScene(SceneConstsName::MainMenu));
    world.AdvanceSeconds(2);  // the title sign has dropped in
  }

  // Looks the object up afresh on each call, so after a battle and a reload it finds the prop of
  // the new menu and not one of the old scene.
  GameObject& Prop(const std::string& name) {
    GameObject* go = world.runtime().Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
  }
  // A tap on the middle of the prop's tap box. Returns when the reaction began: its tweens take
  // their first step in the frame of the release, the last frame the tap plays.
  double TapProp(const std::string& name) {
    GameObject& go = Prop(name);
    auto* box = go.GetComponent<engine::BoxCollider2D>();
    // The box offset is in the prop's own space. TransformPoint applies its position, turn and
    // scale, so the tap also hits the middle while the prop is squashed.
    testing_support::TapWorld(world, go.transform().TransformPoint({box->offset.x, box->offset.y, 0}));
    return world.now() - kFrame;
  }
  // Must equal the time the world advances in one step. TapProp takes it off the clock, so a wrong
  // value would shift all the sample times.
  static constexpr double kFrame = 1.0 / 30;
  int Stat(const char* id) { return Profile().GetUserStat(id); }
  UserStats::Common::UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  // Steps whole frames until the clock reaches `t`. The small margin prevents an extra frame from
  // rounding: 0.2 s is six frames, and a sum of 0.1999999999 must not cause a seventh. A time
  // already past returns at once.
  void AdvanceTo(double t) {
    while (world.now() < t - 1e-6) world.Step();
  }
  // Gives null when the prop has no such child or the child has no skeleton, so callers assert on
  // it before use.
  engine::SkeletonAnimation* EyesOf(const std::string& prop) {
    engine::Transform* t = Prop(prop).transform().Find("EyesMount/Eyes");
    return t ? t->gameObject().GetComponent<engine::SkeletonAnimation>() : nullptr;
  }
  float ScaleX(const std::string& name) { return Prop(name).transform().localScale().x; }
  float ScaleY(const std::string& name) { return Prop(name).transform().localScale().y; }
};

// One moment of a reaction: at `t` seconds after the tap, `what` reads `expected`.
struct Sample {
  // Samples in a table must rise in time, because the clock cannot go back and an earlier moment
  // would be read late.
  double t;
  const char* what;
  // Called when its moment comes, not when the table is built, so it has to capture objects that
  // outlive the reaction.
  std::function<float()> read;
  float expected;
};

// Steps to each sample in turn and compares. The way of advancing is passed in because the
// fixture's own is protected, and because the sun's case has to watch each frame on the way.
void CheckTimeline(MenuSceneryTest& test, double start, const std::vector<Sample>& samples,
                   const std::function<void(double)>& advanceTo) {
  for (const Sample& s : samples) {
    SCOPED_TRACE(std::string(s.what) + " at " + std::to_string(s.t) + " s");
    advanceTo(start + s.t);
    // The margin is narrower than the smallest swing in the tables, 0.025: a castle still at rest
    // reads 1 where 1.025 is expected, misses by 0.025 and fails.
    EXPECT_NEAR(s.read(), s.expected, 0.02);
  }
  (void)test;
}

TEST_F(MenuSceneryTest, EachReactionFollowsItsTimeline) {
  auto advance = [this](double t) { AdvanceTo(t); };
  // Turns a look into 1 or 0 so that it fits the same table as the scales. Eyes that are hidden
  // count as 0 whatever animation they hold.
  auto animation = [](auto* eyes, const char* name) {
    return [eyes, name] { return eyes && eyes->gameObject().activeSelf() && eyes->animationName() == name ? 1.f : 0.f; };
  };

  {
    SCOPED_TRACE("castle: wobble, then eyes that pop, laugh and hide");
    engine::SkeletonAnimation* eyes = EyesOf("Castle");
    ASSERT_NE(eyes, nullptr);
    EXPECT_FALSE(eyes->gameObject().activeSelf()) << "the eyes wait out of sight";
    auto width = [this] { return ScaleX("Castle"); };
    auto eyeSize = [eyes] { return eyes->transform().localScale().x; };
    // The tap happens while the arguments are evaluated. The table holds only constants and
    // functions not yet called, so the order of evaluation does not matter. The width swings by
    // 0.1, 0.05 and 0.025, half as far each time, and returns to 1 in between.
    CheckTimeline(*this, TapProp("Castle"),
                  {{0.2, "width", width, 1.1f},
                   {0.2, "eyes", eyeSize, 1.2f},
                   {0.4, "eyes", eyeSize, 0.8f},
                   {0.5, "width", width, 1},
                   {0.8, "width", width, 1.05f},
                   {0.9, "eyes", eyeSize, 1},
                   {1.0, "idle look", animation(eyes, "idle"), 1},
                   {1.1, "width", width, 1},
                   {1.5, "width", width, 1.025f},
                   {1.6, "happy look", animation(eyes, "miss_1"), 1},
                   {1.9, "width", width, 1},
                   {2.4, "hiding look", animation(eyes, "out"), 1}},
                  advance);
  }
  {
    SCOPED_TRACE("palm: a damped tall squash from its rest scale");
    // Read before the tap, since the swings are measured from the prop's own rest scale, which
    // need not be 1. Width and height move by equal amounts in opposite directions.
    const float x = ScaleX("Palm"), y = ScaleY("Palm");
    auto width = [this] { return ScaleX("Palm"); };
    auto height = [this] { return ScaleY("Palm"); };
    CheckTimeline(*this, TapProp("Palm"),
                  {{0.2, "width", width, x + 0.1f},
                   {0.2, "height", height, y - 0.1f},
                   {0.4, "width", width, x},
                   {0.6, "width", width, x + 0.05f},
                   {0.6, "height", height, y - 0.05f},
                   {1.0, "width", width, x + 0.025f},
                   {1.2, "width", width, x},
                   {1.2, "height", height, y}},
                  advance);
  }
  {
    SCOPED_TRACE("whale: the same squash flat and wide");
    // The signs are opposite to the palm's: at 0.2 s the width is down by 0.1 and the height up by
    // 0.1.
    const float x = ScaleX("Whale"), y = ScaleY("Whale");
    auto width = [this] { return ScaleX("Whale"); };
    auto height = [this] { return ScaleY("Whale"); };
    CheckTimeline(*this, TapProp("Whale"),
                  {{0.2, "width", width, x - 0.1f}, {0.2, "height", height, y + 0.1f}, {1.2, "width", width, x}},
                  advance);
  }
  {
    SCOPED_TRACE("sun: squeeze, a face that grows, two full turns");
    auto* sun = Prop("Sun").GetComponent<SunAnimation>();
    engine::SkeletonAnimation* face = EyesOf("Sun");
    ASSERT_NE(face, nullptr);
    const float s = ScaleX("Sun");
    const double start = TapProp("Sun");
    // The turn as the player sees it, frame by frame, summed across the wrap at 360 degrees.
    double turned = 0;
    // Taken after the tap has played, so the part of the turn made in the tap's last frame is not
    // in the sum; the margin of one degree below has to cover it.
    float last = Prop("Sun").transform().eulerAngles().z;
    auto track = [&](double t) {
      // Does the work of AdvanceTo itself, because the angle has to be read after each single
      // frame.
      while (world.now() < t - 1e-6) {
        world.Step();
        float now = Prop("Sun").transform().eulerAngles().z;
        // Brings the difference into the range from -180 to 180: going from 350 to 10 gives -340,
        // which becomes 20. This holds as long as the sun turns less than half a circle in a
        // frame.
        float d = std::remainder(now - last, 360.f);
        turned += d;
        last = now;
      }
    };
    auto faceSize = [face] { return face->transform().localScale().x; };
    CheckTimeline(*this, start,
                  {{0.2, "squeezed", [this] { return ScaleX("Sun"); }, s - 0.1f},
                   {0.3, "back", [this] { return ScaleX("Sun"); }, s},
                   {0.5, "face grown", faceSize, 1.45f},
                   {1.0, "laughing", animation(face, "miss_1"), 1},
                   {2.9, "face still out", [sun] { return sun->isAnimatingSun() ? 1.f : 0.f; }, 1},
                   {3.05, "face hidden", animation(face, "out"), 1},
                   {3.05, "free again", [sun] { return sun->isAnimatingSun() ? 1.f : 0.f; }, 0}},
                  track);
    // Runs on past the last sample so that the end of the turn is in the sum.
    track(start + 3.5);
    EXPECT_NEAR(turned, 720, 1) << "two full turns";
  }
  {
    SCOPED_TRACE("logo: stretch and one pair of eyes that peeks, laughs and hides");
    GameObject& title = Prop("Title");
    auto* logo = title.GetComponent<LogoAnimation>();
    ASSERT_NE(logo, nullptr);
    testing_support::TapElement(world, title);
    // The title is a UI element and is tapped as one, so the frame that TapProp would take off is
    // taken off here.
    const double start = world.now() - kFrame;
    engine::SkeletonGraphic* eyes = nullptr;
    // Which pair comes out is not known beforehand, so the active one is picked right after the
    // tap and followed to the end. It is only deactivated when put away, so it can still be read
    // at 2.9 s.
    for (engine::SkeletonGraphic* e : logo->eyes)
      if (e->gameObject().activeSelf()) eyes = e;
    ASSERT_NE(eyes, nullptr) << "no eyes came out";
    auto width = [&title] { return title.transform().localScale().x; };
    CheckTimeline(*this, start,
                  {{0.2, "stretched", width, 1.1f},
                   {0.3, "idle look", animation(eyes, "idle"), 1},
                   {0.6, "back", width, 1},
                   {1.0, "happy look", animation(eyes, "miss_1"), 1},
                   {2.6, "hiding look", animation(eyes, "out"), 1},
                   {2.6, "hiding slowly", [eyes] { return eyes->timeScale(); }, 0.5f},
                   {2.9, "put away", [eyes] { return eyes->gameObject().activeSelf() ? 1.f : 0.f; }, 0},
                   {2.9, "free again", [logo] { return logo->isAnimating() ? 1.f : 0.f; }, 0}},
                  advance);
  }
}

TEST_F(MenuSceneryTest, TenSunTapsSendTenQuestActionsAndCountTen) {
  QuestsController* quests = QuestsController::InstanceOf(world.runtime());
  ASSERT_NE(quests, nullptr);
  // A reference into the live progress: what is written here is what the taps advance, and the
  // check at the end reads the same slot.
  QuestCompletionData::QuestData& slot = quests->GetCurrentQuestsProgress().QuestCompletion.at(0);
  slot.QuestId = "tap_sun";
  slot.QuestCompletionProgress = 0;
  // Well above the ten actions sent, so the quest cannot complete during the test.
  slot.QuestCompletionRequirements = 50;
  slot.QuestCollected = false;
  const int before = Stat("ClickRow10Sun");
  for (int i = 0; i < 10; ++i) {
    const double at = TapProp("Sun");
    if (i == 4) {
      // Between 2 s and 3 s the sun takes the tap again but its face still shows: no count.
      AdvanceTo(at + 2.4);
      // An eleventh tap in all. Together with the totals of 10 below it proves that a tap taken
      // while the face is out sends no quest action and adds nothing to the statistic.
      TapProp("Sun");
      AdvanceTo(at + 4.5);  // and out of the busy time that tap began
    }
    // The sun is free again by 3.05 s, so the next tap counts. After the fifth round the clock
    // already stands at 4.5 s and this returns at once.
    AdvanceTo(at + 3.1);
  }
  EXPECT_EQ(slot.QuestCompletionProgress, 10);
  EXPECT_EQ(Stat("ClickRow10Sun"), before + 10);
}

TEST_F(MenuSceneryTest, EveryPropOnceInAVisitCountsOnceAndANewVisitCountsAgain) {
  const int before = Stat("ClickAllClickable");
  // Stops one short of the end: of nine props the first eight are tapped and the lighthouse is
  // left for later.
  for (int i = 0; i + 1 < static_cast<int>(std::size(kProps)); ++i) TapProp(kProps[i]);
  EXPECT_EQ(Stat("ClickAllClickable"), before) << "one prop is still untouched";
  TapProp("Castle");  // again, once its busy time is over
  world.AdvanceSeconds(2.2);
  TapProp("Castle");
  EXPECT_EQ(Stat("ClickAllClickable"), before) << "a prop tapped twice counts once";
  TapProp(kProps[std::size(kProps) - 1]);
  EXPECT_EQ(Stat("ClickAllClickable"), before + 1);
  // Longer than the sun's reaction of about three seconds, so the next round of taps is not
  // ignored merely because a prop is busy.
  world.AdvanceSeconds(3.5);
  for (const char* p : kProps) TapProp(p);
  EXPECT_EQ(Stat("ClickAllClickable"), before + 1) << "one count a visit";

  // Into a battle and back: a new visit of the menu.
  Tap("PlayButton");
  ASSERT_TRUE(InScene(SceneConstsName::Game));
  // Loads the menu straight from the battle. The new scene starts a new visit, while the statistic
  // lives in the profile and carries on from before + 1.
  world.runtime().scenes().LoadScene(SceneConstsName::MainMenu);
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  world.AdvanceSeconds(2);
  for (const char* p : kProps) TapProp(p);
  EXPECT_EQ(Stat("ClickAllClickable"), before + 2);
}

TEST_F(MenuSceneryTest, APressOnAButtonOverAPropIsTheButtonsAlone) {
  // Where the online button lies over the boat's tap box, the button takes the press.
  GameObject& online = Prop("OnlineButton");
  const engine::Rect r = online.GetComponent<engine::RectTransform>()->screenRect();
  // Twelve pixels in from the right edge at half height, the part of the button that reaches over
  // the boat.
  const engine::Vec2 point{r.x + r.width - 12, r.y + r.height / 2};
  engine::Camera* camera = engine::Camera::main(world.runtime());
  ASSERT_NE(camera, nullptr);
  const engine::Vec3 w = camera->ScreenToWorldPoint({point.x, point.y, 10});
  // Without this overlap the checks below would hold for the wrong reason, as the boat would not
  // have been under the press at all.
  ASSERT_TRUE(Prop("Boat").GetComponent<engine::BoxCollider2D>()->ContainsPoint({w.x, w.y}))
      << "the boat no longer lies under the button";
  int clicks = 0;
  online.GetComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
  testing_support::TapScreen(world, point);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(Prop("Boat").GetComponent<SquashAnimation>()->isAnimating());
  // The wait also catches a reaction that begins later than the frame of the tap.
  world.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(ScaleX("Boat"), 1);
}

TEST_F(MenuSceneryTest, TheSkyMovesWithoutAnyone) {
  // Clouds leave in turn (the second first), one every ten seconds, each from the far left.
  std::vector<GameObject*> clouds;
  for (int i = 0; i < 4; ++i) clouds.push_back(&Prop("Cloud" + std::to_string(i)));
  const double start = world.now();
  std::vector<std::pair<int, double>> departures;
  std::vector<float> last;
  for (GameObject* c : clouds) last.push_back(c->transform().localPosition().x);
  // With a departure each ten seconds, 35 seconds hold at least three wherever in the cycle the
  // test begins.
  while (world.now() < start + 35) {
    world.Step();
    for (int i = 0; i < 4; ++i) {
      const float x = clouds[static_cast<std::size_t>(i)]->transform().localPosition().x;
      // Clouds drift to the right, so a drop of more than one unit within a frame is the jump back
      // to the far left, which marks a departure.
      if (x < last[static_cast<std::size_t>(i)] - 1) departures.push_back({i, world.now() - start});
      last[static_cast<std::size_t>(i)] = x;
    }
  }
  ASSERT_GE(departures.size(), 3u);
  // The first cloud sent (before this test's clock) was cloud 1; then 2, 3 and 0 at ten-second steps.
  for (std::size_t k = 1; k < departures.size(); ++k)
    EXPECT_NEAR(departures[k].second - departures[k - 1].second, 10, 0.05);
  // The order wraps round: after cloud 3 comes (3 + 1) % 4 = 0.
  for (std::size_t k = 1; k < departures.size(); ++k)
    EXPECT_EQ(departures[k].first, (departures[k - 1].first + 1) % 4);

  // The shafts turn 50 degrees a second; the sign's lights glow and fade.
  GameObject& shafts = Prop("SunShafts");
  const float a0 = shafts.transform().eulerAngles().z;
  world.AdvanceSeconds(1);
  // The remainder handles a turn across 360 degrees: from 340 to 30 is -310, which becomes 50.
  EXPECT_NEAR(std::remainder(shafts.transform().eulerAngles().z - a0, 360.f), 50, 2);
  auto* light = world.runtime().Find("Light")->GetComponent<engine::Image>();
  // Start at the opposite ends so that the first frame replaces them. Sixty frames are two
  // seconds, enough for the light to come near both its darkest and its brightest.
  float low = 1, high = 0;
  for (int f = 0; f < 60; ++f) {
    world.Step();
    low = std::min(low, light->color.a);
    high = std::max(high, light->color.a);
  }
  EXPECT_LT(low, 0.2f);
  EXPECT_GT(high, 0.8f);
  // The sign has settled at its rest height.
  EXPECT_NEAR(Prop("TitleSign").GetComponent<engine::RectTransform>()->anchoredPosition().y, 180, 0.01);
}

TEST_F(MenuSceneryTest, LayersFollowTheCameraByTheirPower) {
  engine::Camera* camera = engine::Camera::main(world.runtime());
  ASSERT_NE(camera, nullptr);
  // Positions are noted before the camera moves, because only the shift is compared, not where a
  // layer stands.
  const float sky = Prop("CloudLayer").transform().position().x;
  const float island = Prop("CastleIsland").transform().position().x;
  camera->transform().SetPosition(camera->transform().position() + engine::Vec3{2, 0, 0});
  // The layers move in a frame's update, not when the camera is set. A shift of 2 takes the cloud
  // layer along by 2 * 0.6 = 1.2, while the castle's island stays where it was.
  world.Step();
  EXPECT_NEAR(Prop("CloudLayer").transform().position().x - sky, 2 * 0.6f, 1e-4);
  EXPECT_NEAR(Prop("CastleIsland").transform().position().x - island, 0, 1e-4);
}

}  // namespace
