// Preferences held in memory only: the store of tests and of runs that must leave no trace.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/Preferences.h"

namespace engine {

// One stored preference; it keeps the kind it was set with.
using PreferenceValue = std::variant<int, std::string>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// Keeps int and string entries by key. A key holds one kind at a time: reading it as the other
// kind gives the default, as the file-backed store does after a reload. Nothing is persisted.
class MemoryPreferences final : public Preferences {
 public:
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;

  // Every entry, sorted by key (copy it for a snapshot).
  const PreferenceEntries& Entries() const { return entries_; }

 private:
  PreferenceEntries entries_;
};

}  // namespace engine
