// Achievement progress in a file.
#include "platform/gameservices/LocalAchievements.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

namespace platform {

// Keeps a list of achievement progress in memory and mirrors it to a JSON record. The constructor
// fills the list from the file through Load, and Report then raises entries and writes the whole
// list back. Both go through the same id and percentage checks.
ENGINE_RECORD(AchievementProgress, id, percent, unlocked, updated)

namespace {

struct AchievementsFile {
  int version = 1;
  std::vector<AchievementProgress> achievements;
};
ENGINE_RECORD(AchievementsFile, version, achievements)

bool ValidPercent(double percent) { return std::isfinite(percent) && percent >= 0 && percent <= 100; }

}  // namespace

LocalAchievements::LocalAchievements(std::filesystem::path file, engine::Logger& log)
    : file_(std::move(file), log), log_(&log) {
  Load();
}

// Accepts the bytes 0x21 to 0x7E, so spaces, control characters and non-ASCII text are refused.
bool LocalAchievements::ValidId(std::string_view id) {
  if (id.empty() || id.size() > kMaxIdBytes) return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

void LocalAchievements::Load() {
  AchievementsFile loaded;
  if (!file_.LoadRecord(loaded)) return;
  std::set<std::string> seen;
  for (AchievementProgress& entry : loaded.achievements) {
    // The insert comes last on purpose: an entry dropped for its percentage does not claim its id,
    // so a later valid entry with that id is kept. Among valid repeats the first wins.
    if (!ValidId(entry.id) || !ValidPercent(entry.percent) || !seen.insert(entry.id).second) {
      log_->Warning("Achievements file '" + file_.path().string() + "': dropped the entry '" + entry.id +
                    "' (bad or repeated id, or a percentage outside 0..100)");
      continue;
    }
    // Worked out again from the percentage, so a file saying 100 with unlocked false still loads
    // as unlocked.
    entry.unlocked = entry.percent >= 100;
    entries_.push_back(std::move(entry));
  }
}

bool LocalAchievements::Report(std::string_view id, double percent, engine::DateTime now) {
  if (!ValidId(id) || !ValidPercent(percent)) {
    log_->Warning("Achievement report refused: bad id or percentage for '" + std::string(id) + "'");
    return false;
  }
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const AchievementProgress& e) { return e.id == id; });
  // With 60 kept, a report of 40 succeeds without touching the date or the file. A first report of
  // 0 does go on and makes an entry.
  if (it != entries_.end() && it->percent >= percent) return true;  // nothing new to keep
  if (it == entries_.end()) {
    AchievementProgress fresh;
    fresh.id = std::string(id);
    it = entries_.insert(entries_.end(), std::move(fresh));
  }
  it->percent = percent;
  it->unlocked = percent >= 100;
  it->updated = now.Format(engine::DateTime::kStorageFormat);
  return file_.SaveRecord(AchievementsFile{1, entries_});
}

// The pointer leads into entries_, so a Report that adds an entry may invalidate it.
const AchievementProgress* LocalAchievements::Find(std::string_view id) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const AchievementProgress& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

int LocalAchievements::unlockedCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e.unlocked; }));
}

}  // namespace platform
