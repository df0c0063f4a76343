// Preferences kept in a JSON file that every change rewrites atomically and a flush makes durable.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/MemoryPreferences.h"

namespace engine {

class Logger;

// The game's saved preferences: a JSON object of key -> int or string in one file, rewritten on
// every change through a fresh temporary file and a rename, so a crash or a kill at any moment
// leaves either the old or the new file and never loses a change that was set. Syncing to the disk
// is what costs (a battle changes the preferences well over a hundred times), so a change is not
// synced at once: Flush syncs the file and its folder and then keeps the same text beside it as
// "<file>.last-good", also synced; FlushIfDue does so once changes have waited kFlushDelay, and
// the destructor flushes what is left. A power cut may so lose the last few seconds of changes
// (or leave the file empty, which the last good copy then replaces), never tear the file. Loading
// never loses data silently: stray temporary files from interrupted saves are dropped, and a
// damaged file is moved aside to "<file>.damaged" (".damaged.N" when taken) and reported; the
// store then starts from the last good copy (with a warning) when that one reads, else empty. I/O
// failures are logged as errors and counted, never thrown; the values stay readable in memory.
// Keys and strings are UTF-8 (invalid bytes become U+FFFD, so what is read back after a reload is
// what was read before it).
class FilePreferences final : public Preferences {
 public:
  static constexpr const char* kLastGoodSuffix = ".last-good";

  // Called at points of a save: "written" once the temporary file is complete (before the rename)
  // and "renamed" once it has replaced the file; and "synced" once a flush made them durable. A
  // hook that throws simulates a crash there: the exception leaves the save half done, as a crash
  // would (see WriteFileAtomically).
  using FaultHook = std::function<void(std::string_view stage)>;
  // The clock FlushIfDue measures waits on. Only the disk's pace depends on it, never what the
  // game sees, so it is the real monotonic clock even in a headless run; tests set their own.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // The longest a saved change waits for its sync while the game runs: what a power cut may lose.
  static constexpr std::chrono::seconds kFlushDelay{3};

  FilePreferences(std::filesystem::path file, Logger& log);
  ~FilePreferences() override;
  FilePreferences(const FilePreferences&) = delete;
  FilePreferences& operator=(const FilePreferences&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Flush() override;
  void FlushIfDue() override;

  const std::filesystem::path& path() const { return path_; }
  const PreferenceEntries& Entries() const { return values_.Entries(); }
  // False after the last save failed (it is retried with the next change).
  bool lastSaveSucceeded() const { return saved_; }
  // How many saves failed since the store was opened.
  int failedSaves() const { return failedSaves_; }
  std::filesystem::path lastGoodPath() const { return path_.string() + kLastGoodSuffix; }

  void SetFaultHook(FaultHook hook) { hook_ = std::move(hook); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  void Load();
  void KeepAside(std::string_view reason);
  bool RestoreLastGood();
  void Save();

  std::filesystem::path path_;
  Logger* log_;
  MemoryPreferences values_;
  FaultHook hook_;
  Clock clock_ = [] { return std::chrono::steady_clock::now(); };
  // The text of the last save that replaced the file, while it is not yet synced.
  std::optional<std::string> unsynced_;
  std::chrono::steady_clock::time_point unsyncedSince_{};
  bool saved_ = true;
  int failedSaves_ = 0;
  // Cleared when a damaged file could not be moved aside: saving over it would lose it.
  bool mayOverwrite_ = true;
};

}  // namespace engine
