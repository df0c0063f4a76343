// A banner advert of one unit id, with its size and place on the screen.
#pragma once

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"

namespace platform {

// Shows itself when it has loaded, unless it was hidden; Show and Hide move it on and off the
// screen, Destroy removes it for good (it raises nothing more). The events may be raised on any
// thread (see AdEvent).
class IBannerView {
 public:
  virtual ~IBannerView() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;

  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;  // the ads client's message
  AdEvent<> opening;                  // the player tapped it
  AdEvent<> closed;
  AdEvent<> leavingApplication;
};

}  // namespace platform
