// Shows the player's name in the text on its own object.
#pragma once

#include "engine/core/Component.h"

namespace UserStats::Common {
class UserStatsHandler;
}

class SetUsername : public engine::Component {
 public:
  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  std::string TypeName() const override { return "SetUsername"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;
};
