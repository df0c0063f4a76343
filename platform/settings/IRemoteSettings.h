// The remote key-value settings service: texts by key that can change without a release.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The game asks for a forced refresh at start-up and reads each record's text by key, passing
// the record's own built-in text as the default, so the service needs no defaults of its own.
// The refresh answers later, on the main thread; a key read before then gives what the service
// already held.
class IRemoteSettings {
 public:
  virtual ~IRemoteSettings() = default;

  // Fetches the newest values; `done(true)` once they are in use, `done(false)` when the fetch
  // failed and the values held before stay. `done` may be empty.
  virtual void ForceRefresh(std::function<void(bool fetched)> done) = 0;
  // The value held for the key, or the default when the service holds none.
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
};

}  // namespace platform
