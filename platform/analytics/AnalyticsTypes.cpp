// Names of the analytics answers, for log lines.
#include "platform/analytics/AnalyticsTypes.h"

namespace platform {

// Turns each enumerator into its name as a view of a string literal, so the result stays valid for
// the whole run.
std::string_view ToString(AnalyticsResult result) {
  switch (result) {
    case AnalyticsResult::Ok:
      return "Ok";
    case AnalyticsResult::InvalidData:
      return "InvalidData";
    case AnalyticsResult::TooManyItems:
      return "TooManyItems";
    case AnalyticsResult::NotSent:
      return "NotSent";
  }
  // Reached only by a value outside the enumerators, such as a cast integer. Leaving out a default
  // case lets compilers warn when a new enumerator has no name here.
  return "Unknown";
}

std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired:
      return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  return "Unknown";
}

}  // namespace platform
