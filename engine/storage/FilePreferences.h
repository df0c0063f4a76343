// Preferences kept in a JSON file, every change appended to a journal beside it at once.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/storage/MemoryPreferences.h"

namespace engine {

class Logger;

// The game's saved preferences: a JSON object of key -> int or string in one file. A change does
// not rewrite the file (a battle changes the preferences well over a hundred times): it is
// appended to "<file>.journal" as one JSON line in a single write, so a crash or a kill at any
// moment never loses a change that was set. Flush replaces the file with the current values
// through a fresh temporary file, a sync and a rename, syncs the folder, keeps the same text
// beside it as "<file>.last-good" (also synced) and only then empties the journal; FlushIfDue
// does so once changes have waited kFlushDelay, and the destructor flushes what is left, so once
// the game has quit the file alone holds every value. Loading reads the file and replays the
// journal's lines over it in order: a kill between a flush's rename and its emptying of the
// journal leaves lines the file already holds, and setting and deleting them again in order comes
// to the same values. A line cut short (a power cut in the middle of a write) or one that does not
// read is dropped with a warning, and a load that replayed a journal flushes at once, so the next
// start finds a sound file and an empty journal. A power cut may so lose the last few seconds of
// changes, never tear the file. Loading never loses data silently: stray temporary files from
// interrupted saves are dropped, and a damaged file is moved aside to "<file>.damaged"
// (".damaged.N" when taken) and reported; the store then starts from the last good copy (with a
// warning) when that one reads, else empty. I/O failures are logged as errors and counted, never
// thrown; a change the journal does not take is saved by rewriting the whole file (unsynced, as
// the rename alone keeps it whole through a crash), and the values stay readable in memory. Keys
// and strings are UTF-8 (invalid bytes become U+FFFD, so what is read back after a reload is what
// was read before it).
class FilePreferences final : public Preferences {
 public:
  static constexpr const char* kLastGoodSuffix = ".last-good";
  static constexpr const char* kJournalSuffix = ".journal";

  // Called at points of a flush (or of a whole-file save): "written" once the temporary file is
  // complete (before the rename) and "renamed" once it has replaced the file; and "synced" once a
  // flush made them durable, before it empties the journal. A hook that throws simulates a crash
  // there: the exception leaves the save half done, as a crash would (see WriteFileAtomically).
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
  // False after the last change was not saved (it is retried with the next change).
  bool lastSaveSucceeded() const { return saved_; }
  // How many changes met a failed write since the store was opened (one the journal refused may
  // still have been saved by the whole-file rewrite).
  int failedSaves() const { return failedSaves_; }
  std::filesystem::path lastGoodPath() const { return path_.string() + kLastGoodSuffix; }
  std::filesystem::path journalPath() const { return path_.string() + kJournalSuffix; }

  void SetFaultHook(FaultHook hook) { hook_ = std::move(hook); }
  void SetClock(Clock clock) { clock_ = std::move(clock); }

 private:
  void Load();
  void KeepAside(std::string_view reason);
  bool RestoreLastGood();
  void ReplayJournal();
  // Saves one change, given as its journal line.
  void Save(const std::string& line);
  bool Append(const std::string& line, std::string& error);
  bool OpenJournal(std::string& error);
  bool EmptyJournal(std::string& error);
  std::string Text() const;
  void MarkUnflushed();

  std::filesystem::path path_;
  Logger* log_;
  MemoryPreferences values_;
  FaultHook hook_;
  Clock clock_ = [] { return std::chrono::steady_clock::now(); };
  // Open for appending from the first change on (or from a load that found lines to empty).
  int journal_ = -1;
  // Cleared while the journal may end in a line cut short (the next line would join it) or lacks a
  // change the file holds (its older lines would undo that change when replayed); emptying it
  // after the file has been replaced sets it again. Until then changes rewrite the whole file.
  bool journalSound_ = true;
  // Changes saved since the last flush, and when the first of them was.
  bool unflushed_ = false;
  std::chrono::steady_clock::time_point unflushedSince_{};
  bool saved_ = true;
  int failedSaves_ = 0;
  // Cleared when a damaged file could not be moved aside: saving over it would lose it.
  bool mayOverwrite_ = true;
};

}  // namespace engine
