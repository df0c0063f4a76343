// The scriptable game-services client.
#include "tests/support/FakeGameServices.h"

#include <algorithm>
#include <stdexcept>

namespace testing_support {

// Records each request, then hands a ScriptedReply two functions: one passes an answer to the
// game's callback, the other works out the default answer from the model. A successful sign-in
// fills in `user`, and the default answers of both reports depend on it. The functions capture the
// arguments by value because an answer may come after the request has returned. The set-up steps
// have no callback and fail by throwing.
FakeGameServices::FakeGameServices(engine::Runtime& runtime)
    : signIn(runtime),
      progress(runtime),
      score(runtime),
      scores(runtime),
      users(runtime),
      achievementsScreen(runtime),
      saved(runtime) {}

void FakeGameServices::Configure(const platform::GameServicesConfig& config) {
  callOrder.push_back("Configure");
  configureCalls.push_back(config);
  // The step and its config are recorded before the throw, so a failed set-up still shows in the
  // record.
  if (configureThrows) throw std::runtime_error(*configureThrows);
}

void FakeGameServices::Initialize() {
  callOrder.push_back("Initialize");
  if (initializeThrows) throw std::runtime_error(*initializeThrows);
}

void FakeGameServices::Activate() {
  callOrder.push_back("Activate");
  if (activateThrows) throw std::runtime_error(*activateThrows);
}

void FakeGameServices::Authenticate(SignInCallback callback) {
  callOrder.push_back("Authenticate");
  // A failed answer leaves `user` as it was, so it does not sign out a player who was already
  // signed in.
  signIn.Call(
      [this, callback](const SignInAnswer& a) {
        // The user is signed in by the time the game hears of it, as with the real client.
        if (a.success) {
          user.authenticated = true;
          user.userName = player.userName;
          user.id = player.id;
        }
        callback(a.success, a.error);
      },
      [] { return SignInAnswer{}; });
}

void FakeGameServices::ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) {
  callOrder.push_back("ReportProgress");
  progressCalls.push_back({achievementId, percent});
  progress.Call([callback](const bool& ok) { callback(ok); },
                [this, achievementId, percent] {
                  // A report refused here is still in progressCalls; only the model stays
                  // untouched.
                  if (!user.authenticated) return false;
                  double& kept = achievements[achievementId];
                  // A new achievement starts at 0 and the kept value never drops: 50 followed by
                  // 30 stays 50.
                  kept = std::max(kept, percent);
                  return true;
                });
}

void FakeGameServices::ReportScore(std::int64_t value, const std::string& boardId, ReportCallback callback) {
  callOrder.push_back("ReportScore");
  scoreCalls.push_back({value, boardId});
  score.Call([callback](const bool& ok) { callback(ok); },
             [this, value, boardId] {
               if (!user.authenticated) return false;
               // The first score is stored as it is, so a first -5 is kept, where starting from 0
               // would hide it. Later scores replace it only when higher: 100 then 80 keeps 100.
               auto [it, added] = bestScores.emplace(boardId, value);
               if (!added) it->second = std::max(it->second, value);
               return true;
             });
}

void FakeGameServices::LoadScores(const std::string& boardId, platform::ScoreStart start, int rowCount,
                                  platform::ScoreCollection collection, platform::ScoreTimeSpan timeSpan,
                                  ScoresCallback callback) {
  callOrder.push_back("LoadScores");
  loadScoresCalls.push_back({boardId, start, rowCount, collection, timeSpan});
  // scoreData is read when the default answer is worked out, not captured with the request.
  scores.Call([callback](const platform::LeaderboardScoreData& d) { callback(d); }, [this] { return scoreData; });
}

void FakeGameServices::LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) {
  callOrder.push_back("LoadUsers");
  loadUsersCalls.push_back(userIds);
  users.Call([callback](const std::vector<platform::UserProfile>& p) { callback(p); },
             [this, userIds] {
               std::vector<platform::UserProfile> found;
               // Unknown ids are left out, so the answer can be shorter than the request. Order
               // and repeated ids are kept.
               for (const std::string& id : userIds)
                 if (auto it = userNames.find(id); it != userNames.end()) found.push_back({id, it->second});
               return found;
             });
}

void FakeGameServices::ShowAchievementsScreen(std::function<void()> onClosed) {
  callOrder.push_back("ShowAchievementsScreen");
  achievementsScreen.Call(
      [onClosed](const Unit&) {
        // The caller may pass an empty function, and calling that would throw
        // std::bad_function_call.
        if (onClosed) onClosed();
      },
      [] { return Unit{}; });
}

// The pointer is to a member, so the fake keeps ownership and the caller must not delete it.
platform::ISavedGames* FakeGameServices::savedGames() { return savedGamesAvailable ? &saved : nullptr; }

}  // namespace testing_support
