// A scriptable game-services client for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/IGameServices.h"
#include "tests/support/FakeSavedGames.h"
#include "tests/support/ScriptedReply.h"

namespace testing_support {

// Game services whose every answer is scripted (now, inline, later, never, held, from another
// thread, throwing; see ScriptedReply) and whose every call is recorded in order. Unscripted, it
// behaves like a working service around a small model: a sign-in succeeds and signs `player` in;
// reports succeed while someone is signed in and are kept in `achievements` and `bestScores`;
// the scores answer is `scoreData`; user names come from `userNames`. The set-up steps throw
// when their message is set. `savedGamesAvailable` decides whether savedGames() hands out `saved`.
class FakeGameServices final : public platform::IGameServices {
 public:
  struct SignInAnswer {
    bool success = true;
    std::string error;
  };
  struct ProgressCall {
    std::string achievementId;
    double percent;
  };
  struct ScoreCall {
    std::int64_t value;
    std::string boardId;
  };
  struct LoadScoresCall {
    std::string boardId;
    platform::ScoreStart start;
    int rowCount;
    platform::ScoreCollection collection;
    platform::ScoreTimeSpan timeSpan;
  };
  struct Unit {};

  explicit FakeGameServices(engine::Runtime& runtime);

  void Configure(const platform::GameServicesConfig& config) override;
  void Initialize() override;
  void Activate() override;
  void Authenticate(SignInCallback callback) override;
  platform::LocalUser localUser() const override { return user; }
  void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) override;
  void ReportScore(std::int64_t value, const std::string& boardId, ReportCallback callback) override;
  void LoadScores(const std::string& boardId, platform::ScoreStart start, int rowCount,
                  platform::ScoreCollection collection, platform::ScoreTimeSpan timeSpan,
                  ScoresCallback callback) override;
  void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
  void ShowAchievementsScreen(std::function<void()> onClosed) override;
  platform::ISavedGames* savedGames() override;

  // Set-up steps that throw std::runtime_error with the message when one is set.
  std::optional<std::string> configureThrows, initializeThrows, activateThrows;

  ScriptedReply<SignInAnswer> signIn;
  ScriptedReply<bool> progress;
  ScriptedReply<bool> score;
  ScriptedReply<platform::LeaderboardScoreData> scores;
  ScriptedReply<std::vector<platform::UserProfile>> users;
  ScriptedReply<Unit> achievementsScreen;
  FakeSavedGames saved;
  bool savedGamesAvailable = true;

  // The model.
  platform::LocalUser user{true, false, "", ""};
  platform::UserProfile player{"fake-player", "Fake Player"};
  std::map<std::string, double> achievements;
  std::map<std::string, std::int64_t> bestScores;
  platform::LeaderboardScoreData scoreData;
  std::map<std::string, std::string> userNames;

  // The record, in call order by operation name ("Configure", "Authenticate", ...).
  std::vector<std::string> callOrder;
  std::vector<platform::GameServicesConfig> configureCalls;
  std::vector<ProgressCall> progressCalls;
  std::vector<ScoreCall> scoreCalls;
  std::vector<LoadScoresCall> loadScoresCalls;
  std::vector<std::vector<std::string>> loadUsersCalls;
};

}  // namespace testing_support
