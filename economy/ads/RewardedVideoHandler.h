// The rewarded video of the run: one advert requested at a time, shown on demand.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {
class Runtime;
}
namespace platform {
class IRewardedAd;
}

// Wraps the ads client's rewarded advert for every screen that pays for a video: it keeps one
// advert loading or loaded, says whether it is ready, shows it and turns its events into two
// callbacks. One per runtime (RewardedVideoHandler::Of), for the whole run.
//
// The ads client may raise an advert's events on a thread of its own; every event is relayed
// through the runtime's main-thread queue, so the callbacks run on the main thread at the start
// of the frame after the event. What the caller of ShowAd receives: a video watched to its end
// raises onFinish and then, when the player closes it, onFail; one closed early raises only
// onFail; a failure raises onFail. So a caller pays on onFinish and treats onFail as the end.
//
// A load that fails marks the advert failed: the next IsAvailableAd requests a new one instead of
// answering "not ready" for the rest of the run. Without an ads client bound nothing is ever
// available and the call is logged.
class RewardedVideoHandler {
 public:
  explicit RewardedVideoHandler(engine::Runtime& runtime);
  ~RewardedVideoHandler();
  RewardedVideoHandler(const RewardedVideoHandler&) = delete;
  RewardedVideoHandler& operator=(const RewardedVideoHandler&) = delete;

  static RewardedVideoHandler& Of(engine::Runtime& runtime);

  // Drops the current advert and requests a new one for the configured unit id. Both actions are
  // ignored (callers pass none).
  void LoadAdAndCache(std::function<void()> onFail = {}, std::function<void()> onFinish = {});
  // With no advert, or one whose load failed: requests one and answers false.
  bool IsAvailableAd();
  // Shows the loaded advert (onFail at once when none is loaded); always requests the next one.
  void ShowAd(std::function<void()> onFinish, std::function<void()> onFail);

 private:
  struct Advert {
    std::shared_ptr<platform::IRewardedAd> ad;
    bool failed = false;
    std::vector<engine::Subscription> subscriptions;
  };

  engine::Runtime& runtime_;
  std::shared_ptr<Advert> current_;
  // The advert in front of the player keeps its subscriptions until the next one is shown.
  std::shared_ptr<Advert> shown_;
};
