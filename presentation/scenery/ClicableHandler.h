// Counts the distinct menu props tapped during one visit of the menu.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace UserStats::Common {
class UserStatsHandler;
}

// Lives as long as the menu scene: every prop reports its id here when tapped, and the moment
// the list of distinct ids reaches `totalClicable` the "ClickAllClickable" statistic grows by
// one. A later visit starts a new list, so each visit can add one at most.
class ClicableHandler : public engine::Component {
 public:
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  int totalClicable = 9;
  std::vector<std::string> idClicked;

  void OnClick(const std::string& ID);

  std::string TypeName() const override { return "ClicableHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
};
