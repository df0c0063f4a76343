// A scriptable remote settings service for tests.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/settings/IRemoteSettings.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// Holds values that are in use now (Set) and values waiting on the server (SetOnServer), which a
// successful refresh puts in use before it answers true; a failing refresh answers false and
// changes nothing. refreshAnswer scripts when and how the refresh answers. Records "ForceRefresh"
// and "GetString" (key, default).
class FakeRemoteSettings final : public platform::IRemoteSettings {
 public:
  explicit FakeRemoteSettings(engine::Runtime& runtime);

  void ForceRefresh(std::function<void(bool fetched)> done) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;

  void Set(const std::string& key, const std::string& value) { values_[key] = value; }
  void SetOnServer(const std::string& key, const std::string& value) { server_[key] = value; }

  Answer refreshAnswer = Answer::Now();

  FakeCallLog& calls() const { return calls_; }
  FakeResponder& responder() { return responder_; }

 private:
  std::map<std::string, std::string> values_;
  std::map<std::string, std::string> server_;
  mutable FakeCallLog calls_;
  FakeResponder responder_;
};

}  // namespace testing_support
