// The iOS back-end.
#include "profile/UserStats/Data/UserStatsDataIos.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/ios/IIosGameServices.h"
#include "platform/ios/IIosKeyValueStore.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/IosCloudSave.h"

namespace UserStats::Data {

namespace {
// Connects the shared phone logic to the iOS game services and key-value store. Load subscribes to
// store changes. A change that names the cloud key makes the statistics store reread its cloud
// copy. Achievement reports come from the base class and pass straight on to the services. A
// forced leaderboard request clears the list, asks for the first kTopRows places and ends in
// LeaderBoardUpdateResults, which fills _leaderboard and also feeds the player's own score back
// into the statistics.
constexpr int kTopRows = 10;

// Used for the log text only; StoreDataDidChange treats the four reasons alike.
const char* ReasonName(platform::IosKeyValueChangeReason reason) {
  switch (reason) {
    case platform::IosKeyValueChangeReason::ServerChange:
      return "ServerChange";
    case platform::IosKeyValueChangeReason::InitialSyncChange:
      return "InitialSyncChange";
    case platform::IosKeyValueChangeReason::QuotaViolationChange:
      return "QuotaViolationChange";
    case platform::IosKeyValueChangeReason::AccountChange:
      return "AccountChange";
  }
  // Reached when the value is none of the four named reasons.
  return "Unknown";
}
}  // namespace

// Only wires the parts together; nothing is read or subscribed to until Load. Without a key-value
// store cloud_ stays null, and so does the CloudCopy answer.
UserStatsDataIos::UserStatsDataIos(engine::Runtime& runtime, platform::IIosGameServices& services,
                                   platform::IIosKeyValueStore* keyValues,
                                   AchivementStat::AchivementDettector achievements, Config config,
                                   platform::IStore* store)
    : UserStatsDataMobile(runtime, std::move(achievements), std::move(config), store),
      services_(services),
      keyValues_(keyValues),
      cloud_(keyValues ? std::make_unique<IosCloudSave>(services, *keyValues) : nullptr) {}

// Defined here because the header only forward-declares IosCloudSave, and the unique_ptr needs the
// complete type to delete it.
UserStatsDataIos::~UserStatsDataIos() = default;

// The base class asks for this when it makes the statistics store. Ownership stays with cloud_,
// and null means there is no cloud copy.
ICloudSave* UserStatsDataIos::CloudCopy() { return cloud_.get(); }

void UserStatsDataIos::Load() {
  _leaderboard.clear();
  LoadUserData({});
}

// `call` runs before this returns and does not wait for a change to arrive. Load passes an empty
// function, hence the test before the call.
void UserStatsDataIos::LoadUserData(const std::function<void()>& call) {
  runtime_.log().Log("Start fetch data");
  // A repeated load puts the new subscription in the same member, in place of the earlier one.
  if (keyValues_)
    externalChange_ = keyValues_->externalChange().Subscribe(
        [this](const platform::IosKeyValueChange& change) { StoreDataDidChange(change); });
  if (call) call();
}

void UserStatsDataIos::StoreDataDidChange(const platform::IosKeyValueChange& notification) {
  runtime_.log().Log(std::string("Notification of chagen data: ") + ReasonName(notification.reason) + " " +
                     std::to_string(notification.changedKeys.size()));
  const auto& keys = notification.changedKeys;
  // The key list alone decides. A notification with an empty list, or one naming only other keys,
  // is logged above and changes nothing.
  if (std::find(keys.begin(), keys.end(), IosCloudSave::kKey) == keys.end()) return;
  runtime_.log().Log(std::string("Update data:") + IosCloudSave::kKey);
  // Taken whole when newer, never value by value: the max rule would bring spent coins back.
  statistics().LoadFromCloudAndroid();
}

// `done` arrives already wrapped by the guard in CheckAchievements, so it is moved on as it is.
void UserStatsDataIos::ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) {
  services_.ReportAchievement(id, percent, std::move(done));
}

void UserStatsDataIos::GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) {
  _leaderboard.clear();
  // Without forceGet the answer is immediate and holds the list emptied just above. Rows come only
  // from a forced request.
  if (!forceGet) {
    if (callBack) callBack(_leaderboard);
    return;
  }
  runtime_.log().Log("try to load leaderboard: " + config_.leaderboardId);
  platform::IosLeaderboardRequest request;
  request.leaderboardId = config_.leaderboardId;
  request.playerScope = platform::IosPlayerScope::Global;
  request.timeScope = platform::IosTimeScope::AllTime;
  // Places count from 1, so start 1 with length 10 asks for ranks 1 to 10.
  request.rangeStart = 1;
  request.rangeLength = kTopRows;
  // Each request carries its own callback, so a second request never takes the first one's answer.
  services_.LoadLeaderboard(request,
                            _guard.Guard([this, callBack](const std::optional<platform::IosLeaderboardResult>& answer) {
                              LeaderBoardUpdateResults(answer, callBack);
                            }));
}

// `callBack` may be empty and is tested on each path. Both failure paths answer with an empty
// list, so a waiting screen still hears back.
void UserStatsDataIos::LeaderBoardUpdateResults(const std::optional<platform::IosLeaderboardResult>& answer,
                                                const LeaderboardCallback& callBack) {
  auto& log = runtime_.log();
  // Read when the answer arrives, not when the request was sent, so a player who signed out in
  // between is noticed.
  const platform::IosLocalPlayer local = services_.localPlayer();
  std::vector<LeaderboardUsers> rows;
  // This test must come before the first use of answer->, which needs a value to be present.
  if (!answer || !local.authenticated) {
    log.Error(std::string("Leaderboard answer: ") + (answer ? "present" : "missing") + ", local player: " +
              (local.authenticated ? "signed in" : "not signed in"));
    if (callBack) callBack(rows);
    return;
  }
  if (!answer->success) {
    log.Log("Leader board loaded failed: " + config_.leaderboardId);
    if (callBack) callBack(rows);
    return;
  }
  for (const auto& score : answer->scores) {
    // Single entries can be null. One is skipped with a warning and the other rows are kept.
    if (!score) {
      log.Warning("Score can't be null. In LoadLeaderboard");
      continue;
    }
    LeaderboardUsers row;
    row.Id = score->player.playerId;
    row.Name = score->player.displayName;
    // Rank and score are both 64-bit in the answer, so both are narrowed by clamping.
    row.Rank = NarrowScore(score->rank);
    row.IsMe = score->player.playerId == local.playerId;
    log.Log("ScoreLong: " + std::to_string(score->value));
    row.Score = NarrowScore(score->value);
    rows.push_back(row);
    log.Log("===User: " + row.Name + " " + std::to_string(row.Rank) + " " + std::to_string(row.Score) + " " +
            (row.IsMe ? "True" : "False") + " " + row.Id);
  }
  log.Log("====Load====");
  // The player's own row goes after the top rows even when it is already among them. At rank 4
  // with ten rows returned, the list has eleven rows, two of them with IsMe set.
  if (answer->localPlayerScore) {
    log.Log("Found player");
    const platform::IosScore& own = *answer->localPlayerScore;
    LeaderboardUsers me;
    me.Id = own.player.playerId;
    me.Name = own.player.displayName;
    me.Rank = NarrowScore(own.rank);
    me.Score = NarrowScore(own.value);
    me.IsMe = true;
    rows.push_back(me);
    // Goes to the statistics store directly, not through SetCurrentStat, so no achievement check
    // follows. With 500 stored, a board score of 800 raises it to 800 and one of 300 leaves it at
    // 500.
    statistics().SetStatValue(Common::UserStatsConsts::TotalScore, me.Score);
    log.Log("Leader board loaded success: " + config_.leaderboardId);
  }
  // Stored before the callback runs, so code called from there finds the new list. The callback
  // gets the local rows, which stay intact even if it starts another request and so clears
  // _leaderboard.
  _leaderboard = rows;
  if (callBack) callBack(rows);
}

}  // namespace UserStats::Data
