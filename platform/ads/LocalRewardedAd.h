// A rewarded advert of the local ads client: fills after a delay, shows a placeholder video.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/IRewardedAd.h"

namespace platform {

class LocalAdsContext;
enum class PlaceholderOutcome;

// A load answers after the fill delay: loaded, or "No fill" when the settings say so. Show puts
// up the full-screen placeholder with the rewarded countdown; closing it after the countdown pays
// (userEarnedReward, then closed), closing it earlier or tapping through only closes. Showing
// before it has loaded, or while another full-screen advert is up, fails to show. A shown advert
// is used up: it must be loaded again to show again. A load made while one is still waiting
// replaces it.
class LocalRewardedAd final : public IRewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(std::shared_ptr<LocalAdsContext> context, std::string unitId);

  void Load(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded_.load(); }
  void Show() override;

 private:
  void OnPlaceholderClosed(PlaceholderOutcome outcome);

  std::shared_ptr<LocalAdsContext> context_;
  std::string unitId_;
  std::atomic<bool> loaded_ = false;
  bool showing_ = false;
  int loadGeneration_ = 0;
};

}  // namespace platform
