// A scriptable iOS game-services client for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/IIosGameServices.h"
#include "tests/support/ScriptedReply.h"

namespace testing_support {

// The iOS game services with every answer scripted (see ScriptedReply) and every call recorded.
// Unscripted: achievement reports succeed while `player` is signed in and are kept in
// `achievements`; a leaderboard request answers `leaderboardResult`.
class FakeIosGameServices final : public platform::IIosGameServices {
 public:
  struct ReportCall {
    std::string achievementId;
    double percentComplete;
  };

  explicit FakeIosGameServices(engine::Runtime& runtime);

  platform::IosLocalPlayer localPlayer() const override { return player; }
  void ReportAchievement(const std::string& achievementId, double percentComplete, ReportCallback callback) override;
  void LoadLeaderboard(const platform::IosLeaderboardRequest& request, LeaderboardCallback callback) override;

  ScriptedReply<bool> report;
  ScriptedReply<std::optional<platform::IosLeaderboardResult>> leaderboard;

  platform::IosLocalPlayer player{true, "fake-ios-player", "Fake iOS Player"};
  std::map<std::string, double> achievements;
  std::optional<platform::IosLeaderboardResult> leaderboardResult = platform::IosLeaderboardResult{};

  std::vector<ReportCall> reportCalls;
  std::vector<platform::IosLeaderboardRequest> leaderboardCalls;
};

}  // namespace testing_support
