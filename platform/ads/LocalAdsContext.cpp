// The shared part of the local ads: raising events and waiting for fills.
#include "platform/ads/LocalAdsContext.h"

#include <algorithm>
#include <exception>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"

namespace platform {

// Carries the answers of local adverts to the game: Fill decides how a load ended, Raise runs the
// handlers and waits for them, and the two delaying calls pass work to the runtime's queue or
// scheduler.
LocalAdsContext::LocalAdsContext(engine::Runtime& runtime, IAdPlaceholderView& view, LocalAdsSettings settings)
    : runtime_(runtime), view_(view), settings_(std::move(settings)) {
  // A negative delay counts as zero: -2 behaves like 0.
  settings_.fillSeconds = std::max(0.0, settings_.fillSeconds);
}

void LocalAdsContext::Raise(const std::function<void()>& raise) const {
  auto guarded = [this, &raise] {
    // An exception leaving a std::thread's function ends the program, so it has to be caught in
    // here, on the worker itself.
    try {
      raise();
    } catch (const std::exception& e) {
      runtime_.log().Error(std::string("Exception in an advert event handler: ") + e.what());
    } catch (...) {
      runtime_.log().Error("Exception in an advert event handler");
    }
  };
  if (!settings_.raiseOnWorkerThread) return guarded();
  std::thread worker(guarded);
  // The worker uses raise by reference, which holds because of this join. A handler that waits for
  // the calling thread would hang both.
  worker.join();
}

void LocalAdsContext::RaiseNextFrame(std::function<void()> raise) const {
  runtime_.mainThread().Post([self = weak_from_this(), raise = std::move(raise)] {
    if (auto context = self.lock()) context->Raise(raise);
  });
}

void LocalAdsContext::AfterFillDelay(std::function<void()> fill) const {
  runtime_.scheduler().After(settings_.fillSeconds, std::move(fill));
}

void LocalAdsContext::LogLoad(std::string_view kind, const std::string& unitId, const AdRequest& request) const {
  runtime_.log().Log("Ads: loading " + std::string(kind) + " '" + unitId + "' (" + request.Describe() + ")");
}

bool LocalAdsContext::Fill(const std::string& unitId, const AdEvent<std::string>& failedToLoad) const {
  // The id is tested first, so an empty id reports "Invalid ad unit id" even with fill off.
  const char* problem = unitId.empty() ? "Invalid ad unit id" : !settings_.fill ? "No fill" : nullptr;
  if (!problem) return true;
  Raise([&] { failedToLoad.Raise(problem); });
  return false;
}

}  // namespace platform
