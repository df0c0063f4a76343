// Ship reactions: the animator graph's flags and return to idle, the reaction sounds, and the
// start-up pieces of a ship's graphics (spine setter, servelet looks, decorative eyes).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipAnimationController.h"
#include "presentation/ships/ShipController.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/ShipMarkController.h"
#include "presentation/ships/ShipServeletsSetter.h"
#include "presentation/ships/ShipSoundController.h"
#include "presentation/ships/ShipSpineSetter.h"
#include "presentation/ships/ShipViewFactory.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineAnimationController.h"
#include "presentation/ships/SpineSkinConfig.h"
#include "presentation/ships/SpineSkinController.h"
#include "tests/presentation/ShippedShipLooks.h"
#include "tests/support/TestWorld.h"

namespace {

using State = ShipController::ShipState;
using testing_support::TestWorld;

// Fixture for dressed ships and for bare graphics built by hand. The constructor body runs after
// looks has been loaded and fetches the render system for the effect of the call, so it is there
// before any ship is made.
class ShipReactions : public ::testing::Test {
 protected:
  ShipReactions() { w.runtime().Module<engine::RenderSystem>(); }
  // Each call makes a new ship and runs one frame, after which its animator has entered Idle and
  // its controllers can be used.
  ShipController* Ship(int size = 1, bool horizontal = true) {
    ShipController* c = ShipViewFactory::Dress(*w.Create("Ship"), size, horizontal, characters, skins, 0);
    w.Step();
    return c;
  }
  // Needs a ship that the view factory has dressed, as the controller and its animator are
  // followed without a null check.
  static engine::Animator& AnimatorOf(ShipController* ship) { return *ship->animationController->animator; }
  // Idle on both the graph and the character, so the next reaction is taken.
  bool FullyIdle(ShipController* ship) {
    return ship->animationController->CheckIfShipInIdleSate() && ship->character->IsIdle();
  }
  // An absent slot gives an empty string, which matches none of the expected hull names.
  std::string BodyAttachment(com::Common::ShipGraphicsContainter* c) {
    const engine::Slot* slot = c->SkeletonAnimationBody->skeleton()->FindSlot("body");
    return slot ? slot->attachment : std::string();
  }

  TestWorld w;
  presentation_test::ShippedShipLooks looks{w};
  engine::DataTables& tables = looks.tables;
  std::shared_ptr<const engine::SkeletonData>& body = looks.body;
  SpineAnimationConfig& characters = looks.characters;
  SpineSkinConfig& skins = looks.skins;
};

// Ties a reaction to the two names the animator graph knows it by: the bool that starts it and the
// state it plays in.
struct ReactionCase {
  State state;
  const char* flag;
  const char* animatorState;
};

// Follows a reaction through the graph: the flag goes up, the next frame enters the state, and the
// end of the state lowers the flag and raises isIdle again.
TEST_F(ShipReactions, EachReactionRaisesItsFlagAndIdlesAgainWhenItsStateEnds) {
  const ReactionCase cases[] = {{State::Hit, "isHit", "Hit"},
                                {State::Click, "isClick", "Click"},
                                {State::Out, "isOut", "Out"},
                                {State::All, "isAll", "All"}};
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.animatorState);
    // A new ship for each case, so a reaction still running in one cannot cause the next to be
    // ignored.
    ShipController* ship = Ship();
    engine::Animator& animator = AnimatorOf(ship);
    ASSERT_EQ(animator.currentStateName(), "Idle");
    ASSERT_TRUE(animator.GetBool("isIdle"));

    ship->PlayShipAnimation(c.state);
    // The flag changes within the call, but the graph moves to the new state only when the world
    // steps.
    EXPECT_TRUE(animator.GetBool(c.flag));
    EXPECT_FALSE(ship->animationController->CheckIfShipInIdleSate());
    w.Step();
    EXPECT_EQ(animator.currentStateName(), c.animatorState);
    // Read after the step, when the reaction is the current state; before it, this would be the
    // length of Idle.
    const float length = animator.GetCurrentAnimatorStateInfo().length;

    // Still reacting just before the state's end, idle again just after it.
    w.AdvanceSeconds(length - 0.1);
    EXPECT_EQ(animator.currentStateName(), c.animatorState);
    EXPECT_FALSE(animator.GetBool("isIdle"));
    // The two checks lie on either side of the end: for a state of 1 s, about 0.9 s and 1.1 s
    // after it was entered.
    w.AdvanceSeconds(0.2);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_TRUE(animator.GetBool("isIdle"));
    EXPECT_FALSE(animator.GetBool(c.flag));
    // The lowered flag keeps the graph from falling back into the reaction.
    w.AdvanceSeconds(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    w.runtime().Destroy(&ship->gameObject());
    w.Step();
  }
  // The graph and the code agree on every state and parameter name.
  for (const auto& line : w.log().Entries()) EXPECT_LT(line.level, engine::LogLevel::Warning) << line.message;
}

TEST_F(ShipReactions, AReactionDuringAnotherIsIgnoredWithItsSound) {
  ShipController* ship = Ship();
  engine::Animator& animator = AnimatorOf(ship);
  ship->PlayShipAnimation(State::Hit);
  w.AdvanceSeconds(0.1);
  // Notes how far the stars clip has played. A restart would put the time back to the beginning,
  // below this value.
  const double starsAt = ship->soundController->audioSource_2->time();
  ASSERT_TRUE(ship->soundController->audioSource_2->isPlaying());
  ship->PlayShipAnimation(State::Hit);
  ship->PlayShipAnimation(State::Click);
  EXPECT_FALSE(animator.GetBool("isClick"));
  w.Step();
  // The stars of the first hit ring on; a second hit would have started them over.
  EXPECT_GT(ship->soundController->audioSource_2->time(), starsAt);
  // The refused click must not have replaced the clip on the first source either.
  EXPECT_EQ(ship->soundController->audioSource_1->clip(), ship->soundController->hitSound);
  // Both the graph and the character have to be idle before the click is tried again; this time it
  // is accepted.
  ASSERT_TRUE(w.RunUntil([&] { return FullyIdle(ship); }, 5));
  ship->PlayShipAnimation(State::Click);
  EXPECT_TRUE(animator.GetBool("isClick"));

  // The graph alone holds the ship too, for a ship whose character is not wired in.
  ShipController* plain = Ship();
  // Without a character only the animator graph can report that the ship is busy, and
  // PlayShipAnimation must cope with the null pointer.
  plain->character = nullptr;
  plain->PlayShipAnimation(State::Out);
  // Lets the graph enter Out before the click is tried.
  w.Step();
  plain->PlayShipAnimation(State::Click);
  EXPECT_FALSE(AnimatorOf(plain).GetBool("isClick"));
  EXPECT_EQ(AnimatorOf(plain).currentStateName(), "Out");
}

// The character picks the miss variant, and the graph, the sound and the reaction event must all
// use that same index, or the face and the voice would show different misses.
TEST_F(ShipReactions, AMissUsesOneIndexForCharacterGraphAndSound) {
  std::set<int> seen;
  // Stops as soon as all three variants have been seen. If they are equally likely, 30 rounds
  // would miss one only about once in 60,000 runs.
  for (int round = 0; round < 30 && seen.size() < 3; ++round) {
    ShipController* ship = Ship();
    // -1 is no valid index, so it stands out if the event is never raised.
    int raised = -1;
    engine::Subscription s = ship->reactionSound.Subscribe([&](State, int i) { raised = i; });
    ship->PlayShipAnimation(State::Miss);
    engine::Animator& animator = AnimatorOf(ship);
    const int index = animator.GetInteger("missIndex");
    seen.insert(index);
    EXPECT_TRUE(animator.GetBool("isMiss"));
    EXPECT_EQ(index, ship->character->currentRandomEmotion());
    EXPECT_EQ(raised, index);
    // Guards the lookup in missSound on the next line.
    ASSERT_LT(static_cast<std::size_t>(index), ship->soundController->missSound.size());
    EXPECT_EQ(ship->soundController->audioSource_1->clip(),
              ship->soundController->missSound[static_cast<std::size_t>(index)]);
    w.Step();
    // The state name carries the index, so index 2 must lead to the state "Miss 2".
    EXPECT_EQ(animator.currentStateName(), "Miss " + std::to_string(index));
    w.AdvanceSeconds(animator.GetCurrentAnimatorStateInfo().length + 0.1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("isMiss"));
    // The index goes back to 0 together with the flag, so nothing of this miss is left in the
    // graph.
    EXPECT_EQ(animator.GetInteger("missIndex"), 0);
    w.runtime().Destroy(&ship->gameObject());
    w.Step();
  }
  EXPECT_EQ(seen.size(), 3u) << "every miss variant is reachable";
}

TEST_F(ShipReactions, AMissIndexWithoutAStateOfItsOwnStillReturnsToIdle) {
  ShipController* ship = Ship();
  engine::Animator& animator = AnimatorOf(ship);
  // Calls the animation controller directly, because the character's own pick would not give an
  // index of 7. The graph has no state for it and must take "Miss 0" instead of waiting in Idle
  // with the flag up.
  ship->animationController->PlayAnimation(State::Miss, 7);
  w.Step();
  EXPECT_EQ(animator.currentStateName(), "Miss 0");
  ASSERT_TRUE(w.RunUntil([&] { return ship->animationController->CheckIfShipInIdleSate(); }, 3));
  // The return to idle must clear the index as well, even though 7 never matched a state.
  EXPECT_EQ(animator.GetInteger("missIndex"), 0);
}

TEST_F(ShipReactions, AnIdleRequestDoesNotLeaveTheShipStuck) {
  ShipController* ship = Ship();
  ship->PlayShipAnimation(State::Idle);
  // Asking for Idle marks the ship as busy at first, like any other request. Two frames later the
  // graph must have cleared that, or the ship would refuse all further reactions.
  EXPECT_FALSE(ship->animationController->CheckIfShipInIdleSate());
  w.Step(2);
  EXPECT_TRUE(ship->animationController->CheckIfShipInIdleSate());
  EXPECT_EQ(AnimatorOf(ship).currentStateName(), "Idle");
}

TEST_F(ShipReactions, ShipsMadeTogetherIdleOutOfStep) {
  // Both ships have the same size and skin and take their first frame together, so a difference in
  // idle time can only come from a start point chosen for each ship.
  ShipController* a = ShipViewFactory::Dress(*w.Create("A"), 2, true, characters, skins, 0);
  ShipController* b = ShipViewFactory::Dress(*w.Create("B"), 2, true, characters, skins, 0);
  w.Step();
  ASSERT_EQ(AnimatorOf(a).currentStateName(), "Idle");
  EXPECT_NE(AnimatorOf(a).GetCurrentAnimatorStateInfo().normalizedTime,
            AnimatorOf(b).GetCurrentAnimatorStateInfo().normalizedTime);
}

// Two sources and a distinct generated clip per sound, on a bare object.
class ShipSounds : public ::testing::Test {
 protected:
  // Wires the sound controller by hand, with no ship view around it, so the tests see only how it
  // chooses clips and sources.
  ShipSounds() {
    engine::GameObject* go = w.Create("Ship");
    sounds = go->AddComponent<ShipSoundController>();
    sounds->audioSource_1 = go->AddComponent<engine::AudioSource>();
    sounds->audioSource_2 = go->AddComponent<engine::AudioSource>();
    sounds->hitSound = Clip("hit");
    sounds->starsSound = Clip("stars");
    sounds->clickSound = Clip("click");
    sounds->outSound = Clip("out");
    sounds->allSound = Clip("all");
    sounds->missSound = {Clip("miss0"), Clip("miss1"), Clip("miss2")};
    sounds->moveFaceSound = Clip("face");
  }
  // Makes a new clip on each call, so clips are compared by name and not by pointer. At 1 s long,
  // a clip is still playing when it is checked.
  static ShipSoundController::Clip Clip(const char* name) {
    engine::ToneSpec spec;
    spec.name = name;
    spec.duration = 1.0f;
    return engine::AudioClip::Generate(spec);
  }
  // Gives a readable name for a source without a clip, so a mismatch prints "(none)" instead of
  // following a null pointer.
  static std::string Name(const engine::AudioSource* s) { return s->clip() ? s->clip()->name() : "(none)"; }

  TestWorld w;
  ShipSoundController* sounds = nullptr;
};

struct SoundCase {
  State state;
  int index;
  const char* first;   // clip on the first source afterwards, playing
  const char* second;  // clip on the second source, playing, or null when it stays silent
};

// There are three miss clips, so 0 to 2 are valid. Indexes 3 and -1, and the Idle state, must
// select nothing: the first source keeps the clip it had, "before", and plays that.
TEST_F(ShipSounds, EachStateAndMissIndexPlaysItsClip) {
  const SoundCase cases[] = {
      {State::Hit, 0, "hit", "stars"},     {State::Click, 0, "click", nullptr},  {State::Out, 0, "out", nullptr},
      {State::All, 0, "all", nullptr},     {State::Miss, 0, "miss0", nullptr},   {State::Miss, 2, "miss2", nullptr},
      {State::Miss, 3, "before", nullptr}, {State::Miss, -1, "before", nullptr}, {State::Idle, 1, "before", nullptr},
  };
  for (const SoundCase& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " / index " + std::to_string(c.index));
    // Stops both sources, so one found playing afterwards was started by this case.
    sounds->audioSource_1->Stop();
    sounds->audioSource_2->Stop();
    // Loads a marker clip, which shows whether PlaySound chose a clip of its own or left the
    // source's clip alone.
    sounds->audioSource_1->SetClip(Clip("before"));
    sounds->audioSource_2->SetClip(nullptr);
    sounds->PlaySound(c.state, c.index);
    EXPECT_EQ(Name(sounds->audioSource_1), c.first);
    EXPECT_TRUE(sounds->audioSource_1->isPlaying());
    if (c.second) {
      EXPECT_EQ(Name(sounds->audioSource_2), c.second);
      EXPECT_TRUE(sounds->audioSource_2->isPlaying());
    } else {
      // Only a hit uses the second source, for its stars; the other states must leave it silent.
      EXPECT_FALSE(sounds->audioSource_2->isPlaying());
    }
  }
  sounds->PlayMoveFaceSound();
  EXPECT_EQ(Name(sounds->audioSource_1), "face");
  EXPECT_TRUE(sounds->audioSource_1->isPlaying());
}

TEST_F(ShipReactions, TheFaceSoundPlaysOnlyWhenTheFaceMoves) {
  ShipController* ship = Ship(3, true);
  engine::AudioSource* voice = ship->soundController->audioSource_1;
  engine::Vec3 start = ship->GetFace()->position();
  ship->MoveFace(start + engine::Vec3{0.05f, 0, 0}, 1, nullptr);
  w.AdvanceSeconds(0.5);
  // A shift of 0.05 is too small to move the face. The source has no clip yet, so a null here
  // means that nothing has been played on it.
  EXPECT_EQ(voice->clip(), nullptr);
  ship->MoveFace(start + engine::Vec3{1, 0, 0}, 1, nullptr);
  w.AdvanceSeconds(0.1);
  EXPECT_EQ(voice->clip(), nullptr) << "the face waits before it sets off";
  // Brings the time since the call to 0.25 s, by which the wait is over and the sound has started.
  w.AdvanceSeconds(0.15);
  // Without this check, two null clips would compare as equal and the next line would pass with no
  // sound at all.
  ASSERT_NE(ship->soundController->moveFaceSound, nullptr);
  EXPECT_EQ(voice->clip(), ship->soundController->moveFaceSound);
}

// A ship graphics object as the editor leaves it: skeletons and controllers, nothing dressed.
struct BareGraphics {
  // All four components sit on the same graphics object; the two skeletons hang on children of it.
  // These pointers own nothing.
  com::Common::ShipGraphicsContainter* container;
  SpineSkinController* skin;
  SpineAnimationController* animation;
  ShipSpineSetter* setter;
};

// Builds the graphics by hand up to the point where the spine setter has to do the rest: no hull,
// no servelet and no character chosen. The ship takes shipType as its size and skinId as its hull
// skin.
BareGraphics MakeBareGraphics(TestWorld& w, const SpineAnimationConfig& characters, const SpineSkinConfig& skins,
                              int skinId, int shipType) {
  engine::GameObject* ship = w.Create("Ship");
  engine::GameObject* graphics = w.Create("ShipGraphics", ship);
  // Puts each skeleton on a child of its own and initializes it before it is handed to the
  // container.
  auto skeleton = [&](const char* name, const std::string& asset) {
    auto* s = w.Create(name, graphics)->AddComponent<engine::SkeletonAnimation>();
    s->Initialize(characters.Skeleton(asset));
    return s;
  };
  // Takes the skeleton assets from the first character, so the table must have at least one entry.
  const SpineAnimationSettings& first = characters.Characters.front();
  BareGraphics g{};
  // The container is filled before the controllers join it on the same object. A component may act
  // as soon as it is added, as the servelet setter does, and would then find the skeletons and
  // tables in place.
  g.container = graphics->AddComponent<com::Common::ShipGraphicsContainter>();
  g.container->AnimationConfig = &characters;
  g.container->SkinConfig = &skins;
  g.container->IdSkin = skinId;
  g.container->NeefOffcet = false;
  g.container->SkeletonAnimationBody = skeleton("Body", first.Body.AssetData);
  g.container->SkeletonAnimationEyes = skeleton("Eyes", first.Eyes.AssetData);
  g.skin = graphics->AddComponent<SpineSkinController>();
  g.animation = graphics->AddComponent<SpineAnimationController>();
  g.setter = graphics->AddComponent<ShipSpineSetter>();
  // These are set after the setter has been added, which works because it applies itself on the
  // first frame or when Apply is called.
  g.setter->ShipType = shipType;
  g.setter->SpineAnimation = g.animation;
  g.setter->SpineSkin = g.skin;
  return g;
}

// A flag set to true means that the ship got a horizontal hull before the setter's first frame,
// which the setter must then keep.
struct SetterCase {
  int shipType;
  int skinId;
  bool dressedHorizontallyBefore;
  const char* attachment;
};

TEST_F(ShipReactions, TheSpineSetterDressesAnUndressedShipVerticallyAndPicksItsCharacter) {
  const SetterCase cases[] = {{3, 0, false, "classic_v3"},
                              {1, 0, false, "classic_1"},
                              {4, 1, false, "raft_v4"},
                              {2, 0, true, "classic_h2"},
                              {3, 1, true, "raft_h3"}};
  for (const SetterCase& c : cases) {
    SCOPED_TRACE(std::string(c.attachment));
    BareGraphics g = MakeBareGraphics(w, characters, skins, c.skinId, c.shipType);
    // Dresses the skin ahead of the setter. The setter should then leave the hull as it is and
    // only choose the character.
    if (c.dressedHorizontallyBefore) g.skin->ForceUpdate(c.shipType, true, false);
    // Nothing has picked a character yet, so the settings found after the step come from the
    // setter.
    EXPECT_EQ(g.animation->settings(), nullptr);
    w.Step();
    EXPECT_TRUE(g.setter->applied());
    EXPECT_TRUE(g.skin->isBuild());
    // This stays false even for the ships given a horizontal hull through ForceUpdate, so the flag
    // does not tell which hull is showing.
    EXPECT_FALSE(g.skin->IsHorizontal);
    EXPECT_EQ(BodyAttachment(g.container), c.attachment);
    ASSERT_NE(g.skin->Servelet(), nullptr);
    const SpineAnimationSettings& expected = characters.GetSkinForShip(c.shipType);
    // Compares addresses: the controller must point at the entry in the shared table, not at a
    // copy of it.
    EXPECT_EQ(g.animation->settings(), &expected);
    EXPECT_EQ(g.container->SkeletonAnimationEyes->skeleton()->skinName(), expected.Eyes.AnimationSkinName);
    EXPECT_EQ(g.container->SkeletonAnimationBody->skeleton()->skinName(), expected.Body.AnimationSkinName);
  }
}

TEST_F(ShipReactions, AShipTurnedBeforeItsFirstFrameKeepsItsLayout) {
  BareGraphics g = MakeBareGraphics(w, characters, skins, 0, 4);
  // Applies the setter by hand before any frame has run, which gives the default vertical hull.
  g.setter->Apply();
  EXPECT_EQ(BodyAttachment(g.container), "classic_v4");
  g.skin->ForceUpdate(4, true, false);
  // The setter's own first frame comes now. It must see that it has been applied and not turn the
  // hull back to classic_v4.
  w.Step(2);
  EXPECT_EQ(BodyAttachment(g.container), "classic_h4");
}

TEST_F(ShipReactions, ServeletsTakeEachOfTheirLooksAtRandom) {
  // This local list hides the fixture's member of the same name inside the test.
  const std::vector<std::string> looks = {"servelet_buoy", "spark", "servelet_flag"};
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* go = w.Create("Servelet");
    // The renderer is added first because the setter changes its sprite as soon as it is added; no
    // step runs before the check.
    auto* r = go->AddComponent<engine::SpriteRenderer>("untouched");
    go->AddComponent<ShipServeletsSetter>(looks);
    ASSERT_NE(std::find(looks.begin(), looks.end(), r->spriteName()), looks.end()) << r->spriteName();
    seen.insert(r->spriteName());
  }
  // With 60 ships and three looks, a look that never turns up points to a faulty pick and not to
  // bad luck.
  EXPECT_EQ(seen.size(), looks.size());

  engine::GameObject* bare = w.Create("Servelet");
  auto* r = bare->AddComponent<engine::SpriteRenderer>("untouched");
  // With no looks to choose from, the setter must leave the sprite alone instead of drawing from
  // an empty list.
  bare->AddComponent<ShipServeletsSetter>();
  EXPECT_EQ(r->spriteName(), "untouched");

  // The prefab has to bring its own looks, as none are passed in here. The result may be either of
  // two, since the pick is random.
  engine::GameObject* buoy = w.runtime().Instantiate("Ships/Servelets/Buoy", nullptr);
  ASSERT_NE(buoy, nullptr);
  EXPECT_NE(buoy->GetComponent<ShipServeletsSetter>(), nullptr);
  const std::string sprite = buoy->GetComponent<engine::SpriteRenderer>()->spriteName();
  EXPECT_TRUE(sprite == "servelet_buoy" || sprite == "spark") << sprite;
}

TEST_F(ShipReactions, DecorativeEyesWearACharacterAndLoopOneOfTheirAnimations) {
  const std::vector<std::string> animations = {"idle", "hit"};
  std::set<std::string> eyeSkins;
  // Gathers the eye skin of each character, so the eyes are accepted whichever character the
  // random pick gives them.
  for (const SpineAnimationSettings& s : characters.Characters) eyeSkins.insert(s.Eyes.AnimationSkinName);
  std::set<std::string> played;
  for (int i = 0; i < 20; ++i) {
    auto* eyes = w.Create("Mark")->AddComponent<engine::SkeletonAnimation>();
    eyes->Initialize(characters.Skeleton(characters.Characters.front().Eyes.AssetData));
    // The skeleton is initialized before this, because the controller sets its skin and starts its
    // animation at once, with no step in between.
    eyes->gameObject().AddComponent<ShipMarkController>(&characters, eyes, animations);
    EXPECT_EQ(eyeSkins.count(eyes->skeleton()->skinName()), 1u) << eyes->skeleton()->skinName();
    // The initial skin name must follow the skin being worn, so the two cannot disagree.
    EXPECT_EQ(eyes->initialSkinName(), eyes->skeleton()->skinName());
    std::shared_ptr<engine::TrackEntry> track = eyes->state()->GetCurrent(0);
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->loop());
    played.insert(track->animationName());
  }
  // Each of the two animations must turn up in 20 picks, and no other may. If both are equally
  // likely, one would be absent only about once in 500,000 runs.
  EXPECT_EQ(played, std::set<std::string>(animations.begin(), animations.end()));
}

}  // namespace

namespace {

TEST_F(ShipReactions, ASunkShipLeavesNothingOfItsLookOnItsCells) {
  ShipController* ship = Ship(2, true);
  ASSERT_NE(ship->GetFace(), nullptr);
  // Checks that the face is showing first; otherwise finding it gone after the sinking would prove
  // nothing.
  ASSERT_TRUE(ship->GetFace()->gameObject().activeInHierarchy());
  // No objects and no cells are passed, so the ship's own look is all there is to put away.
  ship->SinkAnimation(std::vector<engine::Handle<engine::GameObject>>{}, std::vector<CellKeeper*>{}, "");
  w.Step();
  EXPECT_FALSE(ship->GetBody()->gameObject().activeInHierarchy());
  EXPECT_FALSE(ship->GetFace()->gameObject().activeInHierarchy()) << "the eyes stay on the emptied cells";
  // Inactive children are searched too. A renderer counts as showing only when its object is
  // active in the hierarchy and the renderer itself is enabled, so switching off either one is
  // enough.
  for (const engine::Renderer* r : ship->gameObject().GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_FALSE(r->gameObject().activeInHierarchy() && r->enabled()) << r->gameObject().name();
}

}  // namespace
