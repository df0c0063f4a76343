// The in-memory profile back-end for tests.
#include "tests/support/MemoryUserStatsData.h"

#include <algorithm>
#include <iterator>

namespace testing_support {

// Answers profile operations from public fields and notes them in calls_, so a test can run the
// code under test and then check what was asked, in what order and with which values. Statistics
// live in the stats map, which a test may also fill beforehand; the getter and both writers work
// on that same map. The filtered lists returned here are copies, so they outlive ClearCalls and
// later calls.
std::vector<MemoryUserStatsData::Call> MemoryUserStatsData::CallsOf(const std::string& op) const {
  std::vector<Call> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out), [&](const Call& c) { return c.op == op; });
  return out;
}

// Holds the values as asked for, not as stored: a SetCurrentStat that was too low to change
// anything is still listed.
std::vector<MemoryUserStatsData::Call> MemoryUserStatsData::StatWrites() const {
  std::vector<Call> out;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
               [](const Call& c) { return c.op == "SetCurrentStat" || c.op == "OverriderStat"; });
  return out;
}

// Uses find rather than operator[], so asking for an unknown statistic does not add a 0 entry to
// stats.
int MemoryUserStatsData::Stat(const std::string& id) const {
  auto it = stats.find(id);
  return it == stats.end() ? 0 : it->second;
}

void MemoryUserStatsData::Record(std::string op, std::string id, int value) {
  calls_.push_back(Call{std::move(op), std::move(id), value});
}

// Both outputs are overwritten, so a price or currency the caller had in them before does not
// survive the call.
void MemoryUserStatsData::NoPrice(const char* op, float& localizedPrise, std::string& currency) {
  Record(op);
  localizedPrise = 0;
  currency.clear();
}

void MemoryUserStatsData::StartGame() { Record("StartGame"); }
void MemoryUserStatsData::LoadLocalData() {
  Record("LoadLocalData");
  // Set before returning, so IsDataLoaded is true straight after the call; a test that needs a
  // loading phase has to reset the field itself.
  loaded = true;
}
void MemoryUserStatsData::Load() {
  Record("Load");
  loaded = true;
}
void MemoryUserStatsData::Save() { Record("Save"); }
void MemoryUserStatsData::AdIsShown() { Record("AdIsShown"); }
float MemoryUserStatsData::GetTimeOfVideoAd() {
  Record("GetTimeOfVideoAd");
  return videoAdTime;
}
void MemoryUserStatsData::PurhcaseGoldSet1() { Record("PurhcaseGoldSet1"); }
void MemoryUserStatsData::PurhcaseGoldSet2() { Record("PurhcaseGoldSet2"); }
void MemoryUserStatsData::PurhcaseGoldSet3() { Record("PurhcaseGoldSet3"); }
void MemoryUserStatsData::PurhcaseBundleSet1() { Record("PurhcaseBundleSet1"); }
void MemoryUserStatsData::PurhcaseBundleSet2() { Record("PurhcaseBundleSet2"); }
void MemoryUserStatsData::PurhcaseBundleSet3() { Record("PurhcaseBundleSet3"); }
void MemoryUserStatsData::GetPriceNonGold1(float& p, std::string& c) { NoPrice("GetPriceNonGold1", p, c); }
void MemoryUserStatsData::GetPriceNonGold2(float& p, std::string& c) { NoPrice("GetPriceNonGold2", p, c); }
void MemoryUserStatsData::GetPriceNonGold3(float& p, std::string& c) { NoPrice("GetPriceNonGold3", p, c); }
void MemoryUserStatsData::GetPriceNonBundle1(float& p, std::string& c) { NoPrice("GetPriceNonBundle1", p, c); }
void MemoryUserStatsData::GetPriceNonBundle2(float& p, std::string& c) { NoPrice("GetPriceNonBundle2", p, c); }
void MemoryUserStatsData::GetPriceNonBundle3(float& p, std::string& c) { NoPrice("GetPriceNonBundle3", p, c); }

// Adds no entry to calls_, so reads do not show up between the writes a test compares.
int MemoryUserStatsData::GetCurrentStat(const std::string& id) { return Stat(id); }

void MemoryUserStatsData::SetCurrentStat(const std::string& id, int value) {
  Record("SetCurrentStat", id, value);
  // The platforms' statistics only ever rise through this call.
  int& stored = stats[id];
  // With 7 stored, a call with 5 leaves 7 while the record says 5. A new statistic starts at 0, so
  // a first value of -3 stores 0.
  stored = std::max(stored, value);
}

void MemoryUserStatsData::OverriderStat(const std::string& id, int value) {
  Record("OverriderStat", id, value);
  // Can lower a value too: 7 stored and 5 given leaves 5.
  stats[id] = value;
}

void MemoryUserStatsData::GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) {
  // The forceGet flag is kept as the call's value, 1 or 0, with an empty id.
  Record("GetLeaderboardUsers", {}, forceGet ? 1 : 0);
  // Runs inside this call, before it returns; an empty callback is skipped but the request is
  // still recorded.
  if (callBack) callBack(leaderboard);
}

UserStats::Data::UserData& MemoryUserStatsData::GetUserData() { return userData; }
void MemoryUserStatsData::SaveUserData() { Record("SaveUserData"); }
void MemoryUserStatsData::CheckForAmountOfUnlockAchievement() { Record("CheckForAmountOfUnlockAchievement"); }
void MemoryUserStatsData::InitIap() { Record("InitIap"); }

}  // namespace testing_support
