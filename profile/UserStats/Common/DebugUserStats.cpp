// The developer statistics screen.
#include "profile/UserStats/Common/DebugUserStats.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/DebugGuiHost.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"

namespace UserStats::Common {

namespace {

// The columns' areas, in screen pixels from the top left.
constexpr engine::Rect kButtons{10, 50, 100, 400};
constexpr engine::Rect kTotals{200, 50, 100, 400};
constexpr engine::Rect kBoard{400, 50, 100, 400};
constexpr const char* kMenuScene = "Start";

}  // namespace

// Subscribes to the draw event before the null check, so the screen still draws without a handler:
// the totals show 0 and the leaderboard stays empty.
void DebugUserStats::Start() {
  Listen(runtime().Module<engine::DebugGuiHost>().onGui, [this](engine::DebugGui& gui) { OnGui(gui); });
  if (!_userStatsHandler) return;
  // The leaderboard may answer after this component is gone, so the callback keeps a handle
  // instead of `this` and drops the answer when the handle gives null.
  engine::Handle<DebugUserStats> self(this);
  _userStatsHandler->GetLeaderBoard(
      [self](const std::vector<Data::LeaderboardUsers>& list) {
        if (DebugUserStats* me = self.get()) me->GetLeaderBoard(list);
      },
      false);
}

bool DebugUserStats::UpdateConfig() {
  if (!_scoreConfig || !_goldConfig || !_balanceReader) {
    runtime().log().Warning("DebugUserStats: no balance spreadsheet to update the tables from");
    return false;
  }
  // Refilled as copies first: the live tables change only once both worksheets are good.
  ScoreConfig score = *_scoreConfig;
  Gold::GoldConfig gold = *_goldConfig;
  score.SetWorksheetReader(_balanceReader);
  gold.SetWorksheetReader(_balanceReader);
  // The score table is read first, and a failure there skips the gold read. Either failure
  // discards both copies, so the live tables are never touched on this path.
  if (!score.UpdateConfigs() || !gold.UpdateConfigs()) {
    runtime().log().Error("DebugUserStats: the balance tables were not updated, none was changed");
    return false;
  }
  // The reader is a member of the tables' base class and would travel with the assignment below;
  // clearing it keeps it out of the live tables.
  score.SetWorksheetReader({});
  gold.SetWorksheetReader({});
  *_scoreConfig = std::move(score);
  *_goldConfig = std::move(gold);
  runtime().log().Log("DebugUserStats: the score and gold tables were updated from the balance spreadsheet");
  return true;
}

void DebugUserStats::OnGui(engine::DebugGui& gui) {
  UserStatsHandler* stats = _userStatsHandler;
  gui.Begin(kButtons);
  // `Button` is called before `stats` is tested, so each button is drawn even without a profile. A
  // press looks up the points of that score id, such as "KILL_2", and adds them to the total
  // score.
  for (const auto& [label, id] : {std::pair{"Hit", "HIT"}, std::pair{"Kill1", "KILL_1"}, std::pair{"Kill2", "KILL_2"},
                                  std::pair{"Kill3", "KILL_3"}, std::pair{"Kill4", "KILL_4"}})
    if (gui.Button(label) && stats) stats->UpdateStats(id);
  if (gui.Button("Win") && stats) {
    // `SetWin` changes only the streak statistics, so the win total is raised separately here.
    stats->IncrementOnceById("TotalWin");
    stats->IncrementPointsByValue(stats->SetWin());
  }
  gui.End();

  gui.Begin(kTotals);
  gui.Label("TotalScore: " + std::to_string(stats ? stats->TotalScore() : 0));
  gui.Label("TotalGold: " + std::to_string(stats ? stats->TotalGold() : 0));
  gui.Label("Total win: " + std::to_string(stats ? stats->GetUserStat("TotalWin") : 0));
  if (gui.Button("Update Config")) UpdateConfig();
  // The profile's back-ends keep their data: there is nothing to reset here.
  if (gui.Button("Reset data")) runtime().log().Log("DebugUserStats: the profile back-end keeps its data");
  if (gui.Button("Back To Menu")) runtime().scenes().LoadScene(kMenuScene);
  gui.End();

  gui.Begin(kBoard);
  // The list is filled by the one request made in `Start`, so points added with the buttons do not
  // change it.
  for (const Data::LeaderboardUsers& user : _leaderBoard) {
    gui.Label("Name: " + user.Name);
    gui.Label("Score: " + std::to_string(user.Score));
    gui.Label("Rank: " + std::to_string(user.Rank));
    gui.Box({}, user.Icon);
    gui.Label("===========");
  }
  gui.End();
}

}  // namespace UserStats::Common
