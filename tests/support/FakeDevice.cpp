// The settable fake device.
#include "tests/support/FakeDevice.h"

#include "engine/core/Runtime.h"

namespace testing_support {

// Records each request in the call log and keeps links and texts in lists of their own; nothing is
// opened or shared.
void FakeDevice::OpenUrl(const std::string& url) {
  calls_.Record("OpenUrl", {url});
  openedUrls_.push_back(url);
}

void FakeDevice::ShareText(const std::string& text) {
  calls_.Record("ShareText", {text});
  sharedTexts_.push_back(text);
}

void FakeDevice::MoveToBackground() { calls_.Record("MoveToBackground"); }

void FakeDevice::Quit() {
  calls_.Record("Quit");
  // Without a runtime, quitting leaves just the record that quitRequested reads.
  if (runtime_) runtime_->Quit();
}

}  // namespace testing_support
