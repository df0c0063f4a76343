// A full-screen interstitial advert of one unit id.
#pragma once

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace platform {

// Made by the ads client, loaded with a request, shown once loaded, destroyed when the game is done
// with it (a destroyed advert raises nothing more). A show that cannot happen raises
// failedToShow, so a caller waiting for the advert to close is never left waiting. The events may be raised on any thread (see
// AdEvent).
class IInterstitialAd {
 public:
  virtual ~IInterstitialAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  // Safe from any thread.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;

  AdEvent<std::string> failedToLoad;  // the ads client's message
  AdEvent<> closed;
  AdEvent<> leavingApplication;  // the player followed the advert out of the game
  // Show found nothing loaded, or another full-screen advert in front; the client's message.
  AdEvent<std::string> failedToShow;
};

}  // namespace platform
