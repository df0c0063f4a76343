// Analytics events checked and appended to a local log.
#include "platform/analytics/LocalAnalytics.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Runtime.h"

namespace platform {

namespace {

using Json = nlohmann::ordered_json;

// Turns each custom event into one line of a local JSON log. CustomEvent first passes the name and
// parameters through Check, and only an Ok result leads to building the line and appending it, so
// a refused event leaves no trace. RequestDataPrivacyUrl offers the same log's file address as the
// personal-data page, answering through the main-thread queue rather than inside the call.
bool ValidName(const std::string& s) { return !s.empty() && s.size() <= LocalAnalytics::kMaxNameLength; }

// The first failing rule decides the result: 26 parameters under a valid name give TooManyItems
// even if two keys are equal. Lengths are counted in bytes, so a non-ASCII letter in UTF-8 takes
// more than one of the 100.
AnalyticsResult Check(const std::string& name, const AnalyticsParameters& parameters) {
  if (!ValidName(name)) return AnalyticsResult::InvalidData;
  if (parameters.size() > LocalAnalytics::kMaxParameters) return AnalyticsResult::TooManyItems;
  std::set<std::string> keys;
  for (const auto& [key, value] : parameters) {
    if (!ValidName(key) || !keys.insert(key).second) return AnalyticsResult::InvalidData;
    // JSON has no NaN or infinity, and the library would write them as null.
    if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) return AnalyticsResult::InvalidData;
  }
  return AnalyticsResult::Ok;
}

Json ToJson(const AnalyticsParameters& parameters) {
  Json out = Json::object();
  for (const auto& [key, value] : parameters) std::visit([&](const auto& v) { out[key] = v; }, value);
  return out;
}

}  // namespace

LocalAnalytics::LocalAnalytics(engine::Runtime& runtime, const std::filesystem::path& dataDir)
    : runtime_(runtime),
      events_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName, LineLog::Format::JsonLines,
              runtime.log()) {}

AnalyticsResult LocalAnalytics::CustomEvent(const std::string& name, const AnalyticsParameters& parameters) {
  const AnalyticsResult result = Check(name, parameters);
  if (result != AnalyticsResult::Ok) return result;
  Json line = Json::object();
  line["time"] = runtime_.deviceClock().Now().Format(engine::DateTime::kStorageFormat);
  line["name"] = name;
  line["parameters"] = ToJson(parameters);
  // With the default handler, dump throws on text that is not valid UTF-8; replace writes a
  // substitute character instead. A failed append becomes NotSent.
  return events_.Append(line.dump(-1, ' ', false, Json::error_handler_t::replace)) ? AnalyticsResult::Ok
                                                                                   : AnalyticsResult::NotSent;
}

void LocalAnalytics::RequestDataPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                                           std::function<void(const std::string& reason)> onFailure) {
  // An empty address stands for "no log" and picks the failure handler when the queued call runs.
  std::string url;
  if (!events_.path().empty()) url = "file://" + std::filesystem::absolute(events_.path()).string();
  runtime_.mainThread().Post(guard_.Guard([url, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
    if (url.empty()) {
      if (onFailure) onFailure("no data directory: this run keeps no personal data");
    } else if (onSuccess) {
      onSuccess(url);
    }
  }));
}

}  // namespace platform
