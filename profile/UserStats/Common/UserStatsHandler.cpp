// The profile facade.
#include "profile/UserStats/Common/UserStatsHandler.h"

#include <stdexcept>

#include "battle/weapons/BombButton.h"
#include "engine/core/Log.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/IUserStatsData.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"

namespace UserStats::Common {

namespace {
using C = UserStatsConsts;

// The stock statistic of a weapon, or null for the plain shot and the bombing run (no stock).
const char* StockOf(int type) {
  // Types 0 and 5 give null, which callers have to handle before using the result. A type outside
  // 0 to 7 throws instead, so a wrong number is not mistaken for a weapon without stock.
  switch (type) {
    case 0:
      return nullptr;
    case 1:
      return C::TotalBombs1;
    case 2:
      return C::TotalBombs2;
    case 3:
      return C::TotalBombs3;
    case 4:
      return C::TotalRadars;
    case 5:
      return nullptr;
    case 6:
      return C::TotalHorizontalBombs;
    case 7:
      return C::TotalVerticalBombs;
    default:
      throw std::runtime_error("Not found");
  }
}
}  // namespace

// Keeps references to the three tables and the back-end, so all four must outlive this object. The
// logger is used only during construction and is not kept.
UserStatsHandler::UserStatsHandler(ScoreConfig& scoreConfig, Gold::GoldConfig& goldConfig,
                                   Configs::WinLoseInRow& winLoseInRow, Data::IUserStatsData& backEnd, bool ignoreLoad,
                                   QuestActionSink questActions, engine::Logger* log)
    : _scoreConfig(scoreConfig),
      _goldConfig(goldConfig),
      _winLoseInRowConfig(winLoseInRow),
      _userStats(backEnd),
      _questActions(std::move(questActions)) {
  if (log) log->Log("Init user stats");
  // When the load is skipped here, the data comes in through a later `ForceToLoad` or
  // `LoadLocalData`.
  if (!ignoreLoad) _userStats.Load();
}

void UserStatsHandler::Quest(ActionId action, int amount, bool reset) const {
  // The sink is optional, and calling an empty std::function would throw, so without one the
  // action is simply dropped.
  if (_questActions) _questActions(action, amount, reset);
}

void UserStatsHandler::CheckForUnlockAchievements() { _userStats.CheckForAmountOfUnlockAchievement(); }
void UserStatsHandler::LoadLocalData() { _userStats.LoadLocalData(); }
// Does not look at `IsLoaded` first: the back-end is asked to load on each call.
void UserStatsHandler::ForceToLoad() { _userStats.Load(); }
bool UserStatsHandler::IsLoaded() const { return _userStats.IsDataLoaded(); }
bool UserStatsHandler::IsError() const { return _userStats.IsError(); }
void UserStatsHandler::StartedGame() { _userStats.StartGame(); }

int UserStatsHandler::GetUserStat(const std::string& id) const { return _userStats.GetCurrentStat(id); }
int UserStatsHandler::TotalScore() const { return GetUserStat(C::TotalScore); }
int UserStatsHandler::TotalBomb1() const { return GetUserStat(C::TotalBombs1); }
int UserStatsHandler::TotalBomb2() const { return GetUserStat(C::TotalBombs2); }
int UserStatsHandler::TotalBomb3() const { return GetUserStat(C::TotalBombs3); }
int UserStatsHandler::TotalRadar() const { return GetUserStat(C::TotalRadars); }
int UserStatsHandler::TotalHorizontalBomb() const { return GetUserStat(C::TotalHorizontalBombs); }
int UserStatsHandler::TotalVerticalBomb() const { return GetUserStat(C::TotalVerticalBombs); }
int UserStatsHandler::TotalGold() const { return GetUserStat(C::TotalGold); }
// An override is needed because `SetCurrentStat` keeps the higher stored value, so a balance that
// went down would not be stored.
void UserStatsHandler::SetTotalGold(int value) { _userStats.OverriderStat(C::TotalGold, value); }
Data::UserData& UserStatsHandler::UserData() { return _userStats.GetUserData(); }
int UserStatsHandler::GetScoreReward(const std::string& id) const { return _scoreConfig.GetValue(id); }
int UserStatsHandler::GetGoldReward(int previous, int next) const { return _goldConfig.GetReward(previous, next); }

void UserStatsHandler::GetLeaderBoard(std::function<void(const std::vector<Data::LeaderboardUsers>&)> callBack,
                                      bool forceUpdate) {
  _userStats.GetLeaderboardUsers(std::move(callBack), forceUpdate);
}

// Reads the value and sets it one higher, 4 to 5 for example, which passes the rule that the
// higher value wins.
void UserStatsHandler::IncrementOnceById(const std::string& id) { _userStats.SetCurrentStat(id, GetUserStat(id) + 1); }

void UserStatsHandler::SetStatToValue(const std::string& id, int value) {
  // The max rule would keep a higher stored value; an override makes the statistic end at value.
  if (value < GetUserStat(id))
    _userStats.OverriderStat(id, value);
  else
    _userStats.SetCurrentStat(id, value);
}

// `value` should not be negative. With 100 stored, 20 gives 120, but -10 would ask for 90 and the
// back-end would keep 100, after the quests had already been told -10.
void UserStatsHandler::IncrementPointsByValue(int value) {
  Quest(ActionId::RatingCollect, value, false);
  _userStats.SetCurrentStat(C::TotalScore, TotalScore() + value);
}

// `id` names a score event such as "HIT", not a statistic; its points from the score table go to
// the total score.
void UserStatsHandler::UpdateStats(const std::string& id) { IncrementPointsByValue(_scoreConfig.GetValue(id)); }

// Only for gains, as the plain set cannot lower the balance; spending goes through
// `DecrementGoldByValue`.
void UserStatsHandler::IncrementGoldByValue(int value) {
  Quest(ActionId::MoneyCollect, value, false);
  _userStats.SetCurrentStat(C::TotalGold, TotalGold() + value);
}

// `value` is the positive amount spent: 100 stored and 30 spent leaves 70. The balance is not
// compared with it here, so that belongs before the call.
void UserStatsHandler::DecrementGoldByValue(int value) {
  Quest(ActionId::MoneySpend, value, false);
  SetTotalGold(TotalGold() - value);
}

void UserStatsHandler::IncrementBombByType(int type, int value) {
  // Types without stock are passed over silently. The override takes the sum as it is, so a
  // negative `value` lowers the stock.
  if (const char* stat = StockOf(type)) _userStats.OverriderStat(stat, GetUserStat(stat) + value);
}

void UserStatsHandler::DecrementOnceByOneBombByType(int type) {
  // The plain shot uses no stock and reports no quest action.
  if (type == 0) return;
  // The bombing run has a quest action of its own but no stock, so it ends before the stock is
  // looked up.
  if (type == 5) {
    Quest(ActionId::BombingUse, 1, false);
    return;
  }
  const char* stat = StockOf(type);  // throws for an unknown type before anything is sent
  // `stat` cannot be null at this point, because both types without stock have returned above.
  Quest(ActionId::BombUse, 1, false);
  _userStats.OverriderStat(stat, GetUserStat(stat) - 1);
  // The battle counters are kept by button number, the shot type minus one.
  if (int* counter = BombButton::CounterOf(type - 1)) --*counter;
}

// Moves the streaks on and returns the reward without adding it to any total. The loss streak ends
// through `SetStatToValue`, since a plain set to 0 would keep the higher count.
int UserStatsHandler::SetWin() {
  Quest(ActionId::WinInARow, 1, false);
  // Read before the increment: with 2 wins stored, the reward is looked up for 2 to 3 and then 3
  // is stored. Reading it afterwards would ask for the step from 3 to 4.
  const int previous = GetUserStat(C::WinInRow);
  const int reward = _winLoseInRowConfig.GetReward(previous, previous + 1);
  IncrementOnceById(C::WinInRow);
  SetStatToValue(C::LoseInRow, 0);
  return reward;
}

// The quest action is the same one a win reports, here with amount 0 and the reset flag set, so
// that a loss breaks the streak for the quests too.
int UserStatsHandler::SetLose() {
  Quest(ActionId::WinInARow, 0, true);
  SetStatToValue(C::WinInRow, 0);
  IncrementOnceById(C::LoseInRow);
  // A fixed amount, whatever the length of the loss streak; as with a win, nothing is added to a
  // total here.
  return 50;
}

void UserStatsHandler::SaveUserStats() { _userStats.SaveUserData(); }

bool UserStatsHandler::IsToShowVideoAd() const { return _userStats.IsToShowVideo(); }
bool UserStatsHandler::IsBannerShown() const { return _userStats.IsToShowBanner(); }
// Loading and showing ask the back-end the same question, so a banner is loaded under the same
// condition that shows it.
bool UserStatsHandler::IsToLoadBanner() const { return _userStats.IsToShowBanner(); }
float UserStatsHandler::GetTimeForAds() const { return _userStats.GetTimeOfVideoAd(); }
void UserStatsHandler::AdIsShown() { _userStats.AdIsShown(); }
// The purchase calls only pass on to the back-end and return nothing, so the outcome is not known
// here. The spelling of the back-end's method names is part of its interface and has to match.
void UserStatsHandler::BuyGoldSet1() { _userStats.PurhcaseGoldSet1(); }
void UserStatsHandler::BuyGoldSet2() { _userStats.PurhcaseGoldSet2(); }
void UserStatsHandler::BuyGoldSet3() { _userStats.PurhcaseGoldSet3(); }
void UserStatsHandler::BuyBundleSet1() { _userStats.PurhcaseBundleSet1(); }
void UserStatsHandler::BuyBundleSet2() { _userStats.PurhcaseBundleSet2(); }
void UserStatsHandler::BuyBundleSet3() { _userStats.PurhcaseBundleSet3(); }
// The price getters write their results into the two reference arguments. Nothing is set here
// beforehand, so callers should pass initialised variables.
void UserStatsHandler::GetPriceCoinSet1(float& p, std::string& c) const { _userStats.GetPriceNonGold1(p, c); }
void UserStatsHandler::GetPriceCoinSet2(float& p, std::string& c) const { _userStats.GetPriceNonGold2(p, c); }
void UserStatsHandler::GetPriceCoinSet3(float& p, std::string& c) const { _userStats.GetPriceNonGold3(p, c); }
void UserStatsHandler::GetPriceBundle1(float& p, std::string& c) const { _userStats.GetPriceNonBundle1(p, c); }
void UserStatsHandler::GetPriceBundle2(float& p, std::string& c) const { _userStats.GetPriceNonBundle2(p, c); }
void UserStatsHandler::GetPriceBundle3(float& p, std::string& c) const { _userStats.GetPriceNonBundle3(p, c); }

}  // namespace UserStats::Common
