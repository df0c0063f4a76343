// The Android back-end.
#include "profile/UserStats/Data/UserStatsDataGooglePlay.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/gameservices/IGameServices.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/GPG_CloudSaveSystem.h"
#include "profile/UserStats/Data/RetentionNotifications.h"

namespace UserStats::Data {

using AchivementStat::AndroidAchivement;
using AchivementStat::UserAchievementsUnlock;
using AchivementStat::UserStatSaverIos;

namespace {
// Runs the sign-in against a time-out and starts the profile from the device whichever answers
// first, or when the sign-in cannot start. A successful answer then adds the player's name, checks
// achievements against the stored statistics and, a moment later, raises statistics to match the
// achievement progress. Score reports and the leaderboard go through the same services object but
// need the statistics store neither to send nor to receive.
constexpr double kResolveStatsDelay = 0.2;  // seconds after a successful sign-in
}  // namespace

UserStatsDataGooglePlay::UserStatsDataGooglePlay(engine::Runtime& runtime, platform::IGameServices& services,
                                                 AchivementStat::AchivementDettector achievements, Config config,
                                                 platform::IStore* store, platform::INotificationScheduler* notifications)
    : UserStatsDataMobile(runtime, std::move(achievements), std::move(config), store),
      services_(services),
      cloud_(std::make_unique<GPG_CloudSaveSystem>(services, runtime.log())),
      reminders_(std::make_unique<RetentionNotifications>(runtime, notifications, [this] { InitIap(); })) {}

// Defined here, where both held classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
UserStatsDataGooglePlay::~UserStatsDataGooglePlay() = default;

// Ownership stays with this object; the caller gets a plain pointer.
ICloudSave* UserStatsDataGooglePlay::CloudCopy() { return cloud_.get(); }

// ---- platform load ----

void UserStatsDataGooglePlay::Load() {
  auto& log = runtime_.log();
  if (_loadStarted) {
    log.Log("Load already started this run");
    return;
  }
  _loadStarted = true;
  _leaderboard.clear();
  // Comes before the sign-in, so reminders do not depend on its outcome. With reminders switched
  // off, this call runs InitIap instead.
  reminders_->SendNotification();
  _achievements.emplace();
  try {
    services_.Configure({true, true});
    services_.Initialize();
    services_.Activate();
  } catch (const std::exception& e) {
    // A failed set-up is only logged; the sign-in is still tried, and its own failure or the
    // time-out leads to the device profile.
    log.Error(std::string("Game services set-up failed: ") + e.what());
  }

  log.Log("Try auth from android");
  // Shared by the time-out and the sign-in answer, which may arrive in either order or during the
  // Authenticate call itself. The first to set it runs Continue; the other finds it set, so the
  // store is not built twice.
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
        if (success && HasStore()) Store().LoadFromCloudAndroid();
        return;
      }
      *answered = true;
      _signInTimeout.Cancel();
      Continue(success, error);
    }));
  } catch (const std::exception& e) {
    log.Error(std::string("Sign-in failed to start: ") + e.what());
    *answered = true;
    // The timer was started before the attempt, so it is stopped here, and the profile starts
    // without taking a name or statistics from the services.
    _signInTimeout.Cancel();
    StartFromDevice();
  }
}

void UserStatsDataGooglePlay::StartFromDevice() {
  NewStore();
  NewAdTimer();
  _isLoaded = true;
}

void UserStatsDataGooglePlay::Continue(bool success, const std::string& error) {
  auto& log = runtime_.log();
  // Has to come first: the code below reads Store(), and a failed sign-in needs the device profile
  // just as much.
  StartFromDevice();
  log.Log(std::string("new auth from android: ") + (success ? "True" : "False") + " error: " + error);
  if (!success) return;
  const platform::LocalUser user = services_.localUser();
  // An empty name from the services leaves the current one in place.
  if (!user.userName.empty()) _userData.UserName = user.userName;
  log.Log("Loading achivement");
  // A copy of the rows, so the loop does not depend on the store's own list staying unchanged
  // during the checks.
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
      // Statistics only ever rise here: with a target of 50, a value of 30 becomes 50 and a value
      // of 70 stays.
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

// ---- reports ----

void UserStatsDataGooglePlay::ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) {
  services_.ReportProgress(id, percent, std::move(done));
}

void UserStatsDataGooglePlay::ReportScore(int score) {
  const platform::LocalUser user = services_.localUser();
  // Without a signed-in player the score is dropped here, not queued.
  if (!user.exists || !user.authenticated) return;
  services_.ReportScore(score, config_.leaderboardId, _guard.Guard([this](bool ok) {
    runtime_.log().Log(std::string("Saved status leaderboard: ") + (ok ? "True" : "False"));
  }));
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
        // Shared because the names arrive in a later callback, when the locals of this one are
        // gone.
        auto rows = std::make_shared<std::vector<LeaderboardUsers>>();
        std::vector<std::string> ids;
        for (const auto& s : data.scores) {
          log.Log(s.userId + " " + std::to_string(s.value) + " " + std::to_string(s.rank) + " " +
                  s.date.Format(engine::DateTime::kStorageFormat));
          log.Log("ScoreLong: " + std::to_string(s.value));
          LeaderboardUsers row;
          row.Id = s.userId;
          // The id stands in for the name until the profiles arrive; a row without a matching
          // profile keeps it.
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
          // This row adds no id to the name request below, so its name comes straight from the
          // local player.
          me.Name = services_.localUser().userName;
          me.Rank = static_cast<int>(data.playerScore->rank);
          me.Score = NarrowScore(data.playerScore->value);
          me.IsMe = true;
          rows->push_back(me);
        }
        services_.LoadUsers(ids,
                            _guard.Guard([this, rows, callBack](const std::vector<platform::UserProfile>& profiles) {
                              runtime_.log().Log("loaded Users");
                              // Profiles are matched by id, so their order and number need not
                              // follow the rows.
                              for (const auto& p : profiles)
                                for (auto& row : *rows)
                                  if (row.Id == p.id) {
                                    row.Name = p.userName;
                                    break;
                                  }
                              // The kept list changes only now, with the names filled in, and the
                              // caller receives the same rows.
                              _leaderboard = *rows;
                              if (callBack) callBack(*rows);
                            }));
      }));
}

}  // namespace UserStats::Data
