// The shared part of the phone back-ends.
#include "platform/store/IStore.h"
#include "profile/UserStats/Data/UserStatsDataMobile.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/UserStatsAdTimer.h"

namespace UserStats::Data {

using AchivementStat::AndroidAchivement;
using AchivementStat::UserAchievementsUnlock;
using AchivementStat::UserStatSaverIos;

namespace {
// Carries the user record, statistics, achievements, purchases and ad timing for both phone
// platforms, leaving the platform calls to virtual methods. LoadLocalData reads and repairs the
// record, then InitIap connects purchases. A changed statistic goes from SetCurrentStat into the
// store and on to CheckAchievements, which reports crossed rows and may update the achievement
// count. The helpers behind Store, Unlocks and AdTimer are made on first use, so callers should go
// through these accessors and not touch the pointers.
constexpr const char* kUserConfigKey = "user_config.data";

// The stored settings that index something: kept within what the game knows, with a warning.
constexpr int kLowestBotLevel = 1;
// The levels run from 1 to 3, both ends included.
constexpr int kHighestBotLevel = 3;

// Changes `field` in place and logs only when it had to move. A stored BotAILevel of 7 becomes 3,
// and 0 becomes 1. `low` must not exceed `high`, as std::clamp requires.
void Clamp(int& field, const char* name, int low, int high, engine::Logger& log) {
  const int kept = std::clamp(field, low, high);
  if (kept == field) return;
  log.Warning(std::string("user_config.data: stored ") + name + " " + std::to_string(field) + " is outside " +
              std::to_string(low) + ".." + std::to_string(high) + ", using " + std::to_string(kept));
  field = kept;
}
}  // namespace

UserStatsDataMobile::UserStatsDataMobile(engine::Runtime& runtime, AchivementStat::AchivementDettector achievements,
                                         Config config, platform::IStore* store)
    : runtime_(runtime), table_(std::move(achievements)), config_(std::move(config)), _purchase(store) {}

UserStatsDataMobile::~UserStatsDataMobile() = default;

// ---- local record ----

void UserStatsDataMobile::LoadLocalData() {
  auto& log = runtime_.log();
  auto& prefs = runtime_.preferences();
  log.Log("Load from local");
  // The fallback is a new record as JSON, so a first start takes the same parsing path as a later
  // one.
  const std::string text = prefs.GetString(kUserConfigKey, engine::ToJson(UserData{}));
  UserData loaded;
  std::string error;
  if (!engine::FromJson(text, loaded, &error)) {
    log.Error(std::string("user_config.data is damaged (") + error + "): " + text);
    // The unreadable text is kept under "user_config.data.damaged", because the next SaveUserData
    // overwrites the main key.
    prefs.SetString(std::string(kUserConfigKey) + ".damaged", text);
    // Drops whatever the failed parse left in the record.
    loaded = UserData{};
  }
  Clamp(loaded.BotAILevel, "BotAILevel", kLowestBotLevel, kHighestBotLevel, log);
  // The upper end depends on the character table, which the avatar checks when it shows one.
  Clamp(loaded.SkinID, "SkinID", 0, std::numeric_limits<int>::max(), log);
  // Only negative values are out of range here, so -3 becomes 0.
  Clamp(loaded.EnemySkinID, "EnemySkinID", 0, std::numeric_limits<int>::max(), log);
  _userData = loaded;
  _userData.UserName = "Player";  // the platform name replaces it after a successful sign-in
  // Must follow the assignment of _userData: a grant finished earlier would have its changes to
  // the record overwritten.
  InitIap();
}

void UserStatsDataMobile::InitIap() {
  // Later loads stop here, so the callbacks are registered once.
  if (_iapReady) return;
  _iapReady = true;
  // Runs before the store test, so an interrupted grant is finished even when no store is
  // connected. It also comes before new purchases can arrive.
  _grants.FinishInterrupted();
  if (!_purchase) return;
  // Both callbacks go through _guard because the store can answer after this object is gone, and
  // they capture `this`.
  _purchase->Initialize({_guard.Guard([this](const std::string& productId, const std::string& transactionId) {
                           OnPurchaseItem(productId, transactionId);
                         }),
                         _guard.Guard([this](const std::string& productId, const std::string& reason) {
                           runtime_.log().Log("Purchase of " + productId + " failed: " + reason);
                         })});
}

void UserStatsDataMobile::OnPurchaseItem(const std::string& productId, const std::string& transactionId) {
  _grants.OnPurchaseItem(productId, transactionId);
}

// Writes the user record as well as the statistics. Save() leaves the record unwritten, so a
// change made through GetUserData needs this method to last.
void UserStatsDataMobile::SaveUserData() {
  runtime_.preferences().SetString(kUserConfigKey, engine::ToJson(_userData));
  Store().Save(true);
}

void UserStatsDataMobile::Save() { Store().Save(false); }

// ---- statistics ----

void UserStatsDataMobile::NewStore() {
  // Replaces any existing store, so a reference obtained earlier from Store() must not be used
  // afterwards.
  _userStatSaverIos = std::make_unique<UserStatSaverIos>(runtime_.preferences(), runtime_.log(), CloudCopy(),
                                                         [this](int score) { ReportScore(score); });
}

// Made on demand and not in the constructor, because NewStore calls the pure virtual CloudCopy,
// which needs the derived object to exist.
UserStatSaverIos& UserStatsDataMobile::Store() {
  if (!_userStatSaverIos) NewStore();
  return *_userStatSaverIos;
}

UserAchievementsUnlock& UserStatsDataMobile::Unlocks() {
  if (!_userAchievementsUnlock)
    _userAchievementsUnlock = std::make_unique<UserAchievementsUnlock>(runtime_.preferences(), runtime_.log());
  return *_userAchievementsUnlock;
}

int UserStatsDataMobile::GetCurrentStat(const std::string& id) { return Store().GetStat(id); }

void UserStatsDataMobile::OverriderStat(const std::string& id, int value) { Store().OverrideStat(id, value); }

void UserStatsDataMobile::SetCurrentStat(const std::string& id, int value) {
  // Called for its side effect: the unlock record is made even when the value is unchanged and the
  // method returns on the next line.
  Unlocks();
  // An unchanged value triggers no check, so an achievement report that failed is not repeated
  // until the statistic changes.
  if (value == Store().GetStat(id)) return;
  Store().SetStatValue(id, value);
  CheckAchievements(id, value);
}

void UserStatsDataMobile::CheckAchievements(const std::string& id, int value) {
  bool listGrew = false;
  for (const auto& row : table_.GetUnlockAchivemnt(id, value)) {
    const float reached = static_cast<float>(std::min(value, row.AmountToOpen));
    const float percent = std::clamp(static_cast<float>(row.AmountToOpen) / reached * 100.f, 0.f, 100.f);
    // Only a confirmed report marks a row as unlocked. Until then, each later change of the
    // statistic that selects the row reports it again.
    if (!Unlocks().GetAchievementsUnlocked(row.Id)) {
      // Copied for the callback, which can run after the loop has moved on from `row`.
      const std::string achievementId = row.Id;
      ReportAchievement(achievementId, percent, _guard.Guard([this, achievementId, percent](bool ok) {
        runtime_.log().Log(std::string("Achievement Sent - Status: ") + (ok ? "True" : "False"));
        if (ok && static_cast<int>(percent) == 100) {
          runtime_.log().Log("Achievement Saved");
          Unlocks().SetAchievementsUnlocked(achievementId, true);
        }
      }));
    }
    // Adds an id to the since-start list once. When the platform has no such list, this step is
    // skipped.
    if (_achievements && std::none_of(_achievements->begin(), _achievements->end(),
                                      [&](const AndroidAchivement& a) { return a.Id == row.Id; })) {
      _achievements->push_back({row.Id, percent});
      listGrew = true;
    }
  }
  // A newly crossed achievement counts at once; the count itself only raises its own statistic.
  if (listGrew && _isLoaded && id != Common::UserStatsConsts::UnlockAchvAmount) CheckForAmountOfUnlockAchievement();
}

// Does nothing without a since-start list. SetCurrentStat leads back into CheckAchievements, which
// does not call this method for UnlockAchvAmount; without that exception the two could call each
// other again.
void UserStatsDataMobile::CheckForAmountOfUnlockAchievement() {
  try {
    if (!_achievements) return;
    const int count = static_cast<int>(std::count_if(_achievements->begin(), _achievements->end(),
                                                     [](const AndroidAchivement& a) { return a.Progress > 99.99f; }));
    SetCurrentStat(Common::UserStatsConsts::UnlockAchvAmount, count);
  } catch (const std::exception& e) {
    runtime_.log().Warning(std::string("The achievement count failed: ") + e.what());
  }
}

// A plain cast could turn a huge score negative. With a 32-bit int, 3000000000 becomes 2147483647.
int UserStatsDataMobile::NarrowScore(std::int64_t value) {
  return static_cast<int>(
      std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// ---- advertising ----

void UserStatsDataMobile::AdIsShown() { AdTimer().AdIsShown(); }
float UserStatsDataMobile::GetTimeOfVideoAd() { return AdTimer().GetTimeForNonInterstitial(); }

UserStatsAdTimer& UserStatsDataMobile::AdTimer() {
  if (!_adTimer) NewAdTimer();
  return *_adTimer;
}

// Replaces any existing timer, so references from AdTimer() end here too.
void UserStatsDataMobile::NewAdTimer() {
  _adTimer = std::make_unique<UserStatsAdTimer>(runtime_.preferences(), runtime_.deviceClock(), &runtime_.log());
}

// ---- store ----

void UserStatsDataMobile::Buy(const std::vector<std::string>& products, std::size_t index) {
  // A product list shorter than three entries is allowed; the missing offers are ignored without a
  // log line.
  if (index >= products.size()) return;
  if (_purchase)
    _purchase->Buy(products[index]);
  else
    runtime_.log().Warning("No store connected; cannot buy " + products[index]);
}

void UserStatsDataMobile::Price(const std::vector<std::string>& products, std::size_t index, float& price,
                                std::string& currency) {
  // Both outputs are set first, so a bad index, no store or an unknown price still leaves the
  // caller with defined values.
  price = -1;
  currency = "USD";
  if (index >= products.size() || !_purchase) return;
  if (auto known = _purchase->Price(products[index])) {
    price = static_cast<float>(known->amount);
    currency = known->currency;
  }
}

}  // namespace UserStats::Data
