// The events of an advert: multicast like the engine's events, but raisable from any thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

// The ads client may raise an advert's events outside the main thread, so unlike engine::Event
// this one guards its listener list: listeners may be added and removed on the main thread while
// another thread raises. A raise calls the listeners present when it starts, in the order they
// were added, on the raising thread; a listener therefore only sets flags or posts to the
// main-thread queue (see RelayToMainThread). Adding or removing inside a listener changes later
// raises only.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  AdEvent() : state_(std::make_shared<State>()) {}
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  engine::ListenerId Add(Handler handler) {
    std::lock_guard lock(state_->mutex);
    const engine::ListenerId id = state_->next++;
    state_->list.emplace_back(id, std::make_shared<const Handler>(std::move(handler)));
    return id;
  }
  bool Remove(engine::ListenerId id) { return state_->RemoveId(id); }
  void Clear() {
    std::lock_guard lock(state_->mutex);
    state_->list.clear();
  }
  // A listener that is removed when the returned subscription goes.
  [[nodiscard]] engine::Subscription Subscribe(Handler handler) {
    const engine::ListenerId id = Add(std::move(handler));
    return engine::Subscription(std::weak_ptr<engine::detail::EventStateBase>(state_), id);
  }

  void Raise(Args... args) const {
    std::vector<std::shared_ptr<const Handler>> snapshot;
    {
      std::lock_guard lock(state_->mutex);
      snapshot.reserve(state_->list.size());
      for (const auto& entry : state_->list) snapshot.push_back(entry.second);
    }
    for (const auto& handler : snapshot) (*handler)(args...);
  }

  bool HasSubscribers() const {
    std::lock_guard lock(state_->mutex);
    return !state_->list.empty();
  }

 private:
  struct State : engine::detail::EventStateBase {
    mutable std::mutex mutex;
    std::vector<std::pair<engine::ListenerId, std::shared_ptr<const Handler>>> list;
    engine::ListenerId next = 1;

    bool RemoveId(engine::ListenerId id) override {
      std::lock_guard lock(mutex);
      for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id) {
          list.erase(it);
          return true;
        }
      }
      return false;
    }
  };

  std::shared_ptr<State> state_;
};

}  // namespace platform
