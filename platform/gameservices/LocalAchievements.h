// The local stand-in's record of achievement progress, kept in a file.
#pragma once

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

struct AchievementProgress {
  std::string id;
  double percent = 0;
  bool unlocked = false;
  std::string updated;  // device time of the last raise, in the storage format
};

// What a game-services server keeps of one player's achievements: the best progress reported for
// each id, unlocked once it reaches 100. Progress only ever rises, as on a real server, so a late
// or repeated report cannot take an unlock away. Every change is saved at once; the file is
// checked when it loads (entries with a bad id or percentage are dropped and reported).
class LocalAchievements {
 public:
  static constexpr std::size_t kMaxIdBytes = 128;

  LocalAchievements(std::filesystem::path file, engine::Logger& log);

  // False for a bad id or percentage (not a number, or outside 0..100), or when the change could not be saved.
  bool Report(std::string_view id, double percent, engine::DateTime now);

  const AchievementProgress* Find(std::string_view id) const;
  const std::vector<AchievementProgress>& all() const { return entries_; }
  int unlockedCount() const;

  static bool ValidId(std::string_view id);

 private:
  void Load();

  StateFile file_;
  engine::Logger* log_;
  std::vector<AchievementProgress> entries_;
};

}  // namespace platform
