// Whether the device can reach the internet.
#pragma once

namespace platform {

class INetworkReachability {
 public:
  virtual ~INetworkReachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace platform
