// Multicast events: the delegate fields of the game's hubs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

namespace detail {
struct EventStateBase {
  virtual ~EventStateBase() = default;
  virtual bool RemoveId(ListenerId id) = 0;
};
}  // namespace detail

// Removes its listener when it goes. Move-only; safe to outlive the event.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::EventStateBase> state, ListenerId id) : state_(std::move(state)), id_(id) {}
  Subscription(Subscription&& o) noexcept : state_(std::move(o.state_)), id_(std::exchange(o.id_, 0)) {}
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      Reset();
      state_ = std::move(o.state_);
      id_ = std::exchange(o.id_, 0);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (auto s = state_.lock()) s->RemoveId(id_);
    state_.reset();
    id_ = 0;
  }
  bool Active() const { return !state_.expired() && id_ != 0; }

 private:
  std::weak_ptr<detail::EventStateBase> state_;
  ListenerId id_ = 0;
};

// A multicast delegate with the semantics the game's hubs rely on:
// - Raise calls every listener synchronously, in subscription order, before it returns.
// - The same listener may be added more than once and is then called once per entry.
// - Remove takes out one entry (the most recently added match); removing an absent listener does nothing.
// - The listener list is snapshotted when a raise starts: adding or removing inside a listener
//   changes later raises only. Raising again from inside a listener works (re-entrant).
// - Raising with no listener does nothing.
// Listeners added with an object and a member function can be removed with the same pair,
// the way a handler method is taken off a delegate.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  ListenerId Add(Handler handler) { return state_->Push(std::move(handler), nullptr, Key{}, false); }

  template <class T>
  ListenerId Add(T* object, void (T::*method)(Args...)) {
    return state_->Push([object, method](Args... args) { (object->*method)(args...); }, object, MakeKey(method), true);
  }

  template <class T>
  bool Remove(T* object, void (T::*method)(Args...)) {
    return state_->RemoveMatch(object, MakeKey(method));
  }

  bool Remove(ListenerId id) { return state_->RemoveId(id); }

  // Takes out every entry that was added with this object.
  void RemoveAll(const void* object) { state_->RemoveOwner(object); }
  void Clear() { state_->list = std::make_shared<List>(); }

  // A listener that is removed when the returned subscription goes.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    ListenerId id = Add(std::move(handler));
    return Subscription(std::weak_ptr<detail::EventStateBase>(state_), id);
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = state_->list;
    for (const Entry& e : *snapshot) e.handler(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

  bool HasSubscribers() const { return !state_->list->empty(); }
  int Count() const { return static_cast<int>(state_->list->size()); }

 private:
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    ListenerId id;
    const void* owner;
    Key key;
    bool keyed;
    Handler handler;
  };
  using List = std::vector<Entry>;

  template <class M>
  static Key MakeKey(M method) {
    static_assert(sizeof(M) <= sizeof(Key));
    Key k{};
    std::memcpy(k.data(), &method, sizeof(M));
    return k;
  }

  // Copy-on-write: a raise holds the list it started with, and a change made while one does goes
  // to a copy. With no raise under way the list is changed in place (an event that hundreds of
  // objects listen to would otherwise copy every listener for each one added or removed).
  struct State : detail::EventStateBase {
    std::shared_ptr<List> list = std::make_shared<List>();
    ListenerId next = 1;

    List& Writable() {
      if (list.use_count() > 1) list = std::make_shared<List>(*list);
      return *list;
    }
    ListenerId Push(Handler h, const void* owner, Key key, bool keyed) {
      ListenerId id = next++;
      Writable().push_back(Entry{id, owner, key, keyed, std::move(h)});
      return id;
    }
    template <class Pred>
    bool EraseLast(Pred pred) {
      for (auto i = list->size(); i-- > 0;) {
        if (pred((*list)[i])) {
          List& entries = Writable();
          entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
          return true;
        }
      }
      return false;
    }
    bool RemoveId(ListenerId id) override {
      // Ids grow with every push and removals keep the order, so the list is sorted by id.
      const auto it = std::lower_bound(list->begin(), list->end(), id,
                                       [](const Entry& e, ListenerId wanted) { return e.id < wanted; });
      if (it == list->end() || it->id != id) return false;
      const auto at = it - list->begin();
      List& entries = Writable();
      entries.erase(entries.begin() + at);
      return true;
    }
    bool RemoveMatch(const void* owner, const Key& key) {
      return EraseLast([&](const Entry& e) { return e.keyed && e.owner == owner && e.key == key; });
    }
    void RemoveOwner(const void* owner) {
      std::erase_if(Writable(), [owner](const Entry& e) { return e.owner == owner; });
    }
  };

  std::shared_ptr<State> state_;
};

// An event field of a hub whose raise is the hub's own: anyone may listen (add, remove, subscribe,
// ask for subscribers), only `Hub` raises, through the methods that say what a raise means.
template <class Hub, class E>
class HubEvent : public E {
  friend Hub;
  using E::Raise;
  using E::operator();
};

}  // namespace engine
