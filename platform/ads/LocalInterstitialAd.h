// An interstitial of the local ads client: fills after a delay, shows a placeholder panel.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/IInterstitialAd.h"

namespace platform {

class LocalAdsContext;
enum class PlaceholderOutcome;

// A load answers after the fill delay: loaded, or "No fill" when the settings say so. Show puts
// up the full-screen placeholder with the interstitial countdown; closing it raises closed,
// tapping through raises leavingApplication and then closed. Showing one that has not loaded (or
// while another full-screen advert is up) shows nothing and is logged, as the game checks
// IsLoaded first. Destroy takes a showing placeholder down without events; a destroyed advert
// ignores every later call.
class LocalInterstitialAd final : public IInterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
 public:
  LocalInterstitialAd(std::shared_ptr<LocalAdsContext> context, std::string unitId);

  void Load(const AdRequest& request) override;
  bool IsLoaded() const override { return loaded_.load(); }
  void Show() override;
  void Destroy() override;

 private:
  void OnPlaceholderClosed(PlaceholderOutcome outcome);

  std::shared_ptr<LocalAdsContext> context_;
  std::string unitId_;
  std::atomic<bool> loaded_ = false;
  bool showing_ = false;
  bool destroyed_ = false;
  int loadGeneration_ = 0;
};

}  // namespace platform
