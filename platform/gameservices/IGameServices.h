// The platform's game services: sign-in, achievements, the leaderboard, saved games.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesTypes.h"
#include "platform/gameservices/ISavedGames.h"
#include "platform/gameservices/LeaderboardTypes.h"

namespace platform {

// What the profile reaches of the platform's game services. The client is configured, initialised
// and activated, each of which may throw; then the player signs in. Achievement progress, score
// reports and leaderboard reads need a signed-in player and answer with a failure otherwise.
// Every callback runs on the main thread, never inside the call that asked for it.
class IGameServices {
 public:
  using SignInCallback = std::function<void(bool success, const std::string& error)>;
  using ReportCallback = std::function<void(bool success)>;
  using ScoresCallback = std::function<void(const LeaderboardScoreData&)>;
  using UsersCallback = std::function<void(const std::vector<UserProfile>&)>;

  virtual ~IGameServices() = default;

  virtual void Configure(const GameServicesConfig& config) = 0;
  virtual void Initialize() = 0;
  virtual void Activate() = 0;

  virtual void Authenticate(SignInCallback callback) = 0;
  virtual LocalUser localUser() const = 0;

  // percent in 0..100; 100 unlocks the achievement.
  virtual void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) = 0;
  virtual void ReportScore(std::int64_t value, const std::string& boardId, ReportCallback callback) = 0;
  virtual void LoadScores(const std::string& boardId, ScoreStart start, int rowCount, ScoreCollection collection,
                          ScoreTimeSpan timeSpan, ScoresCallback callback) = 0;
  // The profiles of the ids the platform knows, in the order asked; unknown ids are left out.
  virtual void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) = 0;
  virtual void ShowAchievementsScreen(std::function<void()> onClosed) = 0;

  // The saved-game client: null until the client was configured with saved games and activated.
  virtual ISavedGames* savedGames() = 0;
};

}  // namespace platform
