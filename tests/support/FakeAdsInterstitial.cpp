// The fake interstitial.
#include "tests/support/FakeAdsInterstitial.h"

#include "tests/support/FakeAdsClient.h"

namespace testing_support {

namespace {
Answer WithoutFailure(const Answer& a) { return a.Succeeding(); }
}  // namespace

FakeAdsInterstitial::FakeAdsInterstitial(FakeAdsClient& client, std::string unitId)
    : client_(client), unitId_(std::move(unitId)) {}

void FakeAdsInterstitial::Load(const platform::AdRequest& request) {
  client_.calls().Record("Interstitial.Load", {unitId_, request.Describe()});
  requests_.push_back(request);
  loaded_ = false;
  const Answer answer = client_.loadAnswer;
  if (answer.fails())
    FailToLoad(answer.failure, answer);
  else
    Fill(answer);
}

void FakeAdsInterstitial::Show() {
  client_.calls().Record("Interstitial.Show", {unitId_});
  ++showCount_;
  if (destroyed_) return;
  if (!loaded_) return FailToShow("The ad is not ready", Answer::Now());
  if (client_.showAnswer.fails()) return FailToShow(client_.showAnswer.failure, client_.showAnswer);
  loaded_ = false;
  showing_ = true;
  const Answer answer = client_.showAnswer;
  switch (client_.interstitialOutcome) {
    case FakeAdsClient::InterstitialOutcome::Closed:
      return Close(answer);
    case FakeAdsClient::InterstitialOutcome::LeftApplication:
      return LeaveApplication(answer);
    case FakeAdsClient::InterstitialOutcome::Hold:
      return;
  }
}

void FakeAdsInterstitial::Destroy() {
  client_.calls().Record("Interstitial.Destroy", {unitId_});
  destroyed_ = true;
  loaded_ = false;
  showing_ = false;
}

void FakeAdsInterstitial::Fill(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (!destroyed_) loaded_ = true;
  });
}

void FakeAdsInterstitial::FailToLoad(const std::string& message, const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this, message] {
    if (destroyed_) return;
    loaded_ = false;
    failedToLoad.Raise(message);
  });
}

void FakeAdsInterstitial::FailToShow(const std::string& message, const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this, message] {
    if (destroyed_) return;
    showing_ = false;
    failedToShow.Raise(message);
  });
}

void FakeAdsInterstitial::Close(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (destroyed_) return;
    showing_ = false;
    closed.Raise();
  });
}

void FakeAdsInterstitial::LeaveApplication(const Answer& how) {
  client_.responder().Respond(WithoutFailure(how), [this] {
    if (destroyed_) return;
    showing_ = false;
    leavingApplication.Raise();
    closed.Raise();
  });
}

}  // namespace testing_support
