// A profile over the Android back-end and fake game services, in a headless world.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/RemoteConfig.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/TestWorld.h"

namespace profile_test {

using UserStats::Common::UserStatsHandler;
using UserStats::Data::UserStatsDataGooglePlay;

struct QuestCall {
  ActionId action;
  int amount;
  bool reset;
  int goldAtCall;  // the coins when the action was reported
};

// The world, the fake services and a profile made on demand (Make), like one start of the game.
class ProfileFixture {
 public:
  ProfileFixture() { RemoteConfig::Reset(); }
  ~ProfileFixture() {
    handler.reset();
    backEnd.reset();
    RemoteConfig::Reset();
  }

  static UserStats::Data::AchivementStat::AchivementDettector Table() {
    return UserStats::Data::AchivementStat::AchivementDettector({{"ach_win_10", 10, "TotalWin"},
                                                                 {"ach_win_50", 50, "TotalWin"},
                                                                 {"ach_score_1000", 1000, "TotalScore"},
                                                                 {"ach_unlocked_5", 5, "UnlockAchvAmount"}});
  }

  // A new start over the same preferences and cloud: a fresh back-end (over `store`, when given)
  // and facade.
  UserStatsHandler& Make(bool load = false, platform::IStore* store = nullptr) {
    handler.reset();
    backEnd = std::make_unique<UserStatsDataGooglePlay>(w.runtime(), services, Table(),
                                                        UserStatsDataGooglePlay::Config{}, store);
    handler = std::make_unique<UserStatsHandler>(
        score, gold, streak, *backEnd, !load,
        [this](ActionId a, int amount, bool reset) {
          quests.push_back({a, amount, reset, handler ? handler->TotalGold() : 0});
        },
        &w.runtime().log());
    handler->LoadLocalData();
    return *handler;
  }

  testing_support::TestWorld w;
  testing_support::FakeGameServices services{w.runtime()};
  UserStats::ScoreConfig score{{{"HIT", 10}, {"KILL_1", 20}, {"KILL_2", 30}, {"KILL_3", 40}, {"KILL_4", 50}}};
  UserStats::Gold::GoldConfig gold{{{10, 100}, {50, 500}}};
  UserStats::Configs::WinLoseInRow streak{{{20, 1}, {40, 2}, {100, 3}}};
  std::unique_ptr<UserStatsDataGooglePlay> backEnd;
  std::unique_ptr<UserStatsHandler> handler;
  std::vector<QuestCall> quests;
};

}  // namespace profile_test
