// The fake remote settings service.
#include "tests/support/FakeRemoteSettings.h"

namespace testing_support {

// Plays a settings service from two in-memory maps. Reads see one of them, and a refresh moves the
// other into it when the scripted answer is delivered, not when it is requested.
FakeRemoteSettings::FakeRemoteSettings(engine::Runtime& runtime)
    : responder_(runtime, FakeResponder::ThreadRule::MainThreadOnly) {}

void FakeRemoteSettings::ForceRefresh(std::function<void(bool fetched)> done) {
  calls_.Record("ForceRefresh");
  responder_.Respond(
      refreshAnswer,
      [this, done] {
        // Merged key by key, so a value in use that the server does not name survives the refresh.
        for (const auto& [key, value] : server_) values_[key] = value;
        server_.clear();
        if (done) done(true);
      },
      [done](const std::string&) {
        if (done) done(false);
      });
}

std::string FakeRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
  calls_.Record("GetString", {key, defaultValue});
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

}  // namespace testing_support
