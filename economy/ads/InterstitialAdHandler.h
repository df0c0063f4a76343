// The interstitial of the run: one kept loaded, shown before a match, answered on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Runtime;
}
namespace platform {
class IInterstitialAd;
}

namespace Ads {

// Keeps one interstitial loading or loaded and shows it. One per runtime (Of), for the whole run.
// The ads client may answer on a thread of its own: each event of the current advert is relayed
// through the runtime's main-thread queue and only sets a flag there; the watcher (WaitForAd, an
// object of its own kept across scene loads) reads the flags in its per-frame update, runs the
// waiting callback and asks for the next interstitial. At most one watcher is alive; every
// LoadAdAndCache replaces it.
//
// Failures: a failed load runs the watcher's OnFail, and the next load is asked for after a pause
// that doubles with each failure in a row (kFirstRetrySeconds up to kMaxRetrySeconds; back to the
// first once an advert has loaded), so an offline device is not asked to load again and again. A
// show that cannot happen counts as a failure, so whoever waits on the advert goes on. Showing
// with nothing loaded runs onFail at once and requests nothing (the caller decides).
class InterstitialAdHandler {
 public:
  static constexpr double kFirstRetrySeconds = 4;
  static constexpr double kMaxRetrySeconds = 256;

  // The watcher of the current interstitial. OnFail and OnFinish may be empty.
  class WaitForAd final : public engine::Component {
   public:
    std::function<void()> OnFail;
    std::function<void()> OnFinish;

    // Stops the watcher: no more updates, both callbacks cleared, its object destroyed.
    void DestroyObject();
    bool canUpdate() const { return _canUpdate; }
    // Game time (unscaled) at which a failed load is asked for again, or below zero for none.
    double retryAt() const { return retryAt_; }

    std::string TypeName() const override { return "InterstitialAdHandler.WaitForAd"; }

   protected:
    void OnEnable() override;
    void Update() override;

   private:
    friend class InterstitialAdHandler;
    InterstitialAdHandler* handler_ = nullptr;
    bool _canUpdate = true;
    double retryAt_ = -1;
  };

  explicit InterstitialAdHandler(engine::Runtime& runtime);
  ~InterstitialAdHandler();
  InterstitialAdHandler(const InterstitialAdHandler&) = delete;
  InterstitialAdHandler& operator=(const InterstitialAdHandler&) = delete;

  static InterstitialAdHandler& Of(engine::Runtime& runtime);

  // Requests a new interstitial (the previous one is destroyed) and a new watcher that holds the
  // two callbacks.
  void LoadAdAndCache(std::function<void()> onFail = {}, std::function<void()> onFinish = {});
  bool IsAvailable() const;
  // Shows the loaded interstitial; the watcher then runs onFinish once it closes (or onFail if it
  // cannot show). With none loaded, onFail runs at once.
  void ShowAd(std::function<void()> onFinish, std::function<void()> onFail);

  WaitForAd* waitForAd() const { return _waitForAd.get(); }
  // The pause before the next retry after a failure.
  double retryDelay() const { return retryDelay_; }

 private:
  void OnWatcherUpdate(WaitForAd& watcher);

  engine::Runtime& runtime_;
  std::shared_ptr<platform::IInterstitialAd> _currentAd;
  std::vector<engine::Subscription> subscriptions_;
  int generation_ = 0;  // tells a late event of a replaced advert from the current one's
  bool _isFinised = false;
  bool _isFail = false;
  engine::Handle<WaitForAd> _waitForAd;
  double retryDelay_ = kFirstRetrySeconds;
};

}  // namespace Ads
