// The local stand-in's leaderboards, kept in a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "platform/local/StateFile.h"

namespace engine {
class Logger;
}

namespace platform {

struct LeaderboardRow {
  std::string userId;
  std::string userName;
  std::int64_t value = 0;
  std::string date;  // device time it was set, in the storage format
};

struct LeaderboardBoard {
  std::string id;
  std::vector<LeaderboardRow> rows;
};

struct RankedRow {
  std::string userId;
  std::string userName;
  std::int64_t value = 0;
  std::int64_t rank = 0;  // 1 for the best
  engine::DateTime date;
};

// What a game-services server keeps of its leaderboards, for one machine: per board, each user's
// best score. A board starts with a dozen invented rivals (kept in the file, so a developer can
// edit them) so that a top ten shows something before the player has beaten anyone. Ranks follow
// the value, highest first; equal values rank by who got there first. Every change is saved at
// once; the file is checked when it loads.
class LocalLeaderboard {
 public:
  static constexpr std::size_t kMaxIdBytes = 128;
  static constexpr int kRivals = 12;

  LocalLeaderboard(std::filesystem::path file, engine::Logger& log);

  // Keeps `value` when it beats the user's best on the board. False for a bad board id or when the
  // change could not be saved.
  bool Submit(std::string_view boardId, std::string_view userId, std::string_view userName, std::int64_t value,
              engine::DateTime now);

  // The board's rows ranked, limited to `onlyUser` when given (a collection of one) and to rows set
  // at or after `since` when given. A board seen for the first time gets its rivals.
  std::vector<RankedRow> Ranked(std::string_view boardId, std::optional<std::string> onlyUser,
                                std::optional<engine::DateTime> since, engine::DateTime now);

  // The name of a user on any board.
  std::optional<std::string> NameOf(std::string_view userId) const;

  static bool ValidBoardId(std::string_view id);

 private:
  void Load();
  bool Save();
  LeaderboardBoard* FindBoard(std::string_view id);
  LeaderboardBoard& EnsureBoard(std::string_view id, engine::DateTime now);

  StateFile file_;
  engine::Logger* log_;
  std::vector<LeaderboardBoard> boards_;
};

}  // namespace platform
