// The fake rewarded advert.
#include "tests/support/FakeAdsRewardedAd.h"

#include "tests/support/FakeAdsClient.h"

namespace testing_support {

FakeAdsRewardedAd::FakeAdsRewardedAd(FakeAdsClient& client, std::string unitId)
    : client_(client), unitId_(std::move(unitId)) {}

void FakeAdsRewardedAd::Load(const platform::AdRequest& request) {
  client_.calls().Record("Rewarded.Load", {unitId_, request.Describe()});
  requests_.push_back(request);
  loaded_ = false;
  const Answer answer = client_.loadAnswer;
  if (answer.fails())
    FailToLoad(answer.failure, answer);
  else
    Fill(answer);
}

void FakeAdsRewardedAd::Show() {
  client_.calls().Record("Rewarded.Show", {unitId_});
  ++showCount_;
  if (!loaded_) return FailToShow("The ad is not ready", Answer::Now());
  loaded_ = false;
  showing_ = true;
  Answer answer = client_.showAnswer;
  if (answer.fails()) {
    return FailToShow(answer.failure, answer);
  }
  switch (client_.rewardedOutcome) {
    case FakeAdsClient::RewardedOutcome::WatchedToEnd:
      return WatchToEnd(answer);
    case FakeAdsClient::RewardedOutcome::ClosedEarly:
      return CloseEarly(answer);
    case FakeAdsClient::RewardedOutcome::Hold:
      return;
  }
}

void FakeAdsRewardedAd::Fill(const Answer& how) {
  client_.responder().Respond(how, [this] { loaded_ = true; });
}

void FakeAdsRewardedAd::FailToLoad(const std::string& message, const Answer& how) {
  client_.responder().Respond(how.Succeeding(), [this, message] {
    loaded_ = false;
    failedToLoad.Raise(message);
  });
}

void FakeAdsRewardedAd::WatchToEnd(const Answer& how) {
  client_.responder().Respond(how, [this, reward = client_.reward] {
    showing_ = false;
    userEarnedReward.Raise(reward);
    closed.Raise();
  });
}

void FakeAdsRewardedAd::CloseEarly(const Answer& how) {
  client_.responder().Respond(how, [this] {
    showing_ = false;
    closed.Raise();
  });
}

void FakeAdsRewardedAd::FailToShow(const std::string& message, const Answer& how) {
  client_.responder().Respond(how.Succeeding(), [this, message] {
    showing_ = false;
    failedToShow.Raise(message);
  });
}

}  // namespace testing_support
