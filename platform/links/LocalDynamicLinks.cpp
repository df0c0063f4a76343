// The desktop's dynamic-link service.
#include "platform/links/LocalDynamicLinks.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"

namespace platform {

LocalDynamicLinks::LocalDynamicLinks(engine::Runtime& runtime) : runtime_(runtime) {}

LocalDynamicLinks::~LocalDynamicLinks() = default;

std::string LocalDynamicLinks::Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

std::string LocalDynamicLinks::BuildLongLink(const DynamicLinkParts& parts) const {
  return parts.domain + "/?afl=&amv=0&apn=" + parts.androidPackage + "&ibi=" + parts.iosBundleId +
         "&ifl=&ipfl=&link=" + Escape(parts.deepLink) + "&si=" + Escape(parts.imageUrl);
}

std::string LocalDynamicLinks::Accept(std::string_view link, std::string* why) {
  auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return std::string();
  };
  if (link.empty()) return refuse("empty");
  if (link.size() > kMaxLinkLength) return refuse("too long");
  for (char c : link)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return refuse("control characters or blanks");
  const std::string own = std::string(kScheme) + "://";
  if (link.substr(0, own.size()) == own) return "https://" + std::string(link.substr(own.size()));
  return std::string(link);
}

void LocalDynamicLinks::Deliver(const std::string& link) {
  std::weak_ptr<int> alive = alive_;
  runtime_.mainThread().Post([this, alive, link] {
    if (alive.expired()) return;
    std::string why;
    const std::string accepted = Accept(link, &why);
    if (accepted.empty()) {
      runtime_.log().Warning("Dynamic links: a received link was dropped (" + why + ")");
      return;
    }
    Raise(accepted);
  });
}

void LocalDynamicLinks::Raise(const std::string& link) {
  if (!received_.HasSubscribers()) {
    pending_.push_back(link);
    return;
  }
  received_.Raise(link);
}

engine::Subscription LocalDynamicLinks::OnLinkReceived(LinkHandler handler) {
  engine::Subscription sub = received_.Subscribe(std::move(handler));
  if (!pending_.empty()) {
    std::weak_ptr<int> alive = alive_;
    runtime_.mainThread().Post([this, alive] {
      if (alive.expired()) return;
      while (!pending_.empty() && received_.HasSubscribers()) {
        const std::string link = pending_.front();
        pending_.pop_front();
        received_.Raise(link);
      }
    });
  }
  return sub;
}

}  // namespace platform
