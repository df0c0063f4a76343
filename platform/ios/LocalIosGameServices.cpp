// The local iOS game services.
#include "platform/ios/LocalIosGameServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace platform {

namespace {

std::filesystem::path FolderFor(const engine::Runtime& runtime, std::filesystem::path folder) {
  if (!folder.empty()) return folder;
  return runtime.dataDir().empty() ? std::filesystem::path() : runtime.dataDir() / "ios";
}

}  // namespace

LocalIosGameServices::LocalIosGameServices(engine::Runtime& runtime, LocalIosSettings settings,
                                           std::filesystem::path folder)
    : runtime_(runtime),
      settings_(std::move(settings)),
      folder_(FolderFor(runtime, std::move(folder))),
      replies_(runtime),
      identity_(File("player.json"), runtime.log(), "ios-local-"),
      achievements_(File("achievements.json"), runtime.log()),
      leaderboard_(File("leaderboard.json"), runtime.log()),
      playerName_(LocalPlayerIdentity::NameFor(settings_.playerName)) {
  if (folder_.empty()) runtime.log().Warning("Local iOS game services: no data folder, nothing will be kept");
}

std::filesystem::path LocalIosGameServices::File(const char* name) const {
  return folder_.empty() ? folder_ : folder_ / name;
}

IosLocalPlayer LocalIosGameServices::localPlayer() const {
  IosLocalPlayer player;
  player.authenticated = settings_.signedIn;
  if (settings_.signedIn) {
    player.playerId = identity_.id();
    player.displayName = playerName_;
  }
  return player;
}

void LocalIosGameServices::ReportAchievement(const std::string& achievementId, double percentComplete,
                                             ReportCallback callback) {
  const bool ok =
      settings_.signedIn && achievements_.Report(achievementId, percentComplete, runtime_.deviceClock().Now());
  replies_.Post([callback, ok] { callback(ok); });
}

void LocalIosGameServices::LoadLeaderboard(const IosLeaderboardRequest& request, LeaderboardCallback callback) {
  IosLeaderboardResult result;
  if (!settings_.signedIn) {
    result.success = false;
    result.error = "the local player is not signed in";
  } else if (request.rangeStart < 1 || request.rangeLength < 1 || request.rangeLength > kMaxRange ||
             !LocalLeaderboard::ValidBoardId(request.leaderboardId)) {
    result.success = false;
    result.error = "the leaderboard request is not valid";
    runtime_.log().Warning("Local iOS game services: refused a leaderboard request for '" + request.leaderboardId +
                           "'");
  } else {
    const engine::DateTime now = runtime_.deviceClock().Now();
    std::optional<engine::DateTime> since;
    if (request.timeScope == IosTimeScope::Today) since = now.AddDays(-1);
    if (request.timeScope == IosTimeScope::Week) since = now.AddDays(-7);
    std::optional<std::string> only;
    if (request.playerScope == IosPlayerScope::FriendsOnly) only = identity_.id();
    const std::vector<RankedRow> rows = leaderboard_.Ranked(request.leaderboardId, only, since, now);
    auto toScore = [](const RankedRow& row) {
      return IosScore{IosPlayer{row.userId, row.userName}, row.value, row.rank, row.date};
    };
    const std::size_t first = static_cast<std::size_t>(request.rangeStart - 1);
    for (std::size_t i = first; i < rows.size() && i < first + static_cast<std::size_t>(request.rangeLength); ++i)
      result.scores.push_back(toScore(rows[i]));
    const auto mine =
        std::find_if(rows.begin(), rows.end(), [&](const RankedRow& r) { return r.userId == identity_.id(); });
    if (mine != rows.end()) result.localPlayerScore = toScore(*mine);
  }
  replies_.Post([callback, result = std::move(result)] { callback(result); });
}

}  // namespace platform
