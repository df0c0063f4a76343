// A fake interstitial, steered by its client's scripts or by hand.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/ads/IInterstitialAd.h"
#include "tests/support/FakeAnswer.h"

namespace testing_support {

class FakeAdsClient;

// Load answers with the client's loadAnswer; Show (of a loaded one) with its showAnswer and
// interstitialOutcome; showing one that has not loaded fails to show with "The ad is not ready" on
// the next frame, and a failing showAnswer fails it with its reason. A destroyed interstitial
// raises nothing more, even by hand.
class FakeAdsInterstitial final : public platform::IInterstitialAd {
 public:
  FakeAdsInterstitial(FakeAdsClient& client, std::string unitId);

  void Load(const platform::AdRequest& request) override;
  bool IsLoaded() const override { return loaded_.load(); }
  void Show() override;
  void Destroy() override;

  void Fill(const Answer& how = Answer::Inline());
  void FailToLoad(const std::string& message, const Answer& how = Answer::Inline());
  void FailToShow(const std::string& message, const Answer& how = Answer::Inline());
  void Close(const Answer& how = Answer::Inline());
  // Leaving the application, then closed.
  void LeaveApplication(const Answer& how = Answer::Inline());

  const std::string& unitId() const { return unitId_; }
  const std::vector<platform::AdRequest>& requests() const { return requests_; }
  bool showing() const { return showing_.load(); }
  bool destroyed() const { return destroyed_.load(); }
  int showCount() const { return showCount_; }

 private:
  FakeAdsClient& client_;
  std::string unitId_;
  std::vector<platform::AdRequest> requests_;
  std::atomic<bool> loaded_ = false;
  std::atomic<bool> showing_ = false;
  std::atomic<bool> destroyed_ = false;
  int showCount_ = 0;
};

}  // namespace testing_support
