// Key-value preferences of ints and strings: where the game keeps its small saved state.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The preference store the game reads and writes. Every change is written at once; a store on disk
// may leave making it durable (safe from a power cut, not only from a crash) to Flush, which the
// runtime calls when a scene replaces another and the game calls on quit, and to FlushIfDue, which
// the runtime calls once a frame.
class Preferences {
 public:
  virtual ~Preferences() = default;
  virtual void Flush() {}
  virtual void FlushIfDue() {}
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
};

}  // namespace engine
