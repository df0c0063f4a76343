// A fake banner, steered by its client's scripts or by hand.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "platform/ads/IBannerView.h"
#include "tests/support/FakeAnswer.h"

namespace testing_support {

class FakeAdsClient;

// Load answers with the client's loadAnswer: loaded (and on screen unless hidden) or failedToLoad.
// The player's taps are by hand. A destroyed banner raises nothing more, even by hand.
class FakeAdsBanner final : public platform::IBannerView {
 public:
  FakeAdsBanner(FakeAdsClient& client, std::string unitId);

  void Load(const platform::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  void Fill(const Answer& how = Answer::Inline());
  void FailToLoad(const std::string& message, const Answer& how = Answer::Inline());
  // The player taps it: opening.
  void Tap(const Answer& how = Answer::Inline());
  void Close(const Answer& how = Answer::Inline());
  void LeaveApplication(const Answer& how = Answer::Inline());

  const std::string& unitId() const { return unitId_; }
  const std::vector<platform::AdRequest>& requests() const { return requests_; }
  bool filled() const { return loaded_.load(); }
  bool visible() const { return loaded_.load() && !hidden_.load() && !destroyed_.load(); }
  bool destroyed() const { return destroyed_.load(); }

 private:
  FakeAdsClient& client_;
  std::string unitId_;
  std::vector<platform::AdRequest> requests_;
  std::atomic<bool> loaded_ = false;
  std::atomic<bool> hidden_ = false;
  std::atomic<bool> destroyed_ = false;
};

}  // namespace testing_support
