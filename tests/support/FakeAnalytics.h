// A scriptable engine analytics service for tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/analytics/IAnalytics.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

struct RecordedAnalyticsEvent {
  std::string name;
  platform::AnalyticsParameters parameters;
  platform::AnalyticsResult result;

  // The parameter's value, or null when the event has none under that key.
  const platform::AnalyticsValue* Find(const std::string& key) const;
};

// Records every custom event (also refused ones) with the result it gave, which `result` scripts.
// The personal-data page answers `privacyUrl` as privacyAnswer says (a failing answer hands its
// reason to the failure callback). Records "CustomEvent" (name) and "RequestDataPrivacyUrl".
class FakeAnalytics final : public platform::IAnalytics {
 public:
  explicit FakeAnalytics(engine::Runtime& runtime);

  platform::AnalyticsResult CustomEvent(const std::string& name,
                                        const platform::AnalyticsParameters& parameters) override;
  void RequestDataPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                             std::function<void(const std::string& reason)> onFailure) override;

  platform::AnalyticsResult result = platform::AnalyticsResult::Ok;
  Answer privacyAnswer = Answer::Now();
  std::string privacyUrl = "https://privacy.example.test/player";

  const std::vector<RecordedAnalyticsEvent>& events() const { return events_; }
  // The events of one name, in order.
  std::vector<RecordedAnalyticsEvent> EventsNamed(const std::string& name) const;
  FakeCallLog& calls() { return calls_; }
  FakeResponder& responder() { return responder_; }

 private:
  std::vector<RecordedAnalyticsEvent> events_;
  FakeCallLog calls_;
  FakeResponder responder_;
};

}  // namespace testing_support
