// The developer statistics screen: buttons that add points and wins, and the leaderboard.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "profile/UserStats/Common/IUpdatableStorage.h"
#include "profile/UserStats/Data/UserData.h"

namespace engine {
class DebugGui;
}

namespace UserStats {
class ScoreConfig;
}
namespace UserStats::Gold {
class GoldConfig;
}

namespace UserStats::Common {

class UserStatsHandler;

// Drawn with the immediate-mode developer interface in three columns at the top left: buttons
// that add the points of each score id and record a win (with its streak reward as points); the
// totals, "Update Config", "Reset data" and "Back To Menu"; and the leaderboard entries the
// profile answered with. "Update Config" refills the score table and then the gold table (not the
// win-streak table) from the balance spreadsheet: both worksheets are read and checked before
// either table changes, so a failed read or a bad cell leaves both as they were. It changes the
// profile and the tables it is given, so it exists only in developer builds.
class DebugUserStats : public engine::Component {
 public:
  UserStatsHandler* _userStatsHandler = nullptr;
  // The tables the profile counts with, refilled in place.
  ScoreConfig* _scoreConfig = nullptr;
  Gold::GoldConfig* _goldConfig = nullptr;
  // Reads the balance spreadsheet's worksheets; none: "Update Config" changes nothing.
  WorksheetReader _balanceReader;

  // What "Update Config" does; true when both tables were refilled.
  bool UpdateConfig();

  void GetLeaderBoard(const std::vector<Data::LeaderboardUsers>& list) { _leaderBoard = list; }

  std::string TypeName() const override { return "DebugUserStats"; }

 protected:
  void Start() override;

 private:
  void OnGui(engine::DebugGui& gui);

  std::vector<Data::LeaderboardUsers> _leaderBoard;
};

}  // namespace UserStats::Common
