// The desktop store inventory's end of the exchange popup.
#pragma once

#include "engine/core/Component.h"

namespace UserStats::Common {
class UserStatsHandler;
}
class SteamItemsController;

// Where the desktop store's inventory would arrive and where consumed items would turn into
// coins. This version has no desktop store: the component holds its collaborators (the profile
// facade and the popup) and does nothing with them, so the popup never learns of any item.
class SteamProcessItems : public engine::Component {
 public:
  // How many of each of the three coin items the player's inventory holds.
  struct SteamItems {
    int handfulOfCoins = 0;
    int purseOfCoins = 0;
    int jarOfCoins = 0;
  };

  SteamItemsController* steamItemsController = nullptr;

  UserStats::Common::UserStatsHandler* userStatsHandler() const { return _userStatsHandler; }

  std::string TypeName() const override { return "SteamProcessItems"; }

 protected:
  void Inject(engine::Injector& injector) override;

 private:
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
};
