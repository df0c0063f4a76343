// The values of analytics events and the engine analytics service's answer to one event.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A parameter value: flags travel as the ints 1 and 0.
using AnalyticsValue = std::variant<std::string, int, double>;
// Parameters in the order the caller built them; keys must be distinct.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

enum class AnalyticsResult {
  Ok,
  InvalidData,   // an empty or overlong name or key, a key given twice, a value that is not finite
  TooManyItems,  // more parameters than the service takes in one event
  NotSent,       // the service could not take the event (its store failed)
};

std::string_view ToString(AnalyticsResult result);

// The mobile analytics service's readiness, as its dependency check reports it.
enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };

std::string_view ToString(DependencyStatus status);

}  // namespace platform
