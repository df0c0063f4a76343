// A scriptable iOS key-value cloud store for tests.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ios/IIosKeyValueStore.h"
#include "tests/support/ScriptedReply.h"

namespace testing_support {

// The key-value cloud store in memory, recording every write and sync. PushExternalChange plays
// another device: the values land in the store and the notification is raised when the scripted
// answer of `changes` is delivered (now, later, held, from another thread, never; see
// ScriptedReply), so a test can let the change arrive at the worst moment.
class FakeIosKeyValueStore final : public platform::IIosKeyValueStore {
 public:
  struct SetCall {
    std::string key;
    std::string value;
  };

  explicit FakeIosKeyValueStore(engine::Runtime& runtime);

  std::optional<std::string> GetString(const std::string& key) const override;
  void SetString(const std::string& key, const std::string& value) override;
  bool Synchronize() override;
  engine::Event<const platform::IosKeyValueChange&>& externalChange() override { return externalChange_; }

  void PushExternalChange(platform::IosKeyValueChangeReason reason, std::map<std::string, std::string> values);

  ScriptedReply<platform::IosKeyValueChange> changes;
  bool synchronizeSucceeds = true;

  std::map<std::string, std::string> values;
  std::vector<SetCall> setCalls;
  int synchronizeCalls = 0;

 private:
  engine::Event<const platform::IosKeyValueChange&> externalChange_;
};

}  // namespace testing_support
