// Preferences kept in a JSON file that every change rewrites atomically.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/MemoryPreferences.h"

namespace engine {

class Logger;

// The game's saved preferences: a JSON object of key -> int or string in one file, rewritten on
// every change through a fresh temporary file, fsync and rename, so a crash at any moment leaves
// either the old or the new file. After every successful save the same text is also kept beside it
// as "<file>.last-good". Loading never loses data silently: stray temporary files from interrupted
// saves are dropped, and a damaged file is moved aside to "<file>.damaged" (".damaged.N" when
// taken) and reported; the store then starts from the last good copy (with a warning) when that
// one reads, else empty. I/O failures are logged as errors and counted, never thrown; the values
// stay readable in memory. Keys and strings are UTF-8 (invalid bytes become U+FFFD, so what is
// read back after a reload is what was read before it).
class FilePreferences final : public Preferences {
 public:
  static constexpr const char* kLastGoodSuffix = ".last-good";

  // Called at points of a save: "written" once the temporary file is complete and synced (before
  // the rename) and "renamed" once it has replaced the file. A hook that throws simulates a crash
  // there: the exception leaves the save half done, as a crash would (see WriteFileAtomically).
  using FaultHook = std::function<void(std::string_view stage)>;

  FilePreferences(std::filesystem::path file, Logger& log);

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  const std::filesystem::path& path() const { return path_; }
  const PreferenceEntries& Entries() const { return values_.Entries(); }
  // False after the last save failed (it is retried with the next change).
  bool lastSaveSucceeded() const { return saved_; }
  // How many saves failed since the store was opened.
  int failedSaves() const { return failedSaves_; }
  std::filesystem::path lastGoodPath() const { return path_.string() + kLastGoodSuffix; }

  void SetFaultHook(FaultHook hook) { hook_ = std::move(hook); }

 private:
  void Load();
  void KeepAside(std::string_view reason);
  bool RestoreLastGood();
  void Save();

  std::filesystem::path path_;
  Logger* log_;
  MemoryPreferences values_;
  FaultHook hook_;
  bool saved_ = true;
  int failedSaves_ = 0;
  // Cleared when a damaged file could not be moved aside: saving over it would lose it.
  bool mayOverwrite_ = true;
};

}  // namespace engine
