// A banner of the local ads client: fills after a delay, shows a placeholder strip at the top.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/IBannerView.h"

namespace platform {

class LocalAdsContext;
enum class PlaceholderOutcome;

// A load answers after the fill delay: loaded (and the strip shows, unless the banner was hidden),
// or "No fill" when the settings say so. Tapping the strip raises opening and then closed, as an
// advert page that opens and is closed again; the strip comes back with the next Show. Destroy
// takes it down for good; a destroyed banner ignores every later call.
class LocalBannerView final : public IBannerView, public std::enable_shared_from_this<LocalBannerView> {
 public:
  LocalBannerView(std::shared_ptr<LocalAdsContext> context, std::string unitId, AdSize size, AdPosition position);

  void Load(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

 private:
  void PutOnScreen();
  void OnTapped(PlaceholderOutcome outcome);

  std::shared_ptr<LocalAdsContext> context_;
  std::string unitId_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool onScreen_ = false;
  bool destroyed_ = false;
  int loadGeneration_ = 0;
};

}  // namespace platform
