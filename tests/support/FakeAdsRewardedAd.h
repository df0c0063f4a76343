// A fake rewarded advert, steered by its client's scripts or by hand.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/ads/IRewardedAd.h"
#include "tests/support/FakeAnswer.h"

namespace testing_support {

class FakeAdsClient;

// Load answers with the client's loadAnswer; Show with its showAnswer and rewardedOutcome (an
// advert not loaded fails to show with "The ad is not ready" on the next frame). By hand, each
// answer takes an Answer for when and on which thread (inline by default).
class FakeAdsRewardedAd final : public platform::IRewardedAd {
 public:
  FakeAdsRewardedAd(FakeAdsClient& client, std::string unitId);

  void Load(const platform::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_.load(); }
  void Show() override;

  void Fill(const Answer& how = Answer::Inline());
  void FailToLoad(const std::string& message, const Answer& how = Answer::Inline());
  // The reward, then closed.
  void WatchToEnd(const Answer& how = Answer::Inline());
  void CloseEarly(const Answer& how = Answer::Inline());
  void FailToShow(const std::string& message, const Answer& how = Answer::Inline());

  const std::string& unitId() const { return unitId_; }
  const std::vector<platform::AdRequest>& requests() const { return requests_; }
  bool showing() const { return showing_.load(); }
  int showCount() const { return showCount_; }

 private:
  FakeAdsClient& client_;
  std::string unitId_;
  std::vector<platform::AdRequest> requests_;
  std::atomic<bool> loaded_ = false;
  std::atomic<bool> showing_ = false;
  int showCount_ = 0;
};

}  // namespace testing_support
