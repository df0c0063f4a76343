// The results the start-up check's loads leave for the game's, and the check of their tables.
#include "engine/storage/LoadHandOver.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/ParsedFiles.h"

namespace engine {

// Collects the tables each offering load reads in a per-thread chain of frames, then stores
// finished results in one mutex-guarded list shared by the threads. The macro state is split:
// offerings and frames are thread-local and need no lock, while entries are touched only under the
// mutex. Keep files a result, and Take removes it and re-reads its tables before handing it out.
thread_local int LoadHandOver::offerings_ = 0;
thread_local LoadHandOver::Frame* LoadHandOver::frame_ = nullptr;

// Counted rather than flagged, so nested offerings work: with two alive the count is 2, and ending
// the inner one leaves 1, still open.
LoadHandOver::Offering::Offering() { ++offerings_; }
LoadHandOver::Offering::~Offering() { --offerings_; }
bool LoadHandOver::Offering::Open() { return offerings_ > 0; }

LoadHandOver& LoadHandOver::Shared() {
  static auto* shared = new LoadHandOver;
  return *shared;
}

LoadHandOver::Frame::Frame() : outer_(frame_), lines_(Logger::LinesWritten()) { frame_ = this; }

LoadHandOver::Frame::~Frame() {
  // Restores the enclosing frame, so frames must end in the reverse order of their creation on the
  // same thread.
  frame_ = outer_;
  if (!outer_) return;
  // What an inner load read, the outer one read too.
  outer_->reads_.insert(outer_->reads_.end(), reads_.begin(), reads_.end());
  outer_->outside_ |= outside_;
}

bool LoadHandOver::Frame::Offers() const { return !outer_ && !outside_ && Logger::LinesWritten() == lines_; }

void LoadHandOver::NoteRead(const std::filesystem::path& file,
                            const std::shared_ptr<const nlohmann::ordered_json>& parse) {
  if (frame_) frame_->reads_.emplace_back(file, parse);
}

void LoadHandOver::NoteOutsideRead() {
  if (frame_) frame_->outside_ = true;
}

std::size_t LoadHandOver::size() {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

void LoadHandOver::Keep(std::type_index type, std::string_view loader, const std::filesystem::path& assetDir,
                        std::string_view path, Reads reads, std::shared_ptr<void> value) {
  std::lock_guard lock(mutex_);
  Entry entry{type, std::string(loader), std::string(path), assetDir, std::move(reads), std::move(value)};
  // Matches on loader and path alone, so a result of another type or asset folder is replaced too,
  // though Take demands all four agree.
  for (Entry& e : entries_)
    if (e.loader == loader && e.path == path) {
      e = std::move(entry);
      return;
    }
  entries_.push_back(std::move(entry));
}

std::shared_ptr<void> LoadHandOver::Take(std::type_index type, std::string_view loader,
                                         const std::filesystem::path& assetDir, std::string_view path) {
  std::shared_ptr<void> value;
  Reads reads;
  {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
      return e.loader == loader && e.path == path && e.type == type && e.assetDir == assetDir;
    });
    if (it == entries_.end()) return nullptr;
    // Taken whatever the tables say: a stale result is of no use to a later load either.
    value = std::move(it->value);
    reads = std::move(it->reads);
    entries_.erase(it);
  }
  // Runs after the lock is released, since Read may go to disk and parse. Comparing pointers is
  // enough: reads still owns the old parse, so a new one cannot reuse its address, and a failed
  // read gives null, which differs.
  for (const auto& [file, parse] : reads)
    if (ParsedFiles::Shared().Read(file).json != parse) return nullptr;
  return value;
}

}  // namespace engine
