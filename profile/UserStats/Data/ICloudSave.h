// Where a platform keeps the cloud copy of the statistics.
#pragma once

#include <functional>
#include <string>

namespace UserStats::Data {

// The statistics store reads the cloud copy through this and writes it back; which copy wins is
// the store's rule, the same on every platform.
class ICloudSave {
 public:
  enum class ReadResult { Found, Empty, Failed };
  using ReadCallback = std::function<void(ReadResult, const std::string& text)>;

  virtual ~ICloudSave() = default;
  // Whether there is a player whose cloud copy can be read and written.
  virtual bool Authenticated() const = 0;
  // Nothing is written when the player is not signed in; the text is kept.
  virtual void SetSaveGames(const std::string& save) = 0;
  // Found with its text, Empty for a copy with no content (or none yet), Failed when the read did
  // not succeed. A platform without a client to read from may never call back.
  virtual void LoadFromCloud(ReadCallback callBack) = 0;
};

}  // namespace UserStats::Data
