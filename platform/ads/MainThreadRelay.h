// Turning an advert event's handler into one that runs on the main thread.
#pragma once

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/MainThreadQueue.h"

namespace platform {

// The handler that an advert event may call on any thread: it only posts `handler` with the
// event's arguments to the queue, which runs it on the main thread at the start of the next frame.
// The queue (the runtime's) must outlive the subscription. Name the event's argument types:
//   ad->userEarnedReward.Add(RelayToMainThread<AdReward>(runtime.mainThread(), onReward));
//   ad->closed.Add(RelayToMainThread(runtime.mainThread(), onClosed));
template <class... Args>
std::function<void(Args...)> RelayToMainThread(engine::MainThreadQueue& queue,
                                               std::type_identity_t<std::function<void(Args...)>> handler) {
  return [&queue, handler = std::move(handler)](Args... args) {
    queue.Post([handler, saved = std::make_tuple(std::move(args)...)] { std::apply(handler, saved); });
  };
}

}  // namespace platform
