// Particle effects and sprite-sheet animations: when they play, what they show, and that they end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSheetAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// Plays particle effects and flip-book animations on a simulated clock and checks their state at
// chosen moments. gtest builds a new fixture for each test, so every test starts with its own
// world and a component that is not yet playing. Settings come first, then Play or a first step,
// then time is advanced by steps. Particle tests read the drawn result from the null backend,
// which takes a step after Play, while flip-book tests read the current name straight from the
// SpriteRenderer.
class ParticleFixture : public ::testing::Test {
 protected:
  ParticleFixture() {
    render = &w.runtime().Module<engine::RenderSystem>();
    w.Create("cam")->AddComponent<engine::Camera>()->transform().SetPosition({0, 0, -10});
    fx = w.CreateWith<engine::ParticleEffect>("splash");
    // The backend lookups below count and find sprites by this name, so the two must change
    // together.
    fx->spriteName = "particle";
  }
  TestWorld w;
  engine::RenderSystem* render;
  engine::ParticleEffect* fx;
};

// The times are picked to fall between the two ends: emission stops at 0.2 s and the burst dies at
// 0.5 s, so about 0.3 s finds particles without emission and about 0.6 s finds neither.
TEST_F(ParticleFixture, ABurstFliesFadesAndEndsAfterItsLifetime) {
  fx->burstCount = 10;
  fx->duration = 0.2f;
  fx->startLifetime = 0.5f;
  fx->emissionShapeScale = {2, 2, 1};
  EXPECT_FALSE(fx->isPlaying());
  fx->Play();
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->particleCount(), 10);
  w.Step();
  EXPECT_EQ(render->nullBackend()->CountSprites("particle"), 10);
  float firstAlpha = render->nullBackend()->FindSprites("particle")[0]->tint.a;
  w.AdvanceSeconds(0.3);
  EXPECT_FALSE(fx->isEmitting());
  EXPECT_TRUE(fx->isPlaying());  // the particles still fly
  EXPECT_LT(render->nullBackend()->FindSprites("particle")[0]->tint.a, firstAlpha);
  w.AdvanceSeconds(0.3);
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(render->nullBackend()->CountSprites("particle"), 0);
}

TEST_F(ParticleFixture, DegenerateSettingsEndInsteadOfRunningForever) {
  struct Case {
    const char* name;
    float duration, lifetime;
    bool loop;
  };
  for (const Case& c : std::vector<Case>{{"zero duration", 0, 0.2f, false},
                                         {"zero lifetime", 1, 0, false},
                                         {"looping with zero duration", 0, 0.2f, true},
                                         {"nothing at all", 0, 0, true}}) {
    // All cases share one effect, so each stops the run before it prior to changing the settings.
    fx->Stop(true);
    fx->duration = c.duration;
    fx->startLifetime = c.lifetime;
    fx->loop = c.loop;
    fx->Play();
    // The limit turns an effect that would run forever into a failure instead of a hang; 2 leaves
    // room for the longest case, whose duration is 1.
    EXPECT_TRUE(w.RunUntil([&] { return !fx->isPlaying(); }, 2)) << c.name;
  }
}

TEST_F(ParticleFixture, ALoopingEffectKeepsBurstingUntilStopped) {
  fx->duration = 0.5f;
  fx->startLifetime = 0.3f;
  fx->loop = true;
  fx->Play();
  // Bursts come every 0.5 s, the last at 2.0 s. At 2.2 s its particles are 0.2 s old and still
  // within their 0.3 s life; a check at 2.4 s would fall into the gap between bursts.
  w.AdvanceSeconds(2.2);
  EXPECT_TRUE(fx->isEmitting());
  EXPECT_GT(fx->particleCount(), 0);
  fx->Stop();
  EXPECT_TRUE(w.RunUntil([&] { return !fx->isPlaying(); }, 1));
}

TEST_F(ParticleFixture, PlayOnAwakePlaysWhenTheEffectStarts) {
  auto* later = w.CreateWith<engine::ParticleEffect>("smoke");
  later->playOnAwake = true;  // set after adding: still counts
  EXPECT_FALSE(later->isPlaying());
  w.Step();
  EXPECT_TRUE(later->isPlaying());
  EXPECT_FALSE(fx->isPlaying());
}

TEST_F(ParticleFixture, ASeededEffectRepeatsItself) {
  auto positions = [&] {
    // Seeding has to come before Play, because Play emits the burst at once and would already have
    // used the random numbers.
    fx->Seed(42);
    fx->Play();
    w.Step();
    std::vector<float> xs;
    for (auto* s : render->nullBackend()->FindSprites("particle")) xs.push_back(s->position.x);
    fx->Stop(true);
    return xs;
  };
  EXPECT_EQ(positions(), positions());
}

class FlipBookFixture : public ::testing::Test {
 protected:
  FlipBookFixture() {
    auto* go = w.Create("flag");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    anim = go->AddComponent<engine::SpriteSheetAnimation>();
    // Animations start by themselves unless told otherwise, as the last test shows, and these
    // tests need to choose the moment.
    anim->playOnAwake = false;
    anim->frames = {"f0", "f1", "f2"};
    anim->frameTime = 0.1f;
    anim->completed.Add([this] { ++completions; });
  }
  TestWorld w;
  engine::SpriteRenderer* sprite;
  engine::SpriteSheetAnimation* anim;
  int completions = 0;
};

TEST_F(FlipBookFixture, ShowsEachFrameForItsTimeThenEndsOnTheLast) {
  anim->loop = false;
  anim->Play();
  EXPECT_EQ(sprite->spriteName(), "f0");
  w.AdvanceSeconds(0.1);
  EXPECT_EQ(sprite->spriteName(), "f1");
  w.AdvanceSeconds(0.1);
  EXPECT_EQ(sprite->spriteName(), "f2");
  EXPECT_TRUE(anim->isPlaying());
  // The last frame also gets its full 0.1 s, so the run ends at 0.3 s; 0.4 s is clear of that
  // edge.
  w.AdvanceSeconds(0.2);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(sprite->spriteName(), "f2");
  EXPECT_EQ(completions, 1);
  w.AdvanceSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(FlipBookFixture, ALoopWrapsToTheFirstFrameAndNeverCompletes) {
  anim->Play();
  // Looping is left at its default here. Three frames of 0.1 s bring 0.3 s back to f0, and 0.4 s
  // to f1.
  w.AdvanceSeconds(0.3);
  EXPECT_EQ(sprite->spriteName(), "f0");
  w.AdvanceSeconds(0.1);
  EXPECT_EQ(sprite->spriteName(), "f1");
  w.AdvanceSeconds(10);
  EXPECT_TRUE(anim->isPlaying());
  EXPECT_EQ(completions, 0);
}

TEST_F(FlipBookFixture, NoFramesOrNoFrameTimeEndsAtOnceEvenWhenLooping) {
  struct Case {
    const char* name;
    std::vector<std::string> frames;
    float frameTime;
  };
  for (const Case& c : std::vector<Case>{
           {"zero frame time", {"f0", "f1"}, 0}, {"negative frame time", {"f0", "f1"}, -1}, {"no frames", {}, 0.1f}}) {
    completions = 0;
    anim->loop = true;
    anim->frames = c.frames;
    anim->frameTime = c.frameTime;
    anim->Play();
    // No step runs between Play and this check, so Play itself must end the run and raise
    // completed. The steps after it show that it is not raised again.
    EXPECT_FALSE(anim->isPlaying()) << c.name;
    EXPECT_EQ(completions, 1) << c.name;
    w.Step(3);
    EXPECT_EQ(completions, 1) << c.name;
  }
}

TEST_F(FlipBookFixture, FrameTimeSetToZeroWhilePlayingEndsTheRun) {
  anim->Play();
  w.Step();
  // The run loops and was started with a good frame time, so this passes only if the value is
  // looked at again during a step.
  anim->frameTime = 0;
  w.Step();
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_EQ(completions, 1);
}

TEST_F(FlipBookFixture, PlayOnAwakeStartsWithTheObject) {
  auto* go = w.Create("auto");
  auto* s = go->AddComponent<engine::SpriteRenderer>();
  auto* a = go->AddComponent<engine::SpriteSheetAnimation>();
  a->frames = {"g0", "g1"};
  w.Step();
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(s->spriteName(), "g0");
}

}  // namespace
