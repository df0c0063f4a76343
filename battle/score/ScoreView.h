// The coin counter of the result screen.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// Shows the player's coins, read again every second, so a reward granted meanwhile shows within a
// second.
class ScoreView : public engine::Component {
 public:
  static constexpr float kRefresh = 1;

  engine::Handle<engine::Text> _score;  // kept for the layout; never written
  engine::Handle<engine::Text> _gold;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;

  std::string TypeName() const override { return "ScoreView"; }

 protected:
  void Start() override;

 private:
  engine::Routine Refresh();
};
