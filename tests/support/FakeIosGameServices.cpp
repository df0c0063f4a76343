// The scriptable iOS game-services client.
#include "tests/support/FakeIosGameServices.h"

#include <algorithm>

namespace testing_support {

// Lists each request, then answers it through a ScriptedReply given the delivery to the callback
// and a default answer. The default for an achievement report depends on `player` and updates
// `achievements`; the default for a leaderboard request is whatever leaderboardResult holds at
// that time.
FakeIosGameServices::FakeIosGameServices(engine::Runtime& runtime) : report(runtime), leaderboard(runtime) {}

void FakeIosGameServices::ReportAchievement(const std::string& achievementId, double percentComplete,
                                            ReportCallback callback) {
  reportCalls.push_back({achievementId, percentComplete});
  report.Call([callback](const bool& ok) { callback(ok); },
              [this, achievementId, percentComplete] {
                // A refused report stays in reportCalls but adds nothing to the model.
                if (!player.authenticated) return false;
                double& kept = achievements[achievementId];
                // Progress never goes down: 80 after 100 keeps 100.
                kept = std::max(kept, percentComplete);
                return true;
              });
}

void FakeIosGameServices::LoadLeaderboard(const platform::IosLeaderboardRequest& request,
                                          LeaderboardCallback callback) {
  leaderboardCalls.push_back(request);
  leaderboard.Call([callback](const std::optional<platform::IosLeaderboardResult>& r) { callback(r); },
                   [this] { return leaderboardResult; });
}

}  // namespace testing_support
