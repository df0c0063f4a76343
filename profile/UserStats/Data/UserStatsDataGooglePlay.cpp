// The Android back-end.
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/gameservices/IGameServices.h"
#include "platform/store/IStore.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/GPG_CloudSaveSystem.h"
#include "profile/UserStats/Data/UserStatsAdTimer.h"

namespace UserStats::Data {

using AchivementStat::AndroidAchivement;
using AchivementStat::UserAchievementsUnlock;
using AchivementStat::UserStatSaverIos;

namespace {
constexpr const char* kUserConfigKey = "user_config.data";
constexpr double kResolveStatsDelay = 0.2;  // seconds after a successful sign-in

// The stored settings that index something: kept within what the game knows, with a warning.
constexpr int kLowestBotLevel = 1;
constexpr int kHighestBotLevel = 3;

void Clamp(int& field, const char* name, int low, int high, engine::Logger& log) {
  const int kept = std::clamp(field, low, high);
  if (kept == field) return;
  log.Warning(std::string("user_config.data: stored ") + name + " " + std::to_string(field) + " is outside " +
              std::to_string(low) + ".." + std::to_string(high) + ", using " + std::to_string(kept));
  field = kept;
}

int NarrowScore(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

UserStatsDataGooglePlay::UserStatsDataGooglePlay(engine::Runtime& runtime, platform::IGameServices& services,
                                                 AchivementStat::AchivementDettector achievements, Config config,
                                                 platform::IStore* store)
    : runtime_(runtime),
      services_(services),
      table_(std::move(achievements)),
      config_(std::move(config)),
      _purchase(store),
      cloud_(std::make_unique<GPG_CloudSaveSystem>(services, runtime.log())) {}

UserStatsDataGooglePlay::~UserStatsDataGooglePlay() = default;

// ---- local record ----

void UserStatsDataGooglePlay::LoadLocalData() {
  auto& log = runtime_.log();
  auto& prefs = runtime_.preferences();
  log.Log("Load from local");
  const std::string text = prefs.GetString(kUserConfigKey, engine::ToJson(UserData{}));
  UserData loaded;
  std::string error;
  if (!engine::FromJson(text, loaded, &error)) {
    log.Error(std::string("user_config.data is damaged (") + error + "): " + text);
    prefs.SetString(std::string(kUserConfigKey) + ".damaged", text);
    loaded = UserData{};
  }
  Clamp(loaded.BotAILevel, "BotAILevel", kLowestBotLevel, kHighestBotLevel, log);
  // The upper end depends on the character table, which the avatar checks when it shows one.
  Clamp(loaded.SkinID, "SkinID", 0, std::numeric_limits<int>::max(), log);
  Clamp(loaded.EnemySkinID, "EnemySkinID", 0, std::numeric_limits<int>::max(), log);
  _userData = loaded;
  _userData.UserName = "Player";  // the platform name replaces it after a successful sign-in
  InitIap();
}

void UserStatsDataGooglePlay::InitIap() {
  if (_iapReady) return;
  _iapReady = true;
  _grants.FinishInterrupted();
  if (!_purchase) return;
  _purchase->Initialize({_guard.Guard([this](const std::string& productId, const std::string& transactionId) {
                           OnPurchaseItem(productId, transactionId);
                         }),
                         _guard.Guard([this](const std::string& productId, const std::string& reason) {
                           runtime_.log().Log("Purchase of " + productId + " failed: " + reason);
                         })});
}

void UserStatsDataGooglePlay::OnPurchaseItem(const std::string& productId, const std::string& transactionId) {
  _grants.OnPurchaseItem(productId, transactionId);
}

void UserStatsDataGooglePlay::SaveUserData() {
  runtime_.preferences().SetString(kUserConfigKey, engine::ToJson(_userData));
  Store().Save(true);
}

void UserStatsDataGooglePlay::Save() { Store().Save(false); }

// ---- platform load ----

void UserStatsDataGooglePlay::Load() {
  auto& log = runtime_.log();
  if (_loadStarted) {
    log.Log("Load already started this run");
    return;
  }
  _loadStarted = true;
  _leaderboard.clear();
  _achievements.emplace();
  try {
    services_.Configure({true, true});
    services_.Initialize();
    services_.Activate();
  } catch (const std::exception& e) {
    log.Error(std::string("Game services set-up failed: ") + e.what());
  }

  log.Log("Try auth from android");
  auto answered = std::make_shared<bool>(false);
  _signInTimeout = runtime_.scheduler().AfterScoped(config_.signInTimeout, [this, answered] {
    if (*answered) return;
    *answered = true;
    Continue(false, "Google play games timeout");
  });
  try {
    services_.Authenticate(_guard.Guard([this, answered](bool success, const std::string& error) {
      if (*answered) {
        // Too late for this start; the profile already works from the device. Signed in now, the
        // store may still read and merge the cloud copy, so later saves keep it whole.
        if (success && _userStatSaverIos) _userStatSaverIos->LoadFromCloudAndroid();
        return;
      }
      *answered = true;
      _signInTimeout.Cancel();
      Continue(success, error);
    }));
  } catch (const std::exception& e) {
    log.Error(std::string("Sign-in failed to start: ") + e.what());
    *answered = true;
    _signInTimeout.Cancel();
    StartFromDevice();
  }
}

void UserStatsDataGooglePlay::NewStore() {
  _userStatSaverIos = std::make_unique<UserStatSaverIos>(runtime_.preferences(), runtime_.log(), cloud_.get(),
                                                         [this](int score) { ReportScore(score); });
}

void UserStatsDataGooglePlay::StartFromDevice() {
  NewStore();
  NewAdTimer();
  _isLoaded = true;
}

void UserStatsDataGooglePlay::Continue(bool success, const std::string& error) {
  auto& log = runtime_.log();
  StartFromDevice();
  log.Log(std::string("new auth from android: ") + (success ? "True" : "False") + " error: " + error);
  if (!success) return;
  const platform::LocalUser user = services_.localUser();
  if (!user.userName.empty()) _userData.UserName = user.userName;
  log.Log("Loading achivement");
  const auto stats = Store().UserStatsDataIds().Datas;
  for (const auto& s : stats) CheckAchievements(s.Id, s.value);
  _resolveStats = runtime_.scheduler().AfterScoped(kResolveStatsDelay, [this] { ResolveAchivementStats(); });
}

void UserStatsDataGooglePlay::ResolveAchivementStats() {
  auto& log = runtime_.log();
  log.Log("Start to resolve stats");
  if (_achievements) {
    for (const AndroidAchivement& a : *_achievements) {
      const int target = table_.GetAmountFromAchievemntUnlockPresentage(a.Id, a.Progress);
      const auto stat = table_.IdForUserStat(a.Id);
      if (!stat) continue;
      const int current = Store().GetStat(*stat);
      if (current < target) {
        log.Log("Vals: " + std::to_string(current) + " old: " + std::to_string(target));
        Store().SetStatValue(*stat, target);
      }
    }
  }
  log.Log("Finish load!");
  _isLoaded = true;
  // The since-start list is only filled once the sign-in has answered; counted at installation
  // alone, the statistic would never be written.
  CheckForAmountOfUnlockAchievement();
}

// ---- statistics ----

UserStatSaverIos& UserStatsDataGooglePlay::Store() {
  if (!_userStatSaverIos) NewStore();
  return *_userStatSaverIos;
}

UserAchievementsUnlock& UserStatsDataGooglePlay::Unlocks() {
  if (!_userAchievementsUnlock)
    _userAchievementsUnlock = std::make_unique<UserAchievementsUnlock>(runtime_.preferences(), runtime_.log());
  return *_userAchievementsUnlock;
}

int UserStatsDataGooglePlay::GetCurrentStat(const std::string& id) { return Store().GetStat(id); }

void UserStatsDataGooglePlay::OverriderStat(const std::string& id, int value) { Store().OverrideStat(id, value); }

void UserStatsDataGooglePlay::SetCurrentStat(const std::string& id, int value) {
  Unlocks();
  if (value == Store().GetStat(id)) return;
  Store().SetStatValue(id, value);
  CheckAchievements(id, value);
}

void UserStatsDataGooglePlay::CheckAchievements(const std::string& id, int value) {
  bool listGrew = false;
  for (const auto& row : table_.GetUnlockAchivemnt(id, value)) {
    const float reached = static_cast<float>(std::min(value, row.AmountToOpen));
    const float percent = std::clamp(static_cast<float>(row.AmountToOpen) / reached * 100.f, 0.f, 100.f);
    if (!Unlocks().GetAchievementsUnlocked(row.Id)) {
      const std::string achievementId = row.Id;
      services_.ReportProgress(achievementId, percent, _guard.Guard([this, achievementId, percent](bool ok) {
        runtime_.log().Log(std::string("Achievement Sent - Status: ") + (ok ? "True" : "False"));
        if (ok && static_cast<int>(percent) == 100) {
          runtime_.log().Log("Achievement Saved");
          Unlocks().SetAchievementsUnlocked(achievementId, true);
        }
      }));
    }
    if (_achievements && std::none_of(_achievements->begin(), _achievements->end(),
                                      [&](const AndroidAchivement& a) { return a.Id == row.Id; })) {
      _achievements->push_back({row.Id, percent});
      listGrew = true;
    }
  }
  // A newly crossed achievement counts at once; the count itself only raises its own statistic.
  if (listGrew && _isLoaded && id != Common::UserStatsConsts::UnlockAchvAmount) CheckForAmountOfUnlockAchievement();
}

void UserStatsDataGooglePlay::CheckForAmountOfUnlockAchievement() {
  try {
    if (!_achievements) return;
    const int count = static_cast<int>(std::count_if(_achievements->begin(), _achievements->end(),
                                                     [](const AndroidAchivement& a) { return a.Progress > 99.99f; }));
    SetCurrentStat(Common::UserStatsConsts::UnlockAchvAmount, count);
  } catch (const std::exception& e) {
    runtime_.log().Warning(std::string("The achievement count failed: ") + e.what());
  }
}

void UserStatsDataGooglePlay::ReportScore(int score) {
  const platform::LocalUser user = services_.localUser();
  if (!user.exists || !user.authenticated) return;
  services_.ReportScore(score, config_.leaderboardId, _guard.Guard([this](bool ok) {
    runtime_.log().Log(std::string("Saved status leaderboard: ") + (ok ? "True" : "False"));
  }));
}

// ---- advertising ----

void UserStatsDataGooglePlay::AdIsShown() { AdTimer().AdIsShown(); }
float UserStatsDataGooglePlay::GetTimeOfVideoAd() { return AdTimer().GetTimeForNonInterstitial(); }

UserStatsAdTimer& UserStatsDataGooglePlay::AdTimer() {
  if (!_adTimer) NewAdTimer();
  return *_adTimer;
}

void UserStatsDataGooglePlay::NewAdTimer() {
  _adTimer = std::make_unique<UserStatsAdTimer>(runtime_.preferences(), runtime_.deviceClock(), &runtime_.log());
}

// ---- leaderboard ----

void UserStatsDataGooglePlay::GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) {
  _leaderboard.clear();
  if (!forceGet) {
    if (callBack) callBack(_leaderboard);
    return;
  }
  auto& log = runtime_.log();
  log.Log("try to load leaderboard: " + config_.leaderboardId);
  // Each request fills a list of its own, so two requests in flight never mix their rows.
  services_.LoadScores(
      config_.leaderboardId, platform::ScoreStart::TopScores, 10, platform::ScoreCollection::Public,
      platform::ScoreTimeSpan::AllTime, _guard.Guard([this, callBack](const platform::LeaderboardScoreData& data) {
        auto& log = runtime_.log();
        log.Log(std::string("loaded leaderboard: ") + std::string(platform::ToString(data.status)));
        log.Log("loaded leaderboard: " + std::to_string(data.approximateCount));
        auto rows = std::make_shared<std::vector<LeaderboardUsers>>();
        std::vector<std::string> ids;
        for (const auto& s : data.scores) {
          log.Log(s.userId + " " + std::to_string(s.value) + " " + std::to_string(s.rank) + " " +
                  s.date.Format(engine::DateTime::kStorageFormat));
          log.Log("ScoreLong: " + std::to_string(s.value));
          LeaderboardUsers row;
          row.Id = s.userId;
          row.Name = s.userId;
          row.Rank = static_cast<int>(s.rank);
          row.Score = NarrowScore(s.value);
          rows->push_back(row);
          ids.push_back(s.userId);
        }
        if (data.playerScore) {
          // A player without a score of his own gets no row of his own.
          LeaderboardUsers me;
          me.Id = data.playerScore->userId;
          me.Name = services_.localUser().userName;
          me.Rank = static_cast<int>(data.playerScore->rank);
          me.Score = NarrowScore(data.playerScore->value);
          me.IsMe = true;
          rows->push_back(me);
        }
        services_.LoadUsers(ids,
                            _guard.Guard([this, rows, callBack](const std::vector<platform::UserProfile>& profiles) {
                              runtime_.log().Log("loaded Users");
                              for (const auto& p : profiles)
                                for (auto& row : *rows)
                                  if (row.Id == p.id) {
                                    row.Name = p.userName;
                                    break;
                                  }
                              _leaderboard = *rows;
                              if (callBack) callBack(*rows);
                            }));
      }));
}

// ---- store ----

void UserStatsDataGooglePlay::Buy(const std::vector<std::string>& products, std::size_t index) {
  if (index >= products.size()) return;
  if (_purchase)
    _purchase->Buy(products[index]);
  else
    runtime_.log().Warning("No store connected; cannot buy " + products[index]);
}

void UserStatsDataGooglePlay::Price(const std::vector<std::string>& products, std::size_t index, float& price,
                                    std::string& currency) {
  price = -1;
  currency = "USD";
  if (index >= products.size() || !_purchase) return;
  if (auto known = _purchase->Price(products[index])) {
    price = static_cast<float>(known->amount);
    currency = known->currency;
  }
}

}  // namespace UserStats::Data
