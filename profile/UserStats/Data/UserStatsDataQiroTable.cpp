// The table-top back-end.
#include "profile/UserStats/Data/UserStatsDataQiroTable.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "profile/UserStats/Common/UserStatsConsts.h"

namespace UserStats::Data {

namespace {
// Keeps a throwaway set of statistics in memory beside a user record stored in the preferences.
// LoadAll starts both afresh, StartGame resets the match supplies, and the statistic methods add
// ids as they are asked for.
constexpr const char* kUserConfigKey = "user_config.data";
constexpr int kBombsPerMatch = 2;   // of each of the first three weapons
constexpr int kRadarsPerMatch = 1;
}  // namespace

UserStatsDataQiroTable::UserStatsDataQiroTable(engine::Runtime& runtime)
    : UserStatsDataStoreless(""), runtime_(runtime) {}

void UserStatsDataQiroTable::LoadAll() {
  // Discards the statistics of any earlier load.
  _userStats.emplace();
  const std::string text = runtime_.preferences().GetString(kUserConfigKey, engine::ToJson(UserData{}));
  UserData loaded;
  std::string error;
  if (!engine::FromJson(text, loaded, &error)) {
    // The damaged text stays under its key until SaveUserData overwrites it.
    runtime_.log().Error("user_config.data is damaged (" + error + "); the table starts from a new record");
    loaded = UserData{};
  }
  _userData = loaded;
  _userData.UserName = kUserName;
}

// Supplies are set, not added: five bombs left from the last match become two again.
void UserStatsDataQiroTable::StartGame() {
  using C = Common::UserStatsConsts;
  _userData.NeedTotorial = 0;
  SetCurrentStat(C::TotalBombs1, kBombsPerMatch);
  SetCurrentStat(C::TotalBombs2, kBombsPerMatch);
  SetCurrentStat(C::TotalBombs3, kBombsPerMatch);
  SetCurrentStat(C::TotalRadars, kRadarsPerMatch);
}

int UserStatsDataQiroTable::GetCurrentStat(const std::string& id) {
  // A read before any load runs LoadAll, which replaces _userData as well.
  if (!_userStats) LoadAll();
  if (const auto* s = _userStats->Find(id)) return s->value;
  // Adding the missing id is what lets SetCurrentStat use Find without a null test.
  _userStats->Datas.push_back({id, 0});
  return 0;
}

void UserStatsDataQiroTable::SetCurrentStat(const std::string& id, int value) {
  if (value == GetCurrentStat(id)) return;
  // GetCurrentStat above has made sure that the entry exists, so the two calls must stay in this
  // order.
  _userStats->Find(id)->value = value;
}

void UserStatsDataQiroTable::GetLeaderboardUsers(LeaderboardCallback callBack, bool) {
  // There is no board on the table: an empty list, so the screens show an empty board.
  if (callBack) callBack({});
}

// Clears the tutorial flag before writing, so a saved record never carries it set.
void UserStatsDataQiroTable::SaveUserData() {
  _userData.NeedTotorial = 0;
  runtime_.preferences().SetString(kUserConfigKey, engine::ToJson(_userData));
}

}  // namespace UserStats::Data
