// The skeletal runtime: data checks, track timing and callbacks, poses, skins, the components.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataTables.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::TrackEntry;
using Json = nlohmann::ordered_json;
using testing_support::TestWorld;

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    engine::DataTables tables(world.runtime().assetDir(), world.runtime().log());
    character = SkeletonData::Load(tables, "skeletons/character", world.runtime().log());
  }

  // A character whose state writes "<frames since start> <callback> <animation>" into the journal.
  SkeletonAnimation* Character() {
    auto* c = world.CreateWith<SkeletonAnimation>("character", character);
    engine::AnimationState& s = *c->state();
    s.start.Add([this](TrackEntry& e) { Note("start " + e.animationName()); });
    s.complete.Add([this](TrackEntry& e) { Note("complete " + e.animationName()); });
    s.end.Add([this](TrackEntry& e) { Note("end " + e.animationName()); });
    s.event.Add([this](TrackEntry&, const engine::SkeletonEvent& ev) { Note("event " + ev.name); });
    start = world.runtime().requestFrame();
    return c;
  }
  void Note(const std::string& what) {
    journal.push_back(std::to_string(world.runtime().requestFrame() - start) + " " + what);
  }

  TestWorld world;
  std::shared_ptr<const SkeletonData> character;
  std::vector<std::string> journal;
  std::int64_t start = 0;
};

using Journal = std::vector<std::string>;

TEST_F(SkeletonTest, SampleCharacterHasItsPartsAnimationsAndEvent) {
  ASSERT_TRUE(character);
  for (const char* slot : {"body", "eyeL", "eyeR", "mouth"}) EXPECT_GE(character->FindSlot(slot), 0) << slot;
  for (const char* anim : {"idle", "hit", "miss", "win", "lose"}) EXPECT_TRUE(character->FindAnimation(anim)) << anim;
  EXPECT_EQ(character->events, (std::vector<std::string>{"shoot"}));
  EXPECT_TRUE(character->defaultSkin());
  EXPECT_TRUE(character->FindSkin("blue"));
}

TEST_F(SkeletonTest, CompletionAndEventsFireOnTheirFrames) {
  struct Case {
    const char* animation;  // miss: 0.8 s, "shoot" at 0.25 s; win: 1 s, "shoot" at 0.5 s
    bool loop;
    int frames;
    Journal expected;
  };
  const Case cases[] = {
      {"miss", false, 60, {"0 start miss", "8 event shoot", "24 complete miss"}},
      {"miss",
       true,
       60,
       {"0 start miss", "8 event shoot", "24 complete miss", "32 event shoot", "48 complete miss", "56 event shoot"}},
      {"win", false, 45, {"0 start win", "15 event shoot", "30 complete win"}},
      {"win", true, 60, {"0 start win", "15 event shoot", "30 complete win", "45 event shoot", "60 complete win"}},
  };
  for (const Case& c : cases) {
    journal.clear();
    SkeletonAnimation* s = Character();
    s->state()->SetAnimation(0, c.animation, c.loop);
    world.Step(c.frames + 1);
    EXPECT_EQ(journal, c.expected) << c.animation << (c.loop ? " looping" : "");
    world.runtime().Destroy(&s->gameObject());
    world.Step();
  }
}

TEST_F(SkeletonTest, TimeScalesOfEntryStateAndComponentMultiply) {
  struct Case {
    float entry, state, component;
    int completeFrame;  // "win" lasts 1 s
  };
  for (const Case c : {Case{2, 1, 1, 15}, Case{1, 0.5f, 1, 60}, Case{1, 1, 2, 15}, Case{2, 2, 0.5f, 15}}) {
    journal.clear();
    SkeletonAnimation* s = Character();
    s->state()->SetAnimation(0, "win", false)->SetTimeScale(c.entry);
    s->state()->SetTimeScale(c.state);
    s->SetTimeScale(c.component);
    world.Step(70);
    EXPECT_NE(std::find(journal.begin(), journal.end(), std::to_string(c.completeFrame) + " complete win"),
              journal.end())
        << c.entry << " " << c.state << " " << c.component;
    world.runtime().Destroy(&s->gameObject());
    world.Step();
  }
}

TEST_F(SkeletonTest, UnknownAnimationsAndSkinsAreRefusedAndLogged) {
  SkeletonAnimation* s = Character();
  EXPECT_EQ(s->state()->SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(s->state()->AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_EQ(s->state()->SetAnimation(-1, "idle", true), nullptr);
  EXPECT_TRUE(world.log().Contains("no animation 'dance'"));
  EXPECT_TRUE(journal.empty());

  ASSERT_TRUE(s->skeleton()->SetSkin("blue"));
  EXPECT_FALSE(s->skeleton()->SetSkin("green"));
  EXPECT_EQ(s->skeleton()->skinName(), "blue") << "the skin in use stays";
  EXPECT_TRUE(world.log().Contains("no skin 'green'"));
  EXPECT_FALSE(s->skeleton()->SetAttachment("mouth", "frown"));
  EXPECT_FALSE(s->skeleton()->SetAttachment("tail", "smile"));
  EXPECT_EQ(s->skeleton()->FindSlot("mouth")->attachment, "smile");
}

TEST_F(SkeletonTest, ClearedTrackEndsOnceAndStaysSilent) {
  SkeletonAnimation* s = Character();
  s->state()->SetAnimation(0, "miss", true);
  world.Step(10);
  s->state()->ClearTrack(0);
  world.Step(100);
  EXPECT_EQ(journal, (Journal{"0 start miss", "8 event shoot", "10 end miss"}));
  EXPECT_EQ(s->state()->GetCurrent(0), nullptr);
  s->state()->ClearTracks();  // nothing left to end
  EXPECT_EQ(journal.size(), 3u);
}

TEST_F(SkeletonTest, DisabledComponentFreezesItsTracks) {
  SkeletonAnimation* s = Character();
  std::shared_ptr<TrackEntry> e = s->state()->SetAnimation(0, "win", false);
  world.Step(7);
  const float frozen = e->trackTime();
  s->SetEnabled(false);
  world.Step(100);
  EXPECT_EQ(e->trackTime(), frozen);
  EXPECT_EQ(journal, (Journal{"0 start win"}));
  s->SetEnabled(true);
  world.Step(30);
  EXPECT_EQ(journal.back(), "130 complete win") << "it goes on where it stopped: 6 + 24 frames of play";
}

TEST_F(SkeletonTest, QueuedAnimationTakesOverWhenThePreviousEnds) {
  SkeletonAnimation* s = Character();
  s->state()->SetAnimation(0, "hit", false);  // 0.6 s
  s->state()->AddAnimation(0, "idle", true, 0);
  world.Step(19);
  EXPECT_EQ(journal, (Journal{"0 start hit", "18 complete hit", "18 end hit", "18 start idle"}));
  EXPECT_EQ(s->animationName(), "idle");

  // A take-over inside a frame cuts the previous entry there and gives the rest of the frame on.
  start = world.runtime().requestFrame();
  journal.clear();
  s->state()->SetAnimation(0, "hit", false);
  s->state()->AddAnimation(0, "miss", false, 0.55f);
  world.Step(18);
  EXPECT_EQ(journal, (Journal{"0 end idle", "0 start hit", "17 end hit", "17 start miss"}));
  EXPECT_NEAR(s->state()->GetCurrent(0)->trackTime(), 17.0 / 30 - 0.55, 1e-5);

  // Behind a loop that already plays, "when it ends" is the end of the loop under way.
  s->state()->SetAnimation(0, "miss", true);  // 0.8 s
  world.Step(30);
  start = world.runtime().requestFrame();
  journal.clear();
  s->state()->AddAnimation(0, "win", false, 0);
  world.Step(20);
  EXPECT_EQ(journal, (Journal{"2 event shoot", "18 complete miss", "18 end miss", "18 start win"}));
}

TEST_F(SkeletonTest, CompletionCallbackMaySetTheNextAnimation) {
  // The reaction pattern: when the reaction completes, go back to idle from that callback.
  SkeletonAnimation* s = Character();
  auto sub = s->state()->OnComplete("hit", [s](TrackEntry&) { s->state()->SetAnimation(0, "idle", false); });
  int idleCompletes = 0;
  auto idle = s->state()->OnComplete("idle", [&](TrackEntry&) { ++idleCompletes; });
  s->state()->SetAnimation(0, "hit", false);
  world.Step(19 + 36);
  EXPECT_EQ(journal, (Journal{"0 start hit", "18 complete hit", "18 end hit", "18 start idle", "54 complete idle"}));
  EXPECT_EQ(idleCompletes, 1);
}

TEST_F(SkeletonTest, AnAnimationSetFromACallbackCountsFromTheNextFrameOnAnyTrack) {
  // Track 1's reaction sets an animation on the track stepped before it or on the one after it
  // (there since an entry set and cleared), in the middle of a step: neither moves in that step.
  for (const int target : {0, 2}) {
    SCOPED_TRACE("track " + std::to_string(target));
    journal.clear();
    SkeletonAnimation* s = Character();
    s->state()->SetAnimation(2, "idle", true);
    s->state()->ClearTrack(2);
    auto sub =
        s->state()->OnComplete("hit", [s, target](TrackEntry&) { s->state()->SetAnimation(target, "miss", false); });
    s->state()->SetAnimation(1, "hit", false);  // 0.6 s
    world.Step(19 + 25);
    EXPECT_EQ(journal, (Journal{"0 start idle", "0 end idle", "0 start hit", "18 complete hit", "18 start miss",
                                "26 event shoot", "42 complete miss"}));
    world.runtime().Destroy(&s->gameObject());
    world.Step();
  }
}

TEST_F(SkeletonTest, TrackTimeCanBeResetAndCallbacksCountFromThere) {
  SkeletonAnimation* s = Character();
  std::shared_ptr<TrackEntry> e = s->state()->SetAnimation(0, "miss", false);
  world.Step(21);
  e->SetTrackTime(0);
  world.Step(30);
  EXPECT_EQ(journal, (Journal{"0 start miss", "8 event shoot", "28 event shoot", "44 complete miss"}));
}

TEST_F(SkeletonTest, AnimationsPoseBonesAndSlotsAndSkinsTintParts) {
  SkeletonAnimation* s = Character();
  engine::Skeleton& sk = *s->skeleton();
  sk.SetSkin("blue");
  s->state()->SetAnimation(0, "win", false);
  world.Step(1 + 8);  // 8/30 s in: just past the jump's top (+0.3 at 0.25 s) on its way down
  EXPECT_NEAR(sk.FindBone("body")->y, 0.5f + 0.28f, 0.005f);
  EXPECT_EQ(sk.FindSlot("mouth")->attachment, "open");
  EXPECT_NEAR(sk.FindBone("eyeL")->worldPosition().y, sk.FindBone("body")->worldPosition().y + 0.25f, 0.05f);

  std::vector<engine::SkeletonPart> parts = sk.Parts();
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[0].attachment->sprite, "character/body");
  EXPECT_NEAR(parts[0].color.b, 1.0f, 1e-6f);
  EXPECT_LT(parts[0].color.r, 0.5f) << "the blue skin's body";
  EXPECT_EQ(parts[3].attachment->sprite, "character/mouth_open");
  s->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(sk.Parts()[1].color.a, 0.5f);

  s->ClearState();
  EXPECT_EQ(sk.FindSlot("mouth")->attachment, "smile");
  EXPECT_NEAR(sk.FindBone("body")->worldPosition().y, 0.5f, 1e-6f);
}

// Bones are posed when first looked at after a step, not in every step: one looked at every frame
// and one looked at only at the end show the same pose, through the component or a kept reference.
TEST_F(SkeletonTest, ASkeletonLookedAtOnlyNowShowsThePoseOfOneLookedAtEveryFrame) {
  SkeletonAnimation* watched = Character();
  SkeletonAnimation* unwatched = Character();
  const engine::Skeleton& kept = *unwatched->skeleton();
  for (SkeletonAnimation* s : {watched, unwatched}) s->state()->SetAnimation(0, "win", false);
  const auto pose = [](const engine::Skeleton& sk) {
    std::vector<float> out;
    for (const engine::SkeletonPart& p : sk.Parts())
      out.insert(out.end(), {p.transform.a, p.transform.b, p.transform.c, p.transform.d, p.transform.tx, p.transform.ty,
                             p.color.a});
    return out;
  };
  for (int frame = 0; frame < 12; ++frame) {
    world.Step();
    EXPECT_FALSE(watched->skeleton()->bones().empty());  // a look
    if (frame == 5) watched->state()->SetAnimation(0, "idle", true);
    if (frame == 5) unwatched->state()->SetAnimation(0, "idle", true);
  }
  EXPECT_EQ(pose(kept), pose(*watched->skeleton()));
  EXPECT_EQ(kept.bones().back().worldPosition().y, watched->skeleton()->bones().back().worldPosition().y);
  unwatched->ClearState();
  EXPECT_NEAR(kept.bones()[1].worldPosition().y, 0.5f, 1e-6f) << "the setup pose";
}

// A skeleton looked at after every frame shows the pose its tracks give at that frame, whichever
// way its step went: a plain move, an event or the end of a loop, a key reached, a keyed colour.
TEST_F(SkeletonTest, ASkeletonLookedAtEveryFrameShowsThePoseItsTracksGiveThen) {
  const auto pose = [](const std::vector<engine::Bone>& bones) {
    std::vector<float> out;
    for (const engine::Bone& b : bones)
      out.insert(out.end(), {b.world.a, b.world.b, b.world.c, b.world.d, b.world.tx, b.world.ty});
    return out;
  };
  for (const char* animation : {"idle", "hit", "miss", "win", "lose"}) {
    SCOPED_TRACE(animation);
    SkeletonAnimation* s = Character();
    s->state()->SetAnimation(0, animation, true);
    engine::Skeleton posed(character);
    for (int frame = 0; frame < 50; ++frame) {
      world.Step();
      s->state()->Apply(posed);
      posed.UpdateWorldTransform();
      ASSERT_EQ(pose(std::as_const(*s->skeleton()).bones()), pose(std::as_const(posed).bones())) << "frame " << frame;
    }
  }
}

// The box is kept between looks while nothing changed; every way to change the parts is seen.
TEST_F(SkeletonTest, BoundsFollowEveryChangeOfThePose) {
  SkeletonAnimation* s = Character();
  engine::Skeleton& sk = *s->skeleton();
  const auto box = [&sk] {
    engine::Rect r;
    EXPECT_TRUE(sk.Bounds(r));
    return r;
  };
  const engine::Rect setup = box();
  EXPECT_EQ(box(), setup);
  struct Case {
    const char* name;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"an animation step", [&] {
         s->state()->SetAnimation(0, "win", false);
         world.Step(1 + 8);
       }},
      {"a bone moved by hand", [&] {
         sk.bones()[1].x += 0.5f;
         sk.UpdateWorldTransform();
       }},
      {"a slot emptied", [&] { sk.FindSlot("body")->attachment.clear(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Rect before = box();
    c.change();
    EXPECT_NE(box(), before);
  }
}

TEST_F(SkeletonTest, WorldSkeletonDrawsEachSlotAtTheObject) {
  auto* cam = world.CreateWith<engine::Camera>("camera");
  SkeletonAnimation* s = Character();
  ASSERT_TRUE(s->renderer());
  s->transform().SetPosition({2, 1, 0});
  s->transform().SetLocalScale({2, 2, 1});
  world.Step();
  engine::DrawList list;
  s->renderer()->Draw(list, *cam);
  ASSERT_EQ(list.sprites().size(), 4u);
  EXPECT_EQ(list.sprites()[0].name(), "character/body");
  EXPECT_EQ(list.sprites()[1].name(), "character/eye");
  // 720 px show 10 units: the body (1 unit, doubled) is 144 px, its centre 1 unit above the object.
  EXPECT_NEAR(list.sprites()[0].size.x, 144, 2);
  const engine::Vec3 body = cam->WorldToScreenPoint({2, 2, 0});
  EXPECT_NEAR(list.sprites()[0].position.x, body.x, 3);
  EXPECT_NEAR(list.sprites()[0].position.y, body.y, 3);
  EXPECT_NEAR(s->renderer()->boundsCenter().x, 2, 0.05f);
  EXPECT_GT(s->renderer()->boundsSize().y, 1.9f);
}

TEST_F(SkeletonTest, FrozenSkeletonStillShowsSoItsVisibilityCanWakeIt) {
  world.CreateWith<engine::Camera>("camera");
  engine::RenderSystem& render = world.runtime().Module<engine::RenderSystem>();
  SkeletonAnimation* s = Character();
  s->state()->SetAnimation(0, "idle", true);
  world.Step();
  s->SetEnabled(false);
  world.Step();
  EXPECT_EQ(render.lastFrame().sprites().size(), 4u);
  EXPECT_TRUE(s->renderer()->isVisible());
  s->transform().SetPosition({100, 0, 0});
  world.Step();
  EXPECT_FALSE(s->renderer()->isVisible()) << "off screen";
  EXPECT_TRUE(render.lastFrame().empty());
}

TEST_F(SkeletonTest, UiComponentHasTheSameApiAndDrawsOnScreen) {
  auto* g = world.CreateWith<engine::SkeletonGraphic>("eyes", character);
  g->SetInitialSkinName("red");
  ASSERT_TRUE(g->valid());
  g->state()->SetAnimation(0, "idle", true);
  world.Step(5);
  EXPECT_EQ(g->animationName(), "idle");
  engine::DrawList list;
  g->Draw(list, engine::UiDrawState{});
  ASSERT_EQ(list.sprites().size(), 4u);
  EXPECT_EQ(list.sprites()[0].space, engine::DrawSpace::Screen);
  EXPECT_NEAR(list.sprites()[0].size.y, g->pixelsPerUnit * g->skeleton()->FindBone("body")->scaleY, 2);
  g->color.a = 0;
  list.Clear();
  g->Draw(list, engine::UiDrawState{});
  EXPECT_TRUE(list.empty());
}

TEST_F(SkeletonTest, BrokenDataIsLoggedWithTheFaultAndRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "leg"}]})", "parent 'leg'"},
      {R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "defined twice"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "hip"}]})", "unknown bone 'hip'"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "x"}]})",
       "no skin has attachment 'x'"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
          "skins": {"default": {"s": {"a": {"width": 1}}}}})",
       "'sprite' is missing"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"events": [{"time": 0.1, "name": "boom"}]}}})",
       "unknown event 'boom'"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"rotate": [[1, 0], [0.5, 1]]}}}}})",
       "not in time order"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"root": {"wiggle": [[0, 1]]}}}}})",
       "unknown timeline"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "blue"}]})", "not a colour"},
      {R"({"bones": [{"name": "root", "x": "far"}]})", "not a number"},
  };
  for (const auto& [text, fault] : cases) {
    world.log().Clear();
    EXPECT_FALSE(SkeletonData::FromJson(Json::parse(text), "test skeleton", world.runtime().log())) << text;
    EXPECT_TRUE(world.log().Contains("test skeleton")) << text;
    EXPECT_TRUE(world.log().Contains(fault)) << fault;
  }
  auto* s = world.CreateWith<SkeletonAnimation>("empty");
  EXPECT_FALSE(s->Initialize(nullptr));
  EXPECT_FALSE(s->valid());
  world.Step();  // an invalid component updates and draws nothing, without failing
}

}  // namespace

namespace {

// Whether the camera sees a skeleton is first asked of the reach its data allows, and only near
// the edge of the view of its posed box: both must give the same answer everywhere.
TEST(SkeletonReach, BoundsThePoseAndAnswersVisibilityAsTheBoxDoes) {
  TestWorld world;
  engine::DataTables tables(world.runtime().assetDir(), world.runtime().log());
  auto* camera = world.CreateWith<engine::Camera>("camera");
  camera->transform().SetPosition({0, 0, -10});
  for (const char* path : {"skeletons/character", "skeletons/ship_body", "skeletons/ship_eyes"}) {
    SCOPED_TRACE(path);
    const std::shared_ptr<const SkeletonData> data = SkeletonData::Load(tables, path, world.runtime().log());
    ASSERT_TRUE(data);
    auto* s = world.CreateWith<SkeletonAnimation>(path, data);
    if (std::string(path) == "skeletons/ship_body") {
      ASSERT_TRUE(s->skeleton()->SetAttachment("body", "classic_h3"));
    }
    int checked = 0, inView = 0, outOfView = 0;
    for (const engine::SkeletonAnimationData& anim : data->animations) {
      s->state()->SetAnimation(0, anim.name, true);
      for (int step = 0; step < 12; ++step) {
        world.AdvanceSeconds(anim.duration / 10);
        float reach = 0;
        ASSERT_TRUE(s->skeleton()->Reach(reach));
        engine::Rect box;
        if (s->skeleton()->Bounds(box)) {
          EXPECT_LE(std::max(std::abs(box.x), std::abs(box.x + box.width)), reach) << anim.name;
          EXPECT_LE(std::max(std::abs(box.y), std::abs(box.y + box.height)), reach) << anim.name;
        }
        // Placed across the view's edges, turned and scaled.
        for (float x = -12; x <= 12; x += 0.37f) {
          s->transform().SetPosition({x, x * 0.4f - 3, 0});
          s->transform().SetLocalEulerAngles({0, 0, x * 17});
          s->transform().SetLocalScale({1 + x / 20, 1 - x / 30, 1});
          engine::Vec3 center;
          engine::Vec2 size;
          s->renderer()->WorldBox(center, size);
          const bool seen = s->renderer()->IsVisibleTo(*camera);
          ASSERT_EQ(seen, camera->IsVisible(center, size)) << anim.name << " at " << x;
          ++checked;
          (seen ? inView : outOfView) += 1;
        }
      }
    }
    EXPECT_GT(inView, checked / 10);
    EXPECT_GT(outOfView, checked / 10);
    // Bones moved by code can go anywhere: the box itself is measured then.
    ASSERT_NE(s->skeleton()->FindBone(data->bones.front().name), nullptr);
    float reach = 0;
    EXPECT_FALSE(s->skeleton()->Reach(reach));
  }
}

// The reach follows what the slots show: a bigger attachment set by code widens it.
TEST(SkeletonReach, FollowsTheAttachmentShown) {
  TestWorld world;
  engine::DataTables tables(world.runtime().assetDir(), world.runtime().log());
  const auto data = SkeletonData::Load(tables, "skeletons/ship_body", world.runtime().log());
  ASSERT_TRUE(data);
  engine::Skeleton skeleton(data);
  ASSERT_TRUE(skeleton.SetAttachment("body", "classic_1"));
  float small = 0, large = 0;
  ASSERT_TRUE(skeleton.Reach(small));
  ASSERT_TRUE(skeleton.SetAttachment("body", "classic_h3"));
  ASSERT_TRUE(skeleton.Reach(large));
  EXPECT_GT(large, small * 2);
  engine::Rect box;
  ASSERT_TRUE(skeleton.Bounds(box));
  EXPECT_LE(box.x + box.width, large);
}

}  // namespace

namespace {

// A slot keyed by the same key frame after frame is not compared again, so whatever else changes
// it must be seen: code setting it, a higher track taking it over and then letting it go.
TEST_F(SkeletonTest, AKeyedSlotIsShownAgainAfterAnythingElseChangedIt) {
  SkeletonAnimation* s = Character();
  engine::Skeleton& sk = *s->skeleton();
  const auto mouth = [&] { return std::as_const(sk).slots()[3].attachment; };
  ASSERT_EQ(std::as_const(sk).slots()[3].name(), "mouth");
  s->state()->SetAnimation(0, "lose", true);
  world.Step(3);
  EXPECT_EQ(mouth(), "sad");
  ASSERT_TRUE(sk.SetAttachment("mouth", "smile"));
  world.Step();
  EXPECT_EQ(mouth(), "sad") << "set by code";
  sk.slots()[3].attachment = "open";
  world.Step();
  EXPECT_EQ(mouth(), "sad") << "written into the slot";
  s->state()->SetAnimation(1, "win", true);
  world.Step(3);
  EXPECT_EQ(mouth(), "open") << "the higher track";
  s->state()->ClearTrack(1);
  world.Step(2);
  EXPECT_EQ(mouth(), "sad") << "the lower track again";
}

}  // namespace

namespace {

// Two tracks over two slots: "blink" keys the eye now and then and tints the mouth, "look" keys the
// eye alike and tints nothing, both tick at 0.58 s; "frown" keys both slots, the mouth only from
// 0.3 s on.
const char* kFaceSkeleton = R"({
  "bones": [{"name": "root"}],
  "events": ["tick"],
  "slots": [{"name": "eye", "bone": "root", "attachment": "shut"}, {"name": "mouth", "bone": "root", "attachment": "smile"}],
  "skins": {
    "default": {"eye": {"open": {"sprite": "eye"}, "shut": {"sprite": "eye"}},
                "mouth": {"smile": {"sprite": "mouth"}, "sad": {"sprite": "mouth"}}},
    "other": {"eye": {"open": {"sprite": "eye2"}}}
  },
  "animations": {
    "blink": {"duration": 1, "slots": {
      "eye": {"attachment": [[0, "open"], [0.5, "shut"], [0.6, "open"]]},
      "mouth": {"color": [[0, "#ffffff"], [0.4, "#ff0000"], [1, "#ff0000"]]}},
      "events": [{"time": 0.58, "name": "tick"}]},
    "look": {"duration": 1, "slots": {"eye": {"attachment": [[0, "open"], [0.5, "shut"], [0.6, "open"]]}},
      "events": [{"time": 0.58, "name": "tick"}]},
    "frown": {"duration": 0.8, "slots": {
      "eye": {"attachment": [[0, "shut"]]}, "mouth": {"attachment": [[0.3, "sad"]]}}}
  }
})";

enum class Stepping {
  kInOne,            // Step, as the components do
  kUpdateThenApply,  // Update, then ApplySlots
  kForgettingFirst,  // the same, with nothing known of what the slots were given before
};

// A skeleton and its animation state on frames of their own (an entry set before a step skips
// that step, as on the runtime's frames), with a journal of "<frame> <callback> <animation>".
struct Face {
  Face(const std::shared_ptr<const SkeletonData>& data, const char* animation, Stepping stepping_)
      : skeleton(data), spare(data), state(data), stepping(stepping_) {
    state.SetFrameSource([this] { return frame; });
    state.complete.Add([this](TrackEntry& e) { Note("complete", e); });
    state.event.Add([this](TrackEntry& e, const engine::SkeletonEvent& ev) { Note(ev.name, e); });
    state.SetAnimation(0, animation, true);
  }
  void Note(const std::string& what, const TrackEntry& e) {
    journal.push_back(std::to_string(frame) + " " + what + " " + e.animationName());
  }
  void Step() {
    const float dt = 1.0f / 30;
    if (stepping == Stepping::kInOne) {
      state.Step(dt, skeleton);
    } else {
      state.Update(dt);
      if (stepping == Stepping::kForgettingFirst) {
        // Two ways, each enough alone, to an apply that starts from nothing known: the state
        // applied to another skeleton in between, and a write into the slots.
        state.ApplySlots(spare);
        skeleton.slots();
      }
      state.ApplySlots(skeleton);
    }
    ++frame;
  }
  std::vector<std::tuple<std::string, float, float, float, float>> Shown() const {
    std::vector<std::tuple<std::string, float, float, float, float>> out;
    for (const engine::Slot& s : skeleton.slots())
      out.emplace_back(s.attachment, s.color.r, s.color.g, s.color.b, s.color.a);
    return out;
  }
  // Each track's track time and animation time, bit for bit.
  std::vector<std::pair<float, float>> Times() const {
    std::vector<std::pair<float, float>> out;
    for (int track = 0; track < 2; ++track)
      if (const auto e = state.GetCurrent(track)) out.emplace_back(e->trackTime(), e->animationTime());
    return out;
  }
  engine::Skeleton skeleton;
  engine::Skeleton spare;  // another skeleton of the same data
  engine::AnimationState state;
  Stepping stepping;
  std::int64_t frame = 0;  // the step under way, or the next one between steps
  std::vector<std::string> journal;
};

// Slots keep what the tracks gave them while nothing could change it, and most steps only move a
// track on: every change that could matter must be seen. Each case is made alike to a face
// stepped in one walk, to one updated and applied in two calls and to one that forgets what its
// slots were given before every apply; their slots and times must match after every step, and
// their callbacks at the end.
TEST(AppliedSlots, MatchAnApplyThatRemembersNothingAfterEveryChange) {
  TestWorld world;
  const auto data = SkeletonData::FromJson(Json::parse(kFaceSkeleton), "face", world.runtime().log());
  ASSERT_TRUE(data);
  struct Case {
    const char* name;
    std::function<void(Face&, int step)> change;  // at every step, before it
  };
  const auto at = [](int when, std::function<void(Face&)> f) {
    return [when, f](Face& face, int step) {
      if (step == when) f(face);
    };
  };
  // Step 20 is 2/3 s into "blink" or "look": the eye shows "open" from its key at 0.6 s, and the
  // tick at 0.58 s has fired.
  const Case cases[] = {
      {"nothing", [](Face&, int) {}},
      {"an attachment set by code", at(20, [](Face& f) { f.skeleton.SetAttachment("eye", "shut"); })},
      {"a slot written by code", at(20, [](Face& f) { f.skeleton.FindSlot("eye")->attachment = "shut"; })},
      {"the slot list written by code", at(20, [](Face& f) { f.skeleton.slots()[0].attachment.clear(); })},
      {"a colour written by code", at(20, [](Face& f) { f.skeleton.FindSlot("mouth")->color = {0, 0, 1, 1}; })},
      {"the slots set to the setup pose", at(20, [](Face& f) { f.skeleton.SetSlotsToSetupPose(); })},
      {"the skin changed", at(20, [](Face& f) { f.skeleton.SetSkin("other"); })},
      {"another animation set", at(20, [](Face& f) { f.state.SetAnimation(0, "frown", true); })},
      {"another animation set and applied at once", at(20, [](Face& f) {
         f.state.SetAnimation(0, "frown", true);
         f.state.ApplySlots(f.skeleton);
       })},
      {"an animation queued", at(20, [](Face& f) { f.state.AddAnimation(0, "frown", false, 0); })},
      {"the track cleared", at(20, [](Face& f) { f.state.ClearTrack(0); })},
      {"a higher track set and cleared",
       [](Face& f, int step) {
         if (step == 20) f.state.SetAnimation(1, "frown", false);
         if (step == 35) f.state.ClearTrack(1);
       }},
      {"the entry's time set back before the tick", at(20, [](Face& f) { f.state.GetCurrent(0)->SetTrackTime(0.55f); })},
      {"the entry's time set on past the tick", at(10, [](Face& f) { f.state.GetCurrent(0)->SetTrackTime(0.7f); })},
      {"the entry stops looping and loops again",
       [](Face& f, int step) {
         if (step == 20) f.state.GetCurrent(0)->SetLoop(false);
         if (step == 45) f.state.GetCurrent(0)->SetLoop(true);
       }},
      {"the entry's time scale changed", at(20, [](Face& f) { f.state.GetCurrent(0)->SetTimeScale(0.1f); })},
      {"the state's time scale changed", at(20, [](Face& f) { f.state.SetTimeScale(2.5f); })},
      {"the state stepped on another skeleton", at(20, [](Face& f) {
         f.state.Update(0.85f);  // on to 0.52 s into "blink", where the eye is shut
         f.state.ApplySlots(f.spare);
       })},
  };
  for (const char* animation : {"blink", "look"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", playing " + animation);
      Face inOne(data, animation, Stepping::kInOne), kept(data, animation, Stepping::kUpdateThenApply),
          fresh(data, animation, Stepping::kForgettingFirst);
      for (int step = 0; step < 70; ++step) {
        for (Face* f : {&inOne, &kept, &fresh}) {
          c.change(*f, step);
          f->Step();
        }
        ASSERT_EQ(kept.Shown(), fresh.Shown()) << "step " << step;
        ASSERT_EQ(inOne.Shown(), fresh.Shown()) << "step " << step << ", in one walk";
        ASSERT_EQ(kept.Times(), fresh.Times()) << "step " << step;
        ASSERT_EQ(inOne.Times(), fresh.Times()) << "step " << step << ", in one walk";
      }
      EXPECT_EQ(kept.journal, fresh.journal);
      EXPECT_EQ(inOne.journal, fresh.journal) << "in one walk";
      EXPECT_FALSE(fresh.journal.empty());
    }
  }
}

}  // namespace

namespace {

// One slot on the root bone showing a unit square ("small") or a bar six units wide ("big"); the
// skin "wide" widens "small" as well. "idle" breathes, so an animated skeleton's posed box
// changes every frame while its reach does not.
std::shared_ptr<const SkeletonData> Shapes(engine::Logger& log, const std::string& shown) {
  return SkeletonData::FromJson(Json::parse(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "s", "bone": "root", "attachment": ")" + shown + R"("}],
    "skins": {"default": {"s": {"small": {"sprite": "shape", "width": 1, "height": 1},
                                "big": {"sprite": "shape", "width": 6, "height": 1}}},
              "wide": {"s": {"small": {"sprite": "shape", "width": 6, "height": 1}}}},
    "animations": {"idle": {"duration": 1, "bones": {"root": {"scale": [[0, 1, 1], [0.5, 1.02, 0.98], [1, 1, 1]]}}}}
  })"),
                                "shapes", log);
}

enum class Asked { kDirectly, kBySkippedFrames, kByDrawnFrames };

// A camera 10 units high on 1280 x 720 (8.9 units either side) under a rig, leaving layer 5
// out; a breathing skeleton under a holder at the origin; another parent 5 units left.
struct VisibleShip {
  VisibleShip(Asked asked_, engine::Vec3 start) : asked(asked_) {
    render = &world.runtime().Module<engine::RenderSystem>();
    if (asked == Asked::kByDrawnFrames) render->nullBackend();
    rig = world.Create("rig");
    camera = world.Create("camera", rig)->AddComponent<engine::Camera>();
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->cullingMask = ~(1 << 5);
    holder = world.Create("holder");
    other = world.Create("other");
    other->transform().SetPosition({-5, 0, 0});
    ship = world.Create("ship", holder);
    ship->transform().SetLocalPosition(start);
    animation = ship->AddComponent<SkeletonAnimation>(Shapes(world.runtime().log(), "small"));
    animation->state()->SetAnimation(0, "idle", true);
    renderer = animation->renderer();
    world.Step();
  }
  engine::Skeleton& skeleton() { return *animation->skeleton(); }

  // Whether a camera sees the ship: asked of each camera, or read after a frame.
  bool Answer() {
    if (asked != Asked::kDirectly) {
      world.Step();
      return renderer->isVisible();
    }
    bool seen = false;
    for (const engine::Camera* c : render->cameras()) seen = renderer->IsVisibleTo(*c) || seen;
    return seen;
  }
  // The same from the scene as it is: the posed box against each camera's view.
  bool Expected() {
    if (asked != Asked::kDirectly && !renderer->isActiveAndEnabled()) return false;
    engine::Vec3 center;
    engine::Vec2 size;
    renderer->WorldBox(center, size);
    for (const engine::Camera* c : render->cameras())
      if (c->isActiveAndEnabled() && (c->cullingMask & (1 << ship->layer())) != 0 && c->IsVisible(center, size))
        return true;
    return false;
  }

  TestWorld world;
  Asked asked;
  engine::RenderSystem* render;
  engine::GameObject *rig, *holder, *other, *ship;
  engine::Camera* camera;
  SkeletonAnimation* animation;
  engine::SkeletonRenderer* renderer;
};

struct VisibilityChange {
  const char* name;
  engine::Vec3 start;  // where the ship starts, in its holder
  std::function<void(VisibleShip&)> apply;
};

// A camera's answer about a skeleton is kept while nothing it depends on changes. Each change
// here turns the answer over, so a kept answer that missed it would be caught, asked directly,
// through skipped frames and through drawn frames.
TEST(SkeletonVisibility, AKeptAnswerGivesWayToEveryChangeThatTurnsIt) {
  const engine::Vec3 right{10, 0, 0}, centre{0, 0, 0};
  const VisibilityChange changes[] = {
      {"the camera moves", right, [](VisibleShip& s) { s.camera->transform().SetLocalPosition({5, 0, -10}); }},
      {"the camera's rig moves", right, [](VisibleShip& s) { s.rig->transform().SetPosition({5, 0, 0}); }},
      {"the camera zooms out", right, [](VisibleShip& s) { s.camera->orthographicSize = 8; }},
      {"the screen widens", right,
       [](VisibleShip& s) { s.world.runtime().Module<engine::Screen>().SetSize(2400, 720); }},
      {"the viewport loses half its height", right, [](VisibleShip& s) { s.camera->viewport = {0, 0, 1, 0.5f}; }},
      {"a second camera looks at it", right,
       [](VisibleShip& s) {
         auto* second = s.world.CreateWith<engine::Camera>("second");
         second->transform().SetPosition({10, 0, -10});
       }},
      {"the mask leaves every layer out", centre, [](VisibleShip& s) { s.camera->cullingMask = 0; }},
      {"the ship goes to a layer the camera leaves out", centre, [](VisibleShip& s) { s.ship->SetLayer(5); }},
      {"the ship moves", right, [](VisibleShip& s) { s.ship->transform().SetLocalPosition({5, 0, 0}); }},
      {"its holder moves", right, [](VisibleShip& s) { s.holder->transform().SetPosition({-5, 0, 0}); }},
      {"its holder shrinks", right, [](VisibleShip& s) { s.holder->transform().SetLocalScale({0.5f, 0.5f, 1}); }},
      {"the ship grows", right, [](VisibleShip& s) { s.ship->transform().SetLocalScale({4, 4, 1}); }},
      {"the ship changes parent", right,
       [](VisibleShip& s) { s.ship->transform().SetParent(&s.other->transform(), false); }},
      {"a bigger attachment is shown", right, [](VisibleShip& s) { ASSERT_TRUE(s.skeleton().SetAttachment("s", "big")); }},
      {"the skin widens the attachment", right, [](VisibleShip& s) { ASSERT_TRUE(s.skeleton().SetSkin("wide")); }},
      {"the slot is written directly", right, [](VisibleShip& s) { s.skeleton().slots()[0].attachment = "big"; }},
      {"the skeleton is made again from other data", right,
       [](VisibleShip& s) { ASSERT_TRUE(s.animation->Initialize(Shapes(s.world.runtime().log(), "big"))); }},
      {"the animation gives way to a bigger one added after it", right,
       [](VisibleShip& s) {
         // Both live at once, so the newcomer cannot take the old one's place in memory.
         auto* bigger = s.ship->AddComponent<SkeletonAnimation>(Shapes(s.world.runtime().log(), "big"));
         ASSERT_EQ(bigger->renderer(), s.renderer);
         s.world.runtime().Destroy(s.animation);
         s.world.Step();
         s.animation = bigger;
       }},
      {"the skeleton is frozen and a bone moved by code", right,
       [](VisibleShip& s) {
         s.animation->SetEnabled(false);
         s.skeleton().FindBone("root")->x = -10;
         s.skeleton().UpdateWorldTransform();
       }},
      {"a bone of a skeleton frozen a frame before is moved by code", right,
       [](VisibleShip& s) {
         // Asked once frozen, so the kept answer is one for the components as they are now.
         s.animation->SetEnabled(false);
         ASSERT_FALSE(s.Answer());
         s.skeleton().FindBone("root")->x = -10;
         s.skeleton().UpdateWorldTransform();
       }},
      {"the renderer is disabled, moved into view and enabled", right,
       [](VisibleShip& s) {
         s.renderer->SetEnabled(false);
         s.world.Step();
         s.ship->transform().SetLocalPosition({5, 0, 0});
         s.renderer->SetEnabled(true);
       }},
      {"the holder is deactivated, moved into view and activated", right,
       [](VisibleShip& s) {
         s.holder->SetActive(false);
         s.world.Step();
         s.holder->transform().SetPosition({-5, 0, 0});
         s.holder->SetActive(true);
       }},
  };
  for (const Asked asked : {Asked::kDirectly, Asked::kBySkippedFrames, Asked::kByDrawnFrames}) {
    for (const VisibilityChange& change : changes) {
      SCOPED_TRACE(std::string(change.name) + (asked == Asked::kDirectly         ? ", asked directly"
                                               : asked == Asked::kBySkippedFrames ? ", in skipped frames"
                                                                                  : ", in drawn frames"));
      VisibleShip s(asked, change.start);
      const bool before = s.Answer();
      ASSERT_EQ(before, s.Expected());
      ASSERT_EQ(s.Answer(), before) << "asked again with nothing changed";
      change.apply(s);
      const bool after = s.Answer();
      EXPECT_EQ(after, s.Expected());
      EXPECT_NE(after, before) << "the change should turn the answer";
      EXPECT_EQ(s.Answer(), after) << "and keep it";
    }
  }
}

}  // namespace
