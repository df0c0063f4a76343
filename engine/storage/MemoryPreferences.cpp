// In-memory preferences.
#include "engine/storage/MemoryPreferences.h"

namespace engine {

// Keeps each preference as a variant in an ordered map whose transparent comparison lets a
// string_view be looked up without building a string. Getters fall back to the default both for an
// absent key and for a value of the other kind.
int MemoryPreferences::GetInt(std::string_view key, int defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

void MemoryPreferences::SetInt(std::string_view key, int value) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    entries_.emplace(std::string(key), value);
  else
    it->second = value;
}

std::string MemoryPreferences::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

void MemoryPreferences::SetString(std::string_view key, std::string_view value) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    entries_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
}

// True for either kind, so GetInt can still give its default for a key reported here.
bool MemoryPreferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void MemoryPreferences::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  // Erasing the end iterator is undefined, so an absent key is skipped.
  if (it != entries_.end()) entries_.erase(it);
}

void MemoryPreferences::DeleteAll() { entries_.clear(); }

}  // namespace engine
