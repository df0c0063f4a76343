// The headless test world.
#include "tests/support/TestWorld.h"

#include <cmath>

#include "engine/storage/MemoryPreferences.h"

namespace testing_support {

// Builds a runtime on a manual clock and in-memory preferences and moves it in fixed steps. Step,
// AdvanceSeconds, RunUntil and LoadScene all go through Runtime::Step, so game time passes only
// inside them. The runtime owns the clock; clock_ is a plain pointer taken before the move and
// valid only while the runtime lives.
TestWorld::TestWorld(std::uint64_t seed, engine::DateTime start) {
  auto clock = std::make_unique<engine::ManualTimeSource>(start);
  clock_ = clock.get();
  engine::RuntimeOptions options;
  options.timeSource = std::move(clock);
  options.preferences = std::make_unique<engine::MemoryPreferences>();
  options.seed = seed;
  runtime_ = std::make_unique<engine::Runtime>(std::move(options));
  log_ = std::make_unique<engine::MemoryLogSink>(runtime_->log());
}

TestWorld::~TestWorld() {
  // The sink detaches from the runtime's logger, so it goes first.
  log_.reset();
  runtime_.reset();
}

void TestWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_->Step(engine::Runtime::kFixedStep);
}

void TestWorld::AdvanceSeconds(double seconds) {
  // The small allowance keeps rounding in the summed steps from costing an extra frame: 1 second
  // should take 30 steps, not 31.
  const double target = runtime_->time().time + seconds - 1e-9;
  while (runtime_->time().time < target) runtime_->Step(engine::Runtime::kFixedStep);
}

bool TestWorld::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
  const double limit = runtime_->time().time + maxSeconds;
  while (!condition()) {
    // Tested after the condition, so a limit of 0 still checks it once without stepping.
    if (runtime_->time().time >= limit) return false;
    runtime_->Step(engine::Runtime::kFixedStep);
  }
  return true;
}

void TestWorld::LoadScene(const std::string& name, engine::SceneBuilder builder) {
  // Without a builder, the name must have been registered before.
  if (builder) runtime_->scenes().Register(name, std::move(builder));
  runtime_->scenes().LoadScene(name);
  Step();
}

}  // namespace testing_support
