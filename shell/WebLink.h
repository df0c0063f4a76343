// Opening addresses that come from configuration in the system's browser.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Logger;
}
namespace platform {
class IDevice;
}

// The store page and the policy documents can be replaced by the remote configuration, which is
// outside input: only an https address with a host is handed to the browser. Anything else is
// refused with a log line naming the address (cut to its first characters).
class WebLink {
 public:
  static bool IsHttpsAddress(std::string_view url);
  // True when the address was handed to the device.
  static bool Open(platform::IDevice* device, const std::string& url, engine::Logger& log);
};
