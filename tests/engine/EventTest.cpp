// Event semantics the hubs rely on.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Event;

// Listeners share one log through the pointer, so the log shows the order of calls across all of
// them, with the raised value after each name.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void On(int v) { log->push_back(name + std::to_string(v)); }
};

TEST(Event, ListenersRunInSubscriptionOrderWithDuplicates) {
  Event<int> e;
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::On);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(Event, RemoveTakesOutOneEntryAndIgnoresAbsentListeners) {
  Event<int> e;
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::On);
  // An entry is matched by object and method together, and the latest match goes first: a, b, a
  // becomes a, b. The stranger has the same method but is another object, so nothing is removed
  // for it.
  EXPECT_TRUE(e.Remove(&a, &Listener::On));
  Listener stranger{&log, "s"};
  EXPECT_FALSE(e.Remove(&stranger, &Listener::On));
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));  // the last added entry went
  EXPECT_TRUE(e.HasSubscribers());
  e.Remove(&a, &Listener::On);
  e.Remove(&b, &Listener::On);
  EXPECT_FALSE(e.HasSubscribers());
  e.Raise(3);  // nobody: nothing happens
  EXPECT_EQ(log.size(), 2u);
}

TEST(Event, ListenerListIsSnapshottedWhenARaiseStarts) {
  Event<> e;
  std::vector<std::string> log;
  // The first listener needs this id before the second Add has returned it, so it is captured by
  // reference and read only when the raise runs.
  engine::ListenerId second = 0;
  e.Add([&] {
    log.push_back("first");
    e.Remove(second);                        // removed inside the raise: still hears it
    e.Add([&] { log.push_back("added"); });  // added inside: only later raises
  });
  second = e.Add([&] { log.push_back("second"); });
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // The second raise removes an id already gone, which does nothing, and adds one more listener
  // that it does not call itself.
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// A change made while a raise holds the list goes to a copy; the next changes go to that copy,
// and a raise started after them (even from inside the first) sees them all.
TEST(Event, ChangesDuringARaiseReachOnlyTheRaisesStartedAfterThem) {
  Event<int> e;
  std::vector<std::string> log;
  engine::ListenerId last = 0, middle = 0;
  auto note = [&log](const char* who) { return [&log, who](int depth) { log.push_back(who + std::to_string(depth)); }; };
  e.Add([&](int depth) {
    log.push_back("a" + std::to_string(depth));
    // Only the outer raise makes changes; without this check the nested raise would start another
    // one without end.
    if (depth != 0) return;
    middle = e.Add(note("b"));
    e.Add(note("c"));
    e.Remove(last);
    e.Raise(1);
  });
  last = e.Add(note("z"));
  e.Raise(0);
  // The outer raise began with a and z. Its nested raise sees a, b and c, and then the outer one
  // goes on with its own list and still calls z.
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b1", "c1", "z0"}));
  log.clear();
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "c2"}));
  log.clear();
  // An id handed out during a raise stays valid afterwards, and works exactly once.
  EXPECT_TRUE(e.Remove(middle));
  EXPECT_FALSE(e.Remove(middle));
  e.Raise(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a3", "c3"}));
}

TEST(Event, ReentrantRaiseCallsEveryoneAgain) {
  Event<int> e;
  std::vector<int> seen;
  e.Add([&](int depth) {
    seen.push_back(depth);
    if (depth < 2) e.Raise(depth + 1);
  });
  e.Add([&](int depth) { seen.push_back(10 + depth); });
  e.Raise(0);
  // Each nested raise runs to its end before the outer one moves on, so the second listener hears
  // the deepest value first: 12, 11, 10.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 12, 11, 10}));
}

TEST(Event, SubscriptionEndsWithItsTokenAndMayOutliveTheEvent) {
  std::vector<int> seen;
  engine::Subscription survivor;
  {
    Event<int> e;
    {
      // The token lives only to the end of this inner block, so the raise of 2 finds no listener.
      auto s = e.Subscribe([&](int v) { seen.push_back(v); });
      e.Raise(1);
    }
    e.Raise(2);
    survivor = e.Subscribe([&](int v) { seen.push_back(v); });
  }
  survivor.Reset();  // the event is gone: nothing to remove, no crash
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(Event, ComponentListenersEndWithTheComponent) {
  testing_support::TestWorld w;
  Event<int> hub;
  int heard = 0;
  auto* c = w.CreateWith<engine::Component>("listener");
  c->Listen(hub, [&](int) { ++heard; });
  hub.Raise(1);
  w.runtime().Destroy(c);
  // The test only asks that the listener is gone after a step, not at the moment of Destroy.
  w.Step();
  hub.Raise(2);
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(hub.HasSubscribers());
}

// A hub that raises its field only through its own method.
class TinyHub {
  // Names TinyHub as the owner of the field, which is what lets its own methods raise the event.
  template <class E>
  using Field = engine::HubEvent<TinyHub, E>;

 public:
  Field<engine::Event<int>> OnValue;
  void Value(int v) { OnValue.Raise(v); }
};

// Access is checked as part of the template's substitution, so a forbidden call makes the concept
// false instead of stopping the build.
template <class H>
concept OutsidersCanRaise = requires(H& hub) {
  hub.OnValue.Raise(1);
};
template <class H>
concept OutsidersCanListen = requires(H& hub, std::function<void(int)> f) {
  hub.OnValue.Subscribe(f);
};

TEST(HubEvent, AnyoneListensButOnlyTheHubRaises) {
  static_assert(!OutsidersCanRaise<TinyHub>);
  static_assert(OutsidersCanListen<TinyHub>);
  TinyHub hub;
  std::vector<int> seen;
  // The token has to be kept in a variable, because dropping it would end the subscription before
  // the raise.
  auto listening = hub.OnValue.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_TRUE(hub.OnValue.HasSubscribers());
  hub.Value(3);
  EXPECT_EQ(seen, std::vector<int>{3});
}

}  // namespace
