// The game services of the Linux game: a local player, with everything kept in files.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/gameservices/IGameServices.h"
#include "platform/gameservices/LocalAchievements.h"
#include "platform/gameservices/LocalGameServicesSettings.h"
#include "platform/gameservices/LocalLeaderboard.h"
#include "platform/gameservices/LocalPlayerIdentity.h"
#include "platform/gameservices/LocalSavedGames.h"
#include "platform/gameservices/ServiceReplies.h"

namespace engine {
class Runtime;
}

namespace platform {

// Works offline on one machine: the player signs in as a local player (named by the settings or
// the system user), and what a server would keep (achievements, leaderboards with invented rivals,
// saved games, the player's id) lives in files under `folder`, by default "<data dir>/gameservices";
// with neither a folder nor a data dir nothing is kept. The settings can make the sign-in slow
// (in game time), refused or silent, to rehearse the game's time-outs. Set-up follows the real
// client: Initialize before Configure, or Activate before Initialize, throws std::logic_error.
// Answers come on a later frame through the main-thread queue; an unsigned player gets failures,
// and a score request for more than 25 rows (the real service's page) is an invalid request.
class LocalGameServices final : public IGameServices {
 public:
  LocalGameServices(engine::Runtime& runtime, LocalGameServicesSettings settings = {},
                    std::filesystem::path folder = {});
  ~LocalGameServices() override;

  void Configure(const GameServicesConfig& config) override;
  void Initialize() override;
  void Activate() override;

  void Authenticate(SignInCallback callback) override;
  LocalUser localUser() const override;

  void ReportProgress(const std::string& achievementId, double percent, ReportCallback callback) override;
  void ReportScore(std::int64_t value, const std::string& boardId, ReportCallback callback) override;
  void LoadScores(const std::string& boardId, ScoreStart start, int rowCount, ScoreCollection collection,
                  ScoreTimeSpan timeSpan, ScoresCallback callback) override;
  void LoadUsers(const std::vector<std::string>& userIds, UsersCallback callback) override;
  void ShowAchievementsScreen(std::function<void()> onClosed) override;

  ISavedGames* savedGames() override;

  const std::filesystem::path& folder() const { return folder_; }
  const LocalAchievements& achievements() const { return achievements_; }

 private:
  static constexpr int kMaxScoreRows = 25;

  std::filesystem::path File(const char* name) const;
  void Trace(const std::string& line) const;

  engine::Runtime& runtime_;
  LocalGameServicesSettings settings_;
  std::filesystem::path folder_;
  ServiceReplies replies_;
  mutable LocalPlayerIdentity identity_;  // made on first use, also from const reads
  LocalAchievements achievements_;
  LocalLeaderboard leaderboard_;
  LocalSavedGames savedGames_;
  std::optional<GameServicesConfig> configured_;
  std::optional<GameServicesConfig> initialized_;
  bool active_ = false;
  bool signedIn_ = false;
  std::string playerName_;
};

}  // namespace platform
