// The fake engine analytics service.
#include "tests/support/FakeAnalytics.h"

namespace testing_support {

const platform::AnalyticsValue* RecordedAnalyticsEvent::Find(const std::string& key) const {
  for (const auto& [k, v] : parameters)
    if (k == key) return &v;
  return nullptr;
}

FakeAnalytics::FakeAnalytics(engine::Runtime& runtime)
    : responder_(runtime, FakeResponder::ThreadRule::MainThreadOnly) {}

platform::AnalyticsResult FakeAnalytics::CustomEvent(const std::string& name,
                                                     const platform::AnalyticsParameters& parameters) {
  calls_.Record("CustomEvent", {name});
  events_.push_back(RecordedAnalyticsEvent{name, parameters, result});
  return result;
}

void FakeAnalytics::RequestDataPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                                          std::function<void(const std::string& reason)> onFailure) {
  calls_.Record("RequestDataPrivacyUrl");
  responder_.Respond(
      privacyAnswer,
      [onSuccess, url = privacyUrl] {
        if (onSuccess) onSuccess(url);
      },
      [onFailure](const std::string& reason) {
        if (onFailure) onFailure(reason);
      });
}

std::vector<RecordedAnalyticsEvent> FakeAnalytics::EventsNamed(const std::string& name) const {
  std::vector<RecordedAnalyticsEvent> out;
  for (const RecordedAnalyticsEvent& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

}  // namespace testing_support
