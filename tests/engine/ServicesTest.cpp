// Random numbers, the injection container and the main-thread queue.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <thread>

#include "engine/services/Injector.h"
#include "engine/services/Random.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(Random, IntRangeExcludesTheUpperBoundAndGivesTheMinimumWhenEmpty) {
  engine::Random r(42);
  std::set<int> seen;
  // With five equally likely values, 2000 draws make missing one practically impossible, and the
  // fixed seed repeats the same draws on every run.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 5);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 5);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(3, 3), 3);
  // A reversed range counts as empty too: the first argument comes back, not the smaller one.
  EXPECT_EQ(r.Range(7, 2), 7);
  EXPECT_EQ(r.Range(-4, -3), -4);
}

TEST(Random, FloatRangeIsInclusiveAndCirclePointsStayInside) {
  engine::Random r(1);
  for (int i = 0; i < 1000; ++i) {
    // The float literals pick the overload whose upper bound may itself be returned.
    float f = r.Range(2.f, 3.f);
    ASSERT_GE(f, 2.f);
    ASSERT_LE(f, 3.f);
    engine::Vec2 p = r.InsideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
  }
  EXPECT_EQ(r.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, SameSeedSameSequenceAndSeparateStreams) {
  engine::Random a(9), b(9), c(10);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    // One draw from each generator per pass keeps the three in step, so a and b are compared at
    // the same position.
    int va = a.Range(0, 1000);
    EXPECT_EQ(va, b.Range(0, 1000));
    // Different seeds may still agree on single draws, so one difference in 50 is enough.
    differs |= va != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

struct Hub {
  int id;
};

TEST(Injector, BindsByTypeAndNameAndFallsBackToItsParent) {
  engine::Injector project;
  // The child is given its parent's address, so the project container is declared first and
  // destroyed last.
  engine::Injector scene(&project);
  Hub player{1}, enemy{2};
  project.Bind(&player);
  scene.Bind(&enemy, "enemy");
  EXPECT_EQ(&scene.Resolve<Hub>(), &player);
  EXPECT_EQ(scene.TryResolve<Hub>("enemy"), &enemy);
  // Lookup goes from child to parent, never down: the project does not see what the scene binds.
  EXPECT_EQ(project.TryResolve<Hub>("enemy"), nullptr);
  // Must come before the int is bound below; Resolve throws where TryResolve would return null.
  EXPECT_THROW(project.Resolve<int>(), std::runtime_error);
  auto* owned = project.BindOwned(std::make_shared<int>(5));
  EXPECT_EQ(project.Resolve<int>(), 5);
  EXPECT_EQ(owned, project.TryResolve<int>());
}

TEST(MainThreadQueue, CallbacksFromAnotherThreadRunOnTheNextFrameInOrder) {
  testing_support::TestWorld w;
  std::vector<int> order;
  const auto mainId = std::this_thread::get_id();
  bool onMain = true;
  std::thread worker([&] {
    // Each callback copies i, because it runs after the loop variable is gone.
    for (int i = 0; i < 3; ++i)
      w.runtime().mainThread().Post([&, i] {
        order.push_back(i);
        onMain &= std::this_thread::get_id() == mainId;
      });
  });
  // Joining first means that all three posts are queued before the step, and that the worker has
  // finished before the results are read.
  worker.join();
  EXPECT_TRUE(order.empty());
  w.Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(onMain);
}

}  // namespace

namespace {

TEST(Clocks, FixedFramesAddUpExactlyOnTheDeviceAndMonotonicClocks) {
  testing_support::TestWorld w;
  const engine::DateTime start = w.runtime().deviceClock().Now();
  const double monotonicStart = w.runtime().monotonic().Seconds();
  w.Step(30 * 600);  // ten minutes of frames
  // Compared exactly: if each of the 18000 frames were rounded on its own, the errors could add up
  // and show here.
  EXPECT_EQ((w.runtime().deviceClock().Now() - start).Ticks(), 600 * engine::TimeSpan::kTicksPerSecond);
  EXPECT_NEAR(w.runtime().monotonic().Seconds() - monotonicStart, 600.0, 1e-6);
  w.clock().SetNow(start);  // the device clock set back: the monotonic clock goes on
  w.Step();
  // One frame after being set back, the device clock is about 1/30 s past the start, while the
  // monotonic one has passed 600 s.
  EXPECT_LT(w.runtime().deviceClock().Now(), start.AddSeconds(1));
  EXPECT_GT(w.runtime().monotonic().Seconds() - monotonicStart, 600.0);
}

}  // namespace
