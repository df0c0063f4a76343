// The iOS key-value cloud store on one machine, kept in a file.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/gameservices/ServiceReplies.h"
#include "platform/local/StateFile.h"
#include "platform/ios/IIosKeyValueStore.h"

namespace engine {
class Runtime;
}

namespace platform {

// Values live in memory and reach "<folder>/key-value-store.json" when the store synchronises
// (and when it goes), as the real store keeps local writes until it syncs. The real store's
// limits hold: keys of 1 to 64 bytes, at most 1024 keys and 1 MiB of keys and values together;
// a write beyond them is refused and logged. SimulateExternalChange stands in for another device:
// it writes the values and announces them through externalChange on the next frame.
class LocalIosKeyValueStore final : public IIosKeyValueStore {
 public:
  static constexpr std::size_t kMaxKeyBytes = 64;
  static constexpr std::size_t kMaxKeys = 1024;
  static constexpr std::size_t kMaxTotalBytes = 1u << 20;

  // `folder` empty: "<data dir>/ios".
  explicit LocalIosKeyValueStore(engine::Runtime& runtime, std::filesystem::path folder = {});
  ~LocalIosKeyValueStore() override;

  std::optional<std::string> GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool Synchronize() override;
  engine::Event<const IosKeyValueChange&>& externalChange() override { return externalChange_; }

  // As if another device had written these values and the store had synced them in.
  void SimulateExternalChange(IosKeyValueChangeReason reason, const std::map<std::string, std::string>& values);

 private:
  void Load();
  // False (and a log line) when the write would break the store's limits.
  bool Put(const std::string& key, const std::string& value);

  engine::Runtime& runtime_;
  StateFile file_;
  ServiceReplies replies_;
  std::map<std::string, std::string> values_;
  std::size_t totalBytes_ = 0;
  bool dirty_ = false;
  engine::Event<const IosKeyValueChange&> externalChange_;
};

}  // namespace platform
