// A scriptable mobile analytics service for tests.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/analytics/IMobileAnalytics.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// The dependency check answers `dependencyStatus` as dependencyAnswer says; it may run on another
// thread, as the real check may (a failing answer reports UnavailableOther). Sign-ins are counted
// only while collection is on, as the real service drops them otherwise; every call is recorded:
// "CheckDependencies", "LogSignIn", "SetCollectionEnabled" (true/false).
class FakeMobileAnalytics final : public platform::IMobileAnalytics {
 public:
  explicit FakeMobileAnalytics(engine::Runtime& runtime);

  void CheckDependencies(std::function<void(platform::DependencyStatus)> done) override;
  void LogSignIn() override;
  void SetCollectionEnabled(bool enabled) override;

  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::Available;
  Answer dependencyAnswer = Answer::Now();

  int collectedSignIns() const { return collectedSignIns_; }
  // Nothing until the game sets the switch.
  std::optional<bool> collectionEnabled() const { return collectionEnabled_; }
  FakeCallLog& calls() { return calls_; }
  FakeResponder& responder() { return responder_; }

 private:
  int collectedSignIns_ = 0;
  std::optional<bool> collectionEnabled_;
  FakeCallLog calls_;
  FakeResponder responder_;
};

}  // namespace testing_support
