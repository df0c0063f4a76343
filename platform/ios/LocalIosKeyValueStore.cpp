// The local key-value cloud store.
#include "platform/ios/LocalIosKeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace platform {

namespace {

struct KeyValue {
  std::string key;
  std::string value;
};
ENGINE_RECORD(KeyValue, key, value)

struct KeyValueFile {
  int version = 1;
  std::vector<KeyValue> values;
};
ENGINE_RECORD(KeyValueFile, version, values)

std::filesystem::path FileFor(const engine::Runtime& runtime, const std::filesystem::path& folder) {
  if (!folder.empty()) return folder / "key-value-store.json";
  return runtime.dataDir().empty() ? std::filesystem::path() : runtime.dataDir() / "ios" / "key-value-store.json";
}

}  // namespace

LocalIosKeyValueStore::LocalIosKeyValueStore(engine::Runtime& runtime, std::filesystem::path folder)
    : runtime_(runtime), file_(FileFor(runtime, folder), runtime.log()), replies_(runtime) {
  Load();
}

LocalIosKeyValueStore::~LocalIosKeyValueStore() {
  if (dirty_) Synchronize();
}

void LocalIosKeyValueStore::Load() {
  KeyValueFile loaded;
  if (!file_.LoadRecord(loaded)) return;
  for (const KeyValue& entry : loaded.values) {
    if (values_.contains(entry.key) || !Put(entry.key, entry.value))
      runtime_.log().Warning("Key-value store file '" + file_.path().string() + "': dropped the key '" + entry.key +
                             "'");
  }
  dirty_ = false;
}

bool LocalIosKeyValueStore::Put(const std::string& key, const std::string& value) {
  if (key.empty() || key.size() > kMaxKeyBytes) {
    runtime_.log().Warning("Key-value store: refused a key of " + std::to_string(key.size()) + " bytes");
    return false;
  }
  auto it = values_.find(key);
  const std::size_t before = it == values_.end() ? 0 : key.size() + it->second.size();
  const std::size_t total = totalBytes_ - before + key.size() + value.size();
  if (total > kMaxTotalBytes || (it == values_.end() && values_.size() >= kMaxKeys)) {
    runtime_.log().Warning("Key-value store: refused '" + key + "', the store would be over its limits");
    return false;
  }
  values_[key] = value;
  totalBytes_ = total;
  dirty_ = true;
  return true;
}

std::optional<std::string> LocalIosKeyValueStore::GetString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void LocalIosKeyValueStore::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool LocalIosKeyValueStore::Synchronize() {
  if (!dirty_) return true;
  KeyValueFile out;
  for (const auto& [key, value] : values_) out.values.push_back({key, value});
  if (!file_.SaveRecord(out)) return false;
  dirty_ = false;
  return true;
}

void LocalIosKeyValueStore::SimulateExternalChange(IosKeyValueChangeReason reason,
                                                   const std::map<std::string, std::string>& values) {
  IosKeyValueChange change;
  change.reason = reason;
  for (const auto& [key, value] : values)
    if (Put(key, value)) change.changedKeys.push_back(key);
  Synchronize();
  replies_.Post([this, change] { externalChange_.Raise(change); });
}

}  // namespace platform
