// The headless test world: a runtime on manual clocks with in-memory preferences.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace testing_support {

// A runtime that moves only when the test moves it: fixed 1/30 s frames, a manual device clock
// and monotonic clock, in-memory preferences, seeded random numbers and a readable log.
class TestWorld {
 public:
  explicit TestWorld(std::uint64_t seed = 1, engine::DateTime start = engine::DateTime(2026, 6, 1, 12, 0, 0));
  ~TestWorld();

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualTimeSource& clock() { return *clock_; }
  engine::MemoryLogSink& log() { return *log_; }

  // Frames of the fixed step.
  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of game time have passed.
  void AdvanceSeconds(double seconds);
  // Steps until the condition holds; false if it did not within the limit.
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 60);

  engine::GameObject* Create(const std::string& name, engine::GameObject* parent = nullptr) {
    return runtime_->CreateGameObject(name, parent);
  }
  template <class T, class... A>
  T* CreateWith(const std::string& name, A&&... args) {
    return Create(name)->AddComponent<T>(std::forward<A>(args)...);
  }
  // Registers a scene and loads it (applied at the end of the next frame, which is stepped).
  void LoadScene(const std::string& name, engine::SceneBuilder builder = {});

  double now() const { return runtime_->time().time; }

 private:
  engine::ManualTimeSource* clock_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::MemoryLogSink> log_;
};

}  // namespace testing_support
