// The local mobile analytics: its log and its kept collection switch.
#include "platform/analytics/LocalMobileAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace platform {

namespace {
// Keeps a collection switch in a state file and logs sign-ins only while it is on. The constructor
// restores the switch, LogSignIn reads it from memory, and SetCollectionEnabled changes both
// memory and file.
std::filesystem::path In(const std::filesystem::path& dir, std::string_view name) {
  return dir.empty() ? std::filesystem::path() : dir / name;
}
}  // namespace

LocalMobileAnalytics::LocalMobileAnalytics(engine::Runtime& runtime, const std::filesystem::path& dataDir)
    : runtime_(runtime),
      events_(In(dataDir, kEventsFileName), LineLog::Format::JsonLines, runtime.log()),
      state_(In(dataDir, kStateFileName), runtime.log()) {
  // If Load gives no document, the switch keeps its default, on.
  if (auto doc = state_.Load()) {
    auto it = doc->is_object() ? doc->find("collectionEnabled") : doc->end();
    // A document that is not an object, lacks the flag or holds a non-boolean one is set aside,
    // and collection stays on.
    if (it != doc->end() && it->is_boolean())
      collectionEnabled_ = it->get<bool>();
    else
      state_.SetAside("it holds no \"collectionEnabled\" flag");
  }
}

void LocalMobileAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
  runtime_.mainThread().Post(guard_.Guard([done = std::move(done)] {
    if (done) done(DependencyStatus::Available);
  }));
}

void LocalMobileAnalytics::LogSignIn() {
  if (!collectionEnabled_) return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = runtime_.deviceClock().Now().Format(engine::DateTime::kStorageFormat);
  line["name"] = "login";
  line["parameters"] = nlohmann::ordered_json::object();
  events_.Append(line.dump());
}

void LocalMobileAnalytics::SetCollectionEnabled(bool enabled) {
  // Memory changes before the save, so the next LogSignIn in this run already follows the new
  // value.
  collectionEnabled_ = enabled;
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["collectionEnabled"] = enabled;
  state_.Save(doc);
}

}  // namespace platform
