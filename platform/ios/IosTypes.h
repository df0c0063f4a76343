// The plain values of the iOS game services and key-value cloud store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace platform {

struct IosPlayer {
  std::string playerId;
  std::string displayName;
};

struct IosLocalPlayer {
  bool authenticated = false;
  std::string playerId;
  std::string displayName;
};

enum class IosPlayerScope { Global, FriendsOnly };
enum class IosTimeScope { Today, Week, AllTime };

// Ranks rangeStart .. rangeStart + rangeLength - 1 of one leaderboard.
struct IosLeaderboardRequest {
  std::string leaderboardId;
  IosPlayerScope playerScope = IosPlayerScope::Global;
  IosTimeScope timeScope = IosTimeScope::AllTime;
  int rangeStart = 1;
  int rangeLength = 10;
};

struct IosScore {
  IosPlayer player;
  std::int64_t value = 0;
  std::int64_t rank = 0;
  engine::DateTime date;
};

struct IosLeaderboardResult {
  bool success = true;
  std::string error;
  // A real answer can hold empty places, so the game must check every entry.
  std::vector<std::optional<IosScore>> scores;
  std::optional<IosScore> localPlayerScore;
};

enum class IosKeyValueChangeReason { ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange };

struct IosKeyValueChange {
  IosKeyValueChangeReason reason = IosKeyValueChangeReason::ServerChange;
  std::vector<std::string> changedKeys;
};

}  // namespace platform
