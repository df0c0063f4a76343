// The scriptable key-value cloud store.
#include "tests/support/FakeIosKeyValueStore.h"

namespace testing_support {

// Serves reads from one map, `values`, which takes both the game's writes and those pushed as
// another device. SetString also adds to setCalls, while a pushed change writes the map directly
// and raises the event instead.
FakeIosKeyValueStore::FakeIosKeyValueStore(engine::Runtime& runtime) : changes(runtime) {}

std::optional<std::string> FakeIosKeyValueStore::GetString(const std::string& key) const {
  auto it = values.find(key);
  // A missing key gives nullopt, which differs from a key stored with an empty string.
  if (it == values.end()) return std::nullopt;
  return it->second;
}

void FakeIosKeyValueStore::SetString(const std::string& key, const std::string& value) {
  setCalls.push_back({key, value});
  values[key] = value;
}

bool FakeIosKeyValueStore::Synchronize() {
  ++synchronizeCalls;
  return synchronizeSucceeds;
}

void FakeIosKeyValueStore::PushExternalChange(platform::IosKeyValueChangeReason reason,
                                              std::map<std::string, std::string> pushed) {
  changes.Call([this](const platform::IosKeyValueChange& change) { externalChange_.Raise(change); },
               [this, reason, pushed = std::move(pushed)] {
                 platform::IosKeyValueChange change;
                 change.reason = reason;
                 for (const auto& [key, value] : pushed) {
                   // The values are stored while the change is being built, so a listener that
                   // calls GetString during the event finds them already there.
                   values[key] = value;
                   change.changedKeys.push_back(key);
                 }
                 return change;
               });
}

}  // namespace testing_support
