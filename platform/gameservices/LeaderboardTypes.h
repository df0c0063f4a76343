// What a leaderboard request asks for and what it answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/gameservices/GameServicesTypes.h"

namespace platform {

enum class ScoreStart { TopScores, PlayerCentered };
enum class ScoreCollection { Public, Social };
enum class ScoreTimeSpan { Daily, Weekly, AllTime };

struct LeaderboardScore {
  std::string userId;
  std::int64_t value = 0;
  std::int64_t rank = 0;  // 1 for the best
  engine::DateTime date;  // when it was set
};

struct LeaderboardScoreData {
  ServiceStatus status = ServiceStatus::Success;
  std::uint64_t approximateCount = 0;  // rows on the whole board
  std::vector<LeaderboardScore> scores;
  std::optional<LeaderboardScore> playerScore;  // none when the player has no score there
};

}  // namespace platform
