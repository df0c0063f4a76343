// The interstitial handler and its watcher.
#include "economy/ads/InterstitialAdHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/ads/AdRequestFor.h"
#include "economy/ads/AdsId.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/ads/IAdsClient.h"
#include "platform/ads/MainThreadRelay.h"

namespace Ads {

// Runs the interstitial as a cycle in which every load replaces the advert, its subscriptions and
// its watcher together. Events travel from the advert through the main-thread queue to two flags,
// and the watcher's next update turns a flag into a callback and a new load. The callbacks live on
// the watcher, so replacing it also discards whatever was still waiting.
void InterstitialAdHandler::WaitForAd::DestroyObject() {
  _canUpdate = false;
  OnFail = nullptr;
  OnFinish = nullptr;
  // With no handler, an update that still reaches this watcher does nothing.
  handler_ = nullptr;
  runtime().Destroy(&gameObject());
  gameObject().SetActive(false);
}

void InterstitialAdHandler::WaitForAd::OnEnable() {
  // The answer may come while the menu hands over to the battle.
  runtime().DontDestroyOnLoad(&gameObject());
  _canUpdate = true;
}

void InterstitialAdHandler::WaitForAd::Update() {
  if (_canUpdate && handler_) handler_->OnWatcherUpdate(*this);
}

InterstitialAdHandler::InterstitialAdHandler(engine::Runtime& runtime) : runtime_(runtime) {}

InterstitialAdHandler::~InterstitialAdHandler() = default;

InterstitialAdHandler& InterstitialAdHandler::Of(engine::Runtime& runtime) {
  return runtime.Module<InterstitialAdHandler>();
}

void InterstitialAdHandler::LoadAdAndCache(std::function<void()> onFail, std::function<void()> onFinish) {
  // Cleared first, so that the outcome of the previous advert is not reported to the new watcher.
  _isFinised = false;
  _isFail = false;
  if (auto* old = _waitForAd.get()) old->DestroyObject();
  _waitForAd.reset();
  subscriptions_.clear();
  if (_currentAd) _currentAd->Destroy();
  _currentAd.reset();
  // Clearing the subscriptions does not recall events already queued. A late failure from load 5
  // carries generation 5, finds 6 here and is ignored.
  ++generation_;

  auto* client = runtime_.injector().TryResolve<platform::IAdsClient>();
  if (!client) {
    runtime_.log().Warning("Interstitial: no ads client, nothing requested");
    return;
  }
  client->SetIosAppPauseOnBackground(true);

  auto* watcher = runtime_.CreateGameObject("WaitForAd")->AddComponent<WaitForAd>();
  watcher->handler_ = this;
  watcher->OnFail = std::move(onFail);
  watcher->OnFinish = std::move(onFinish);
  _waitForAd = watcher;

  _currentAd = client->CreateInterstitialAd(AdsId::InterstitialVideoId());
  if (!_currentAd) {
    runtime_.log().Warning("Interstitial: the ads client made no advert");
    return;
  }
  auto& queue = runtime_.mainThread();
  engine::Logger& log = runtime_.log();
  const int generation = generation_;
  // Relayed answers run on the main thread while the runtime steps, so `this` (a module of the
  // runtime) is alive; the generation drops what a replaced advert still had in the queue.
  auto failed = [this, generation, &log](const char* what, const std::string& message) {
    // Checked when the queued answer runs, not when it was raised, since the advert may have been
    // replaced in between.
    if (generation != generation_) return;
    log.Warning(std::string("Interstitial ") + what + ": " + message);
    _isFail = true;
  };
  auto finished = [this, generation] {
    if (generation == generation_) _isFinised = true;
  };
  subscriptions_.push_back(_currentAd->failedToLoad.Subscribe(platform::RelayToMainThread<std::string>(
      queue, [failed](const std::string& message) { failed("failed to load", message); })));
  subscriptions_.push_back(_currentAd->failedToShow.Subscribe(platform::RelayToMainThread<std::string>(
      queue, [failed](const std::string& message) { failed("failed to show", message); })));
  subscriptions_.push_back(_currentAd->closed.Subscribe(platform::RelayToMainThread(queue, finished)));
  // Leaving the game through the advert also counts as finishing. If the close follows in a later
  // frame, the reload has already raised the generation and the close is dropped.
  subscriptions_.push_back(_currentAd->leavingApplication.Subscribe(platform::RelayToMainThread(queue, finished)));
  _currentAd->Load(AdRequestFor(runtime_.preferences(), log, kRatingInterstitial));
}

bool InterstitialAdHandler::IsAvailable() const { return _currentAd && _currentAd->IsLoaded(); }

void InterstitialAdHandler::ShowAd(std::function<void()> onFinish, std::function<void()> onFail) {
  // Returns before touching the watcher, so a load in progress keeps its own callbacks and any
  // pending retry.
  if (!IsAvailable()) {
    if (onFail) onFail();
    return;
  }
  if (auto* watcher = _waitForAd.get()) {
    // Replaces the callbacks given at load time, which from now on will not run for this advert.
    watcher->OnFinish = std::move(onFinish);
    watcher->OnFail = std::move(onFail);
  }
  _currentAd->Show();
}

void InterstitialAdHandler::OnWatcherUpdate(WaitForAd& watcher) {
  // A loaded advert ends the row of failures, so the next failure waits the shortest pause again.
  if (IsAvailable()) retryDelay_ = kFirstRetrySeconds;
  // Unscaled, so slowing or stopping game time does not hold back a retry.
  const double now = runtime_.time().unscaledTime;
  if (watcher.retryAt_ >= 0) {
    // The load destroys this very watcher, so nothing may use it afterwards.
    if (now >= watcher.retryAt_) LoadAdAndCache();
    return;
  }
  if (_isFail) {
    _isFail = false;
    // Taken out before it is called, because the callback may itself load or show and so clear or
    // overwrite the watcher's functions. All state is settled before the call for the same reason.
    auto onFail = std::exchange(watcher.OnFail, nullptr);
    watcher.OnFinish = nullptr;
    // Uses the pause before doubling it: failures in a row wait 4, 8, 16 seconds and so on up to
    // 256, then stay there.
    watcher.retryAt_ = now + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, kMaxRetrySeconds);
    if (onFail) onFail();
    return;
  }
  if (_isFinised) {
    _isFinised = false;
    auto onFinish = std::exchange(watcher.OnFinish, nullptr);
    watcher.OnFail = nullptr;
    if (onFinish) onFinish();
    // Comes last because it destroys the watcher. The new one starts without callbacks, which
    // ShowAd supplies later.
    LoadAdAndCache();
  }
}

}  // namespace Ads
