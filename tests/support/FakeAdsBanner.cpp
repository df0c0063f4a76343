// The fake banner.
#include "tests/support/FakeAdsBanner.h"

#include "tests/support/FakeAdsClient.h"

namespace testing_support {

namespace {
Answer WithoutFailure(const Answer& a) { return a.Succeeding(); }
}  // namespace

FakeAdsBanner::FakeAdsBanner(FakeAdsClient& client, std::string unitId) : client_(client), unitId_(std::move(unitId)) {}

void FakeAdsBanner::Load(const platform::AdRequest& request) {
  client_.calls().Record("Banner.Load", {unitId_, request.Describe()});
  requests_.push_back(request);
  const Answer answer = client_.loadAnswer;
  if (answer.fails())
    FailToLoad(answer.failure, answer);
  else
    Fill(answer);
}

void FakeAdsBanner::Show() {
  client_.calls().Record("Banner.Show", {unitId_});
  hidden_ = false;
}

void FakeAdsBanner::Hide() {
  client_.calls().Record("Banner.Hide", {unitId_});
  hidden_ = true;
}

void FakeAdsBanner::Destroy() {
  client_.calls().Record("Banner.Destroy", {unitId_});
  destroyed_ = true;
}

void FakeAdsBanner::Fill(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (destroyed_) return;
    loaded_ = true;
    loaded.Raise();
  });
}

void FakeAdsBanner::FailToLoad(const std::string& message, const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this, message] {
    if (!destroyed_) failedToLoad.Raise(message);
  });
}

void FakeAdsBanner::Tap(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (!destroyed_) opening.Raise();
  });
}

void FakeAdsBanner::Close(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (!destroyed_) closed.Raise();
  });
}

void FakeAdsBanner::LeaveApplication(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (!destroyed_) leavingApplication.Raise();
  });
}

}  // namespace testing_support
