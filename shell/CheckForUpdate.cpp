// The update check.
#include "shell/CheckForUpdate.h"

#include <charconv>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/device/ApplicationVersion.h"
#include "platform/device/IDevice.h"
#include "shell/ModalWindowStandIn.h"
#include "shell/RemoteConfig.h"
#include "shell/WebLink.h"

namespace {

// Compares the version in the remote content record with this application's when the component
// starts, and shows the update panel when the remote one is newer. Injection has to come before
// the start, because the local version is read from the device service if there is one and from a
// built-in constant otherwise. Both texts are cut at their dots and compared number by number, and
// text that cannot be read counts as up to date.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    // For the last part dot is npos, and npos minus start still reaches past the end, so substr
    // takes the rest. An empty text gives one empty part, which ParsePart refuses.
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

bool ParsePart(const std::string& part, long long& out) {
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
  // from_chars stops at the first character that is no digit, so the end test is what refuses
  // "80b". A number too large for long long comes back as an error code.
  return !part.empty() && ec == std::errc() && end == part.data() + part.size();
}

}  // namespace

void CheckForUpdate::Inject(engine::Injector& injector) { device_ = injector.TryResolve<platform::IDevice>(); }

void CheckForUpdate::Start() { CheckVersion(); }

void CheckForUpdate::CheckVersion() {
  const std::string remote = RemoteConfig::ContentConfig().GameVersion;
  const std::string local = device_ ? device_->ApplicationVersion() : std::string(platform::kApplicationVersion);
  _iosLink = kIosStoreLink;
  _androidLink = kAndroidStoreLink;
  CheckForANewVersion(remote, local);
}

bool CheckForUpdate::CheckForANewVersion(const std::string& remoteVersion, const std::string& localVersion) {
  if (IsUpToDate(remoteVersion, localVersion, &runtime().log())) return true;
  runtime().log().Log("A newer version is out: " + remoteVersion + " (this is " + localVersion + ")");
  if (auto* panel = updatePanel.get()) panel->ShowModalWindow();
  return false;
}

void CheckForUpdate::OpenAppLink() { WebLink::Open(device_, _androidLink, runtime().log()); }

bool CheckForUpdate::IsUpToDate(const std::string& remoteVersion, const std::string& localVersion,
                                engine::Logger* log) {
  const auto remote = Split(remoteVersion);
  const auto local = Split(localVersion);
  for (std::size_t i = 0; i < local.size(); ++i) {
    long long r = 0, l = 0;
    if (i < remote.size() && !ParsePart(remote[i], r)) {
      if (log) log->Warning("Version check: '" + remoteVersion + "' is not a dotted version");
      return true;
    }
    if (!ParsePart(local[i], l)) {
      if (log) log->Warning("Version check: '" + localVersion + "' is not a dotted version");
      return true;
    }
    // The first differing part decides: remote 1.1.0 against local 1.0.900 ends at the second part
    // with 0 < 1, and the 900 is not reached.
    if (r < l) return true;
    if (l < r) return false;
  }
  return true;
}
