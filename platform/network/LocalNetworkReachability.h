// Reachability on one machine: a setting, reachable unless the developer says otherwise.
#pragma once

#include <atomic>

#include "engine/storage/JsonRecord.h"
#include "platform/network/INetworkReachability.h"

namespace platform {

// The "network" section of the platform settings file.
struct LocalNetworkSettings {
  bool reachable = true;
};
ENGINE_RECORD(LocalNetworkSettings, reachable)

// The local game never needs the internet, so the flag only lets a developer see the game's
// offline paths (the shop's no-connection popup). It may be flipped while the game runs, from any
// thread (a debug overlay, a test).
class LocalNetworkReachability final : public INetworkReachability {
 public:
  explicit LocalNetworkReachability(LocalNetworkSettings settings = {}) : reachable_(settings.reachable) {}

  bool IsReachable() const override { return reachable_.load(); }
  void SetReachable(bool reachable) { reachable_.store(reachable); }

 private:
  std::atomic<bool> reachable_;
};

}  // namespace platform
