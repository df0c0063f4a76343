// What the local ads client shows in place of an advert.
#pragma once

#include <functional>

#include "platform/ads/AdTypes.h"

namespace platform {

// How a shown placeholder ended.
enum class PlaceholderOutcome {
  Completed,    // its countdown ran out and then it was closed
  ClosedEarly,  // closed before the countdown ran out
  Clicked,      // the player tapped the advert itself (for a banner, the only way it ends)
};

// The presentation of the local adverts: a full-screen panel with a countdown and a close button
// for rewarded and interstitial adverts, a strip at the top for the banner. At most one of each
// (full-screen, banner) shows at a time: showing another of the same ends the old one as
// ClosedEarly. `onClose` runs once, on the main thread, when the placeholder ends; Hide takes a
// placeholder away without it.
class IAdPlaceholderView {
 public:
  virtual ~IAdPlaceholderView() = default;

  virtual void Show(AdKind kind, double countdownSeconds, std::function<void(PlaceholderOutcome)> onClose) = 0;
  virtual void Hide(AdKind kind) = 0;
};

}  // namespace platform
