// The dynamic-link service of the desktop: long links built here, received links from the command line and the hand-over socket.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/links/IDynamicLinks.h"

namespace engine {
class Runtime;
}

namespace platform {

// Builds the long link in the form the phones' service writes (the link domain, the store
// identities, the deep link and the preview picture percent-escaped as query values). Received
// links are outside input: Deliver takes them from any thread, drops (and logs) one that is empty,
// longer than kMaxLinkLength or holds control characters or blanks, and raises the rest on the main
// thread. A link of the game's own scheme ("tuvrik://host/path", as the desktop opens it) stands for
// the same address on the secure web ("https://host/path").
class LocalDynamicLinks final : public IDynamicLinks {
 public:
  static constexpr std::size_t kMaxLinkLength = 2048;
  static constexpr std::string_view kScheme = "tuvrik";

  explicit LocalDynamicLinks(engine::Runtime& runtime);
  ~LocalDynamicLinks() override;

  std::string BuildLongLink(const DynamicLinkParts& parts) const override;
  engine::Subscription OnLinkReceived(LinkHandler handler) override;

  // Any thread.
  void Deliver(const std::string& link);

  // Percent-escapes everything but letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  // The address as the game reads it, or empty when the link is refused (with the reason).
  static std::string Accept(std::string_view link, std::string* why);

 private:
  void Raise(const std::string& link);

  engine::Runtime& runtime_;
  engine::Event<const std::string&> received_;
  std::deque<std::string> pending_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace platform
