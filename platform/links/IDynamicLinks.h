// The dynamic-link service: builds shareable long links and hands over the links that open the game.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace platform {

// What a long link is made of: the address the game is opened with, and the app's identities.
struct DynamicLinkParts {
  std::string deepLink;        // the address the game receives when the link is opened
  std::string domain;          // the link domain, "https://" and a host, no final "/"
  std::string iosBundleId;
  std::string androidPackage;
  std::string imageUrl;        // the social preview picture
};

class IDynamicLinks {
 public:
  using LinkHandler = std::function<void(const std::string& deepLink)>;
  virtual ~IDynamicLinks() = default;

  // The long link as the service writes it; opening it leads to the deep link.
  virtual std::string BuildLongLink(const DynamicLinkParts& parts) const = 0;
  // Each received link's deep-link address, on the main thread. Links received while nobody
  // listened are handed to the first listener.
  virtual engine::Subscription OnLinkReceived(LinkHandler handler) = 0;
};

}  // namespace platform
