// The fake mobile analytics service.
#include "tests/support/FakeMobileAnalytics.h"

namespace testing_support {

// Records each call, answers the dependency check through a responder that may use any thread, and
// counts sign-ins according to the collection switch.
FakeMobileAnalytics::FakeMobileAnalytics(engine::Runtime& runtime)
    : responder_(runtime, FakeResponder::ThreadRule::AnyThread) {}

void FakeMobileAnalytics::CheckDependencies(std::function<void(platform::DependencyStatus)> done) {
  calls_.Record("CheckDependencies");
  responder_.Respond(
      dependencyAnswer,
      [done, status = dependencyStatus] {
        if (done) done(status);
      },
      [done](const std::string&) {
        if (done) done(platform::DependencyStatus::UnavailableOther);
      });
}

void FakeMobileAnalytics::LogSignIn() {
  calls_.Record("LogSignIn");
  // A switch that was never set counts as on.
  if (collectionEnabled_.value_or(true)) ++collectedSignIns_;
}

void FakeMobileAnalytics::SetCollectionEnabled(bool enabled) {
  calls_.Record("SetCollectionEnabled", {enabled ? "true" : "false"});
  collectionEnabled_ = enabled;
}

}  // namespace testing_support
