// A settable device for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/device/IDevice.h"
#include "tests/support/FakeCallLog.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// Language, id, model and version are fields the test sets (two fakes with different ids act as
// two devices). Links and shared texts are kept; quitting is recorded and, when a runtime was
// given, asks it to quit. Records "OpenUrl", "ShareText", "MoveToBackground" and "Quit".
class FakeDevice final : public platform::IDevice {
 public:
  explicit FakeDevice(engine::Runtime* runtime = nullptr) : runtime_(runtime) {}

  platform::SystemLanguage Language() const override { return language; }
  std::string UniqueIdentifier() const override { return uniqueId; }
  std::string ModelName() const override { return modelName; }
  std::string ApplicationVersion() const override { return version; }
  void OpenUrl(const std::string& url) override;
  void ShareText(const std::string& text) override;
  void MoveToBackground() override;
  void Quit() override;

  platform::SystemLanguage language = platform::SystemLanguage::English;
  std::string uniqueId = "fake-device-1";
  std::string modelName = "Fake Phone";
  std::string version = "1.0.800";

  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<std::string>& sharedTexts() const { return sharedTexts_; }
  int backgroundRequests() const { return calls_.Count("MoveToBackground"); }
  bool quitRequested() const { return calls_.Count("Quit") > 0; }
  FakeCallLog& calls() { return calls_; }

 private:
  engine::Runtime* runtime_;
  std::vector<std::string> openedUrls_;
  std::vector<std::string> sharedTexts_;
  FakeCallLog calls_;
};

}  // namespace testing_support
