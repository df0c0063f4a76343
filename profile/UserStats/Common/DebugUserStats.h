// The developer statistics screen: buttons that add points and wins, and the leaderboard.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "profile/UserStats/Data/UserData.h"

namespace engine {
class DebugGui;
}

namespace UserStats::Common {

class UserStatsHandler;

// Drawn with the immediate-mode developer interface in three columns at the top left: buttons
// that add the points of each score id and record a win (with its streak reward as points); the
// totals, "Reset data" and "Back To Menu"; and the leaderboard entries the profile answered with.
// It changes the profile it is given, so it exists only in developer builds.
class DebugUserStats : public engine::Component {
 public:
  UserStatsHandler* _userStatsHandler = nullptr;

  void GetLeaderBoard(const std::vector<Data::LeaderboardUsers>& list) { _leaderBoard = list; }

  std::string TypeName() const override { return "DebugUserStats"; }

 protected:
  void Start() override;

 private:
  void OnGui(engine::DebugGui& gui);

  std::vector<Data::LeaderboardUsers> _leaderBoard;
};

}  // namespace UserStats::Common
