// The small effect pieces: frame animator, weighted sprite tables, cell pulses, effect data.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/board/CellGrid.h"
#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTable.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"
#include "presentation/effects/AnimationUtils.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/RandomSprite.h"
#include "presentation/effects/SpriteAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

// Gives each test an animator whose frames are named f0, f1 and so on, so that the sprite on the
// renderer tells which frame is showing. Make builds it, the test starts a playback, and Watch
// runs the clock and writes down the changes. Both work on the shared `renderer`, so Watch follows
// the animator made last.
class FrameAnimator : public ::testing::Test {
 protected:
  SpriteAnimation* Make(int frames) {
    engine::GameObject* go = w.Create("Frames");
    go->SetActive(false);  // as a prefab: fields are set before it wakes
    renderer = go->AddComponent<engine::SpriteRenderer>();
    auto* a = go->AddComponent<SpriteAnimation>();
    for (int i = 0; i < frames; ++i) a->Sprites.push_back("f" + std::to_string(i));
    go->SetActive(true);
    return a;
  }
  // Steps with frames of `dt` and notes each frame shown, with the time it first showed.
  std::vector<std::pair<std::string, double>> Watch(SpriteAnimation* a, double dt, double seconds) {
    // The first entry is the frame already on show when watching begins, at time 0.
    std::vector<std::pair<std::string, double>> seen{{renderer->spriteName(), 0}};
    double t = 0;
    // Ends with the playback, or at `seconds` if it never stops, so a stuck animation fails the
    // checks instead of hanging the test.
    while (t < seconds && a->IsPlaying()) {
      w.runtime().Step(dt);
      t += dt;
      if (renderer->spriteName() != seen.back().first) seen.push_back({renderer->spriteName(), t});
    }
    // When the playback was seen to stop; a value of `seconds` or more means it was still running
    // or ended just then.
    end = t;
    return seen;
  }
  testing_support::TestWorld w;
  engine::SpriteRenderer* renderer = nullptr;
  double end = 0;
};

TEST_F(FrameAnimator, ShowsItsLastFrameOnCreationAndPlaysOnceWithOneMoreFrameTime) {
  SpriteAnimation* a = Make(4);
  EXPECT_EQ(renderer->spriteName(), "f3");
  bool called = false;
  a->StartAnimationOnce([&] { called = true; });
  EXPECT_TRUE(a->IsPlaying());
  auto seen = Watch(a, 0.005, 2);
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].first, "f0");
  // At 0.1 s a frame, f3 comes up after three waits, at 0.3 s. It stays for its own 0.1 s and one
  // more, which gives the end at 0.5 s.
  EXPECT_NEAR(seen[3].second, 0.3, 0.025);  // each wait may end a step late
  EXPECT_NEAR(end, 0.5, 0.035);
  EXPECT_TRUE(called);
  EXPECT_TRUE(a->WasPlaying());
}

TEST_F(FrameAnimator, WithTimeSkipsFramesShorterThanAGameFrame) {
  SpriteAnimation* a = Make(10);
  w.runtime().Step(0.06);  // the engine's last frame took 0.06 s
  // Ten frames in 0.5 s would get 0.05 s each, less than the 0.06 s of the last game frame. So
  // every second one is shown for 0.1 s: five frames, again 0.5 s in all.
  a->StartAnimationWithTime(0.5f);
  auto seen = Watch(a, 0.005, 2);
  std::vector<std::string> frames;
  for (auto& [f, t] : seen) frames.push_back(f);
  EXPECT_EQ(frames, (std::vector<std::string>{"f0", "f2", "f4", "f6", "f8"}));
  EXPECT_NEAR(seen[1].second, 0.1, 0.011);
  EXPECT_NEAR(end, 0.5, 0.035);
}

TEST_F(FrameAnimator, AZeroTimeOrNoFramesEndsAtOnce) {
  SpriteAnimation* a = Make(3);
  // Finishes inside the call, yet still counts as having played.
  a->StartAnimationWithTime(0);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(a->WasPlaying());
  SpriteAnimation* empty = Make(0);
  empty->StartAnimationWithTime(0.5f);
  EXPECT_FALSE(empty->IsPlaying());
  bool called = false;
  // Without frames the callback has to come all the same, or a caller waiting for the end would
  // wait for ever.
  empty->StartAnimationOnce([&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_FALSE(empty->IsPlaying());
}

TEST(RandomSpriteTest, WeightsBiasThePickAndZeroWeightsNeverStall) {
  // A fixed seed makes the counts the same on each run.
  engine::Random random(7);
  RandomSprite table;
  table.randomSprites = {{"strong", 0.9f}, {"never", 0.f}, {"weak", 0.3f}};
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[table.GetRandomSprite(random)];
  EXPECT_EQ(counts["never"], 0);
  // The expected share is 0.9 / (0.9 + 0.3) = 0.75. Over 4000 picks the spread is about 0.007, so
  // 0.03 leaves ample room.
  EXPECT_NEAR(counts["strong"] / 4000.0, 0.75, 0.03);  // 0.9 against 0.3
  RandomSprite zero;
  // With a sum of zero the weights cannot decide, and both sprites still have to come up.
  zero.randomSprites = {{"a", 0.f}, {"b", 0.f}};
  std::map<std::string, int> zeroCounts;
  for (int i = 0; i < 200; ++i) ++zeroCounts[zero.GetRandomSprite(random)];
  EXPECT_GT(zeroCounts["a"], 0);
  EXPECT_GT(zeroCounts["b"], 0);
  EXPECT_EQ(RandomSprite{}.GetRandomSprite(random), "");
}

TEST(AnimationUtilsTest, WavesReachNeighboursByRowAndSkipTheEdge) {
  testing_support::TestWorld w;
  CellGrid grid(3, 3);
  for (Cell* c : grid.flat()) {
    auto* ck = w.CreateWith<CellKeeper>("Cell");
    // Linked in both directions: a wave goes from the view to its cell, on to the neighbouring
    // cells and back to their views.
    ck->m_cell = c;
    c->cellKeeper = ck;
  }
  auto scale = [&](int x, int y) { return grid.GetCell(x, y)->cellKeeper->transform().localScale().x; };
  // With 1 as the last argument the pulse stays on the cell itself, so its neighbour keeps a scale
  // of exactly 1.
  AnimationUtils::AnimateCell(grid.GetCell(1, 1)->cellKeeper, 0.3f, 0.6f, 1);
  w.AdvanceSeconds(0.5);
  EXPECT_NE(scale(1, 1), 1.f);
  EXPECT_EQ(scale(1, 2), 1.f);
  // Missing neighbours beyond the edge have to be passed over here. At 0.2 s, before the delay of
  // 0.3 s is up, (0, 1) is already shrinking.
  AnimationUtils::AnimateCell(grid.GetCell(0, 0)->cellKeeper, 0.3f, 0.6f, 3);  // a corner
  w.AdvanceSeconds(0.2);
  EXPECT_LT(scale(0, 1), 1.f) << "straight neighbours pulse within the first delay";
  EXPECT_GT(scale(1, 1), 0.85f);
  w.AdvanceSeconds(2);
  EXPECT_FLOAT_EQ(scale(0, 0), 0.9f) << "a pulse ends at 0.9";
  EXPECT_FLOAT_EQ(scale(1, 1), 0.9f);
}

TEST(EffectDataTest, ShippedTablesLoadAndNameKnownSprites) {
  testing_support::TestWorld w;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  engine::SpriteTable sprites(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  // Stops the test early, since without sprites each lookup below would fail for the same reason.
  ASSERT_GT(sprites.LoadFile(engine::DataTables::ShippedAssetDir() / "sprites.json"), 0);
  auto effects = HitEffectConfig::Load(tables, "effects/hit_effects", w.runtime().log());
  ASSERT_TRUE(effects);
  ASSERT_GE(effects->Effects.size(), 2u);
  // Runs over the real tables, so an entry that names an unknown sprite fails here, with the
  // effect and the sprite in the message.
  for (const auto& e : effects->Effects)
    for (const std::string& s : {e.MeshSprite, e.SimpleSprite, e.CremeSprite, e.SplashSprite})
      EXPECT_NE(sprites.Find(s), nullptr) << e.Name << ": " << s;
  EXPECT_NE(sprites.Find(effects->ExplosionSprite), nullptr);
  EXPECT_NE(sprites.Find(effects->ExplosionCaptionSprite), nullptr);
  for (const char* path : {"effects/cell_tiles", "effects/cell_cracks"}) {
    auto table = RandomSprite::Load(tables, path, w.runtime().log());
    ASSERT_TRUE(table) << path;
    for (const RandSprite& e : table->randomSprites) EXPECT_NE(sprites.Find(e.sprite), nullptr) << e.sprite;
  }
}

TEST(EffectDataTest, AnEmptyEffectTableIsRefused) {
  testing_support::TestWorld w;
  // An effect table with no entries gives null instead of an effect, so a caller has to check
  // before using the result.
  EXPECT_EQ(HitEffectConfig{}.GetRandomEffect(w.runtime().random()), nullptr);
}

}  // namespace
