// A settable network reachability for tests.
#pragma once

#include <atomic>

#include "platform/network/INetworkReachability.h"

namespace testing_support {

// The flag the test sets (reachable by default), and how often the game asked. Safe from any thread.
class FakeReachability final : public platform::INetworkReachability {
 public:
  bool IsReachable() const override {
    ++queries_;
    return reachable_.load();
  }
  void SetReachable(bool reachable) { reachable_.store(reachable); }
  int queries() const { return queries_.load(); }

 private:
  std::atomic<bool> reachable_ = true;
  mutable std::atomic<int> queries_ = 0;
};

}  // namespace testing_support
