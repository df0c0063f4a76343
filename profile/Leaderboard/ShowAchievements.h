// The main menu's achievements button.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace platform {
class INetworkReachability;
}

// Clicks, then 0.2 s later reports the press and, for a signed-in player, opens the platform's
// achievements screen. A player who is not signed in hears the click and is counted, nothing more.
class ShowAchievements : public engine::Component {
 public:
  static constexpr float kOpenDelay = 0.2f;  // seconds after the click

  std::function<bool()> isSignedIn;
  std::function<void()> openPlatformScreen;

  void Showachievements();

  std::string TypeName() const override { return "ShowAchievements"; }

 protected:
  void Inject(engine::Injector& injector) override;

 private:
  engine::Routine Open();

  platform::INetworkReachability* reachability_ = nullptr;
};
