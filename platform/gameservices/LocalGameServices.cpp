// The local game services.
#include "platform/gameservices/LocalGameServices.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace platform {

namespace {

// Plays the game services on one machine. Configure must come before Initialize and that before
// Activate; Authenticate then leads to signedIn_, which the reports, score reads and profile
// lookups test first. These do their work on the file-keeping members inside the call and leave
// just the answer to replies_, so the caller hears on a later frame. folder_ is settled before the
// members whose file paths derive from it.
std::filesystem::path FolderFor(const engine::Runtime& runtime, std::filesystem::path folder) {
  if (!folder.empty()) return folder;
  return runtime.dataDir().empty() ? std::filesystem::path() : runtime.dataDir() / "gameservices";
}

// The isfinite test is needed as well as the sign test, because NaN compares false with 0 and
// would pass as a delay.
LocalGameServicesSettings Checked(LocalGameServicesSettings settings, engine::Logger& log) {
  if (!std::isfinite(settings.signInDelaySeconds) || settings.signInDelaySeconds < 0) {
    log.Warning("Local game services: the sign-in delay must be zero or more seconds; using 0");
    settings.signInDelaySeconds = 0;
  }
  return settings;
}

std::filesystem::path SavesFolder(const engine::Runtime& runtime, const std::filesystem::path& folder,
                                  const std::string& setting) {
  // The / operator of std::filesystem drops the left side when the right one is absolute, so an
  // absolute setting is used as it stands.
  if (!setting.empty()) return runtime.dataDir() / setting;
  return folder.empty() ? folder : folder / "saves";
}

}  // namespace

// Members are built in the order the header declares them: File reads folder_, and the saves
// folder and player name read settings_, so those two must stay declared ahead of their users. The
// lambda looks at signedIn_ when it is called, so saved games notice a later sign-in.
LocalGameServices::LocalGameServices(engine::Runtime& runtime, LocalGameServicesSettings settings,
                                     std::filesystem::path folder)
    : runtime_(runtime),
      settings_(Checked(std::move(settings), runtime.log())),
      folder_(FolderFor(runtime, std::move(folder))),
      replies_(runtime),
      identity_(File("player.json"), runtime.log(), "local-"),
      achievements_(File("achievements.json"), runtime.log()),
      leaderboard_(File("leaderboard.json"), runtime.log()),
      savedGames_(runtime, SavesFolder(runtime, folder_, settings_.savedGamesFolder), [this] { return signedIn_; }),
      playerName_(LocalPlayerIdentity::NameFor(settings_.playerName)) {
  if (folder_.empty()) runtime.log().Warning("Local game services: no data folder, nothing will be kept");
}

LocalGameServices::~LocalGameServices() = default;

// An empty folder gives an empty path, not a bare "player.json", which would point into the
// working directory.
std::filesystem::path LocalGameServices::File(const char* name) const {
  return folder_.empty() ? folder_ : folder_ / name;
}

// Follows the initialised settings, so nothing is traced before Initialize, even if Configure
// asked for debug logging.
void LocalGameServices::Trace(const std::string& line) const {
  if (initialized_ && initialized_->debugLogging) runtime_.log().Log("Local game services: " + line);
}

void LocalGameServices::Configure(const GameServicesConfig& config) { configured_ = config; }

void LocalGameServices::Initialize() {
  if (!configured_) throw std::logic_error("game services initialised before they were configured");
  // Takes a copy, so a later Configure has no effect until Initialize runs again.
  initialized_ = configured_;
  Trace(std::string("initialised, saved games ") + (initialized_->enableSavedGames ? "on" : "off"));
}

void LocalGameServices::Activate() {
  if (!initialized_) throw std::logic_error("game services activated before they were initialised");
  active_ = true;
  Trace("active");
}

void LocalGameServices::Authenticate(SignInCallback callback) {
  if (!active_) {
    replies_.Post([callback] { callback(false, "game services are not active"); });
    return;
  }
  // A repeated sign-in succeeds without the delay or the error from the settings.
  if (signedIn_) {
    replies_.Post([callback] { callback(true, ""); });
    return;
  }
  // Tested ahead of the delay and the error text, so it overrides both; the callback is dropped
  // and never called.
  if (settings_.signInNeverAnswers) {
    runtime_.log().Log("Local game services: sign-in started; set to never answer");
    return;
  }
  // Runs when the reply is due, not inside Authenticate. signedIn_ is set before the callback, so
  // the callback can already report progress or load scores.
  auto answer = [this, callback] {
    if (!settings_.signInError.empty()) {
      Trace("sign-in refused");
      callback(false, settings_.signInError);
      return;
    }
    signedIn_ = true;
    // The result is dropped: the id is made on first use, and this makes it exist from the sign-in
    // on.
    identity_.id();
    runtime_.log().Log("Local game services: signed in as " + playerName_);
    callback(true, "");
  };
  if (settings_.signInDelaySeconds > 0)
    replies_.After(settings_.signInDelaySeconds, std::move(answer));
  else
    replies_.Post(std::move(answer));
}

LocalUser LocalGameServices::localUser() const {
  LocalUser user;
  user.exists = active_;
  user.authenticated = signedIn_;
  // The id is read just for a signed-in player, so asking earlier does not create one.
  if (signedIn_) {
    user.userName = playerName_;
    user.id = identity_.id();
  }
  return user;
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) {
  // signedIn_ comes first, so a report without a sign-in never reaches the kept progress. The
  // outcome is settled here; only the answer waits.
  const bool ok = signedIn_ && achievements_.Report(achievementId, percent, runtime_.deviceClock().Now());
  Trace("progress " + achievementId + " " + std::to_string(percent) + "%: " + (ok ? "kept" : "refused"));
  replies_.Post([callback, ok] { callback(ok); });
}

void LocalGameServices::ReportScore(std::int64_t value, const std::string& boardId, ReportCallback callback) {
  const bool ok =
      signedIn_ && leaderboard_.Submit(boardId, identity_.id(), playerName_, value, runtime_.deviceClock().Now());
  Trace("score " + std::to_string(value) + " on " + boardId + ": " + (ok ? "kept" : "refused"));
  replies_.Post([callback, ok] { callback(ok); });
}

void LocalGameServices::LoadScores(const std::string& boardId, ScoreStart start, int rowCount,
                                   ScoreCollection collection, ScoreTimeSpan timeSpan, ScoresCallback callback) {
  LeaderboardScoreData data;
  if (!signedIn_) {
    data.status = ServiceStatus::NotAuthorized;
  } else if (rowCount < 1 || rowCount > kMaxScoreRows || !LocalLeaderboard::ValidBoardId(boardId)) {
    data.status = ServiceStatus::InvalidRequest;
    runtime_.log().Warning("Local game services: a score request for '" + boardId + "' with " +
                           std::to_string(rowCount) + " rows was refused");
  } else {
    const engine::DateTime now = runtime_.deviceClock().Now();
    std::optional<engine::DateTime> since;
    // These are windows counted back from now, not calendar days or weeks. AllTime leaves since
    // empty, which sets no lower limit.
    if (timeSpan == ScoreTimeSpan::Daily) since = now.AddDays(-1);
    if (timeSpan == ScoreTimeSpan::Weekly) since = now.AddDays(-7);
    // The player has no friends on this machine: the social collection is himself.
    std::optional<std::string> only;
    if (collection == ScoreCollection::Social) only = identity_.id();
    const std::vector<RankedRow> rows = leaderboard_.Ranked(boardId, only, since, now);
    auto toScore = [](const RankedRow& row) { return LeaderboardScore{row.userId, row.value, row.rank, row.date}; };
    // Searched in the whole ranking, not in the page, so playerScore is filled even when the
    // player's row falls outside the rows returned.
    const auto mine =
        std::find_if(rows.begin(), rows.end(), [&](const RankedRow& r) { return r.userId == identity_.id(); });
    std::size_t first = 0;
    if (start == ScoreStart::PlayerCentered && mine != rows.end()) {
      const std::size_t at = static_cast<std::size_t>(mine - rows.begin());
      const std::size_t count = static_cast<std::size_t>(rowCount);
      // Puts about half the page above the player: at index 20 with 10 rows asked, the page starts
      // at 15. The comparison keeps the unsigned subtraction from going below zero, so index 3
      // starts at 0.
      first = at > count / 2 ? at - count / 2 : 0;
      // Keeps the page full near the end: with 40 rows and 10 asked, index 38 would start at 33
      // and is pulled back to 30. The size test stops the subtraction from wrapping on a short
      // board.
      if (rows.size() >= count) first = std::min(first, rows.size() - count);
    }
    for (std::size_t i = first; i < rows.size() && i < first + static_cast<std::size_t>(rowCount); ++i)
      data.scores.push_back(toScore(rows[i]));
    // Counts the rows ranked for this collection and time span before the page is cut.
    data.approximateCount = rows.size();
    if (mine != rows.end()) data.playerScore = toScore(*mine);
  }
  // Has to come before the Post below, which moves data into the reply.
  Trace("scores of " + boardId + ": " + std::string(ToString(data.status)));
  replies_.Post([callback, data = std::move(data)] { callback(data); });
}

void LocalGameServices::LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) {
  std::vector<UserProfile> profiles;
  if (signedIn_) {
    for (const std::string& id : userIds) {
      // The player's own id is answered from playerName_, so his profile is found even if he has
      // no score on a board.
      if (id == identity_.id())
        profiles.push_back({id, playerName_});
      else if (std::optional<std::string> name = leaderboard_.NameOf(id))
        profiles.push_back({id, *name});
    }
  }
  replies_.Post([callback, profiles = std::move(profiles)] { callback(profiles); });
}

void LocalGameServices::ShowAchievementsScreen(std::function<void()> onClosed) {
  if (signedIn_) {
    runtime_.log().Log("Achievements screen: " + std::to_string(achievements_.unlockedCount()) + " unlocked of " +
                       std::to_string(achievements_.all().size()) + " started; there is no screen on this machine");
  } else {
    runtime_.log().Log("Achievements screen not shown: nobody is signed in");
  }
  // Posted in both cases, so a caller waiting for the screen to close goes on even when nobody is
  // signed in. An empty onClosed is allowed.
  replies_.Post([onClosed] {
    if (onClosed) onClosed();
  });
}

// Does not wait for the sign-in; that is what the check handed to savedGames_ is for. The pointer
// leads to a member, so it must not be deleted or outlive this object.
ISavedGames* LocalGameServices::savedGames() {
  return active_ && initialized_ && initialized_->enableSavedGames ? &savedGames_ : nullptr;
}

}  // namespace platform
