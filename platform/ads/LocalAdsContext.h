// What the local ads client and the adverts it made share: the runtime, the view, the settings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/IAdPlaceholderView.h"
#include "platform/ads/LocalAdsSettings.h"

namespace engine {
class Runtime;
}

namespace platform {

// Held by the client and by each of its adverts, so an advert the game keeps stays usable after
// the client goes. The runtime and the view must outlive them all. Every advert event goes
// through Raise: with raiseOnWorkerThread it runs on a fresh thread of the client that is joined
// before Raise returns, so the game's handlers really run outside the main thread (as on a device)
// while runs stay deterministic. A handler that throws is logged. Everything else runs on the main
// thread. Made with std::make_shared.
class LocalAdsContext : public std::enable_shared_from_this<LocalAdsContext> {
 public:
  LocalAdsContext(engine::Runtime& runtime, IAdPlaceholderView& view, LocalAdsSettings settings);

  engine::Runtime& runtime() const { return runtime_; }
  IAdPlaceholderView& view() const { return view_; }
  const LocalAdsSettings& settings() const { return settings_; }

  void Raise(const std::function<void()>& raise) const;
  // Raises at the start of the next frame: answers never reach the game inside its own call.
  void RaiseNextFrame(std::function<void()> raise) const;
  // `fill` after the fill delay of game time.
  void AfterFillDelay(std::function<void()> fill) const;
  void LogLoad(std::string_view kind, const std::string& unitId, const AdRequest& request) const;
  // The answer to a load once its fill delay has passed, the same for every full-screen kind:
  // true when it filled, else false after raising the client's message on failedToLoad.
  bool Fill(const std::string& unitId, const AdEvent<std::string>& failedToLoad) const;

  // One full-screen advert at a time.
  bool fullScreenShowing = false;
  bool mediationConsent = false;
  bool pauseOnBackground = false;

 private:
  engine::Runtime& runtime_;
  IAdPlaceholderView& view_;
  LocalAdsSettings settings_;
};

}  // namespace platform
