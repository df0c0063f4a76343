// Checked opening of configured addresses.
#include "shell/WebLink.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/device/IDevice.h"

namespace {
constexpr std::size_t kMaxAddressLength = 2048;
constexpr std::size_t kLoggedLength = 80;
constexpr std::string_view kScheme = "https://";
}  // namespace

bool WebLink::IsHttpsAddress(std::string_view url) {
  if (url.size() > kMaxAddressLength || url.size() <= kScheme.size()) return false;
  if (!std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; })) return false;
  for (std::size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  const std::size_t hostEnd = url.find_first_of("/?#", kScheme.size());
  const std::string_view host = url.substr(kScheme.size(), hostEnd - kScheme.size());
  // A host that starts with '-' could read as an option to whatever opens it; '@' would hide the
  // real host behind a user name.
  return !host.empty() && host.front() != '-' && host.find('@') == std::string_view::npos;
}

bool WebLink::Open(platform::IDevice* device, const std::string& url, engine::Logger& log) {
  if (!IsHttpsAddress(url)) {
    log.Warning("Refused to open a link that is not an https address: " + url.substr(0, kLoggedLength));
    return false;
  }
  if (!device) {
    log.Warning("No device to open " + url.substr(0, kLoggedLength));
    return false;
  }
  device->OpenUrl(url);
  return true;
}
