// Texts of the game services' values, for log lines.
#include "platform/gameservices/GameServicesTypes.h"

namespace platform {

// Gives the enumerator's own spelling as a view of a string literal, so nobody has to own the
// result; a value outside the enum falls through to "Unknown".
std::string_view ToString(ServiceStatus status) {
  switch (status) {
    case ServiceStatus::Success:
      return "Success";
    case ServiceStatus::NotAuthorized:
      return "NotAuthorized";
    case ServiceStatus::Timeout:
      return "Timeout";
    case ServiceStatus::NetworkError:
      return "NetworkError";
    case ServiceStatus::InternalError:
      return "InternalError";
    case ServiceStatus::InvalidRequest:
      return "InvalidRequest";
  }
  return "Unknown";
}

}  // namespace platform
