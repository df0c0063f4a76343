// The local device: identity, language, links and the application's life.
#include "platform/device/LocalDevice.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/core/Runtime.h"
#include "platform/device/ApplicationVersion.h"
#include "platform/local/StateFile.h"

namespace platform {

namespace {

// Settles the language and model name at construction, but leaves the unique id until
// UniqueIdentifier is first called, which takes it from the settings, the state file or a fresh
// random value, in that order. Settings that fail their check are logged and replaced by a default
// rather than stopping the game. Links pass IsOpenableLink before anything else happens to them,
// and links and shared text are cleaned by ForLog on their way to the log.
constexpr std::size_t kMaxIdLength = 64;
constexpr std::size_t kMaxLinkLength = 2048;
constexpr std::size_t kMaxLoggedText = 200;

// Takes an unsigned char because isalnum is undefined for negative values, which a plain char may
// hold.
bool IsIdChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; }

bool IsValidId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxIdLength && std::all_of(id.begin(), id.end(), IsIdChar);
}

bool IsValidModelName(std::string_view name) {
  // The limit counts bytes, and bytes from 0x80 up pass, so a UTF-8 name is accepted.
  return !name.empty() && name.size() <= 64 &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

std::string NewId() {
  std::random_device random;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    // Zero padding makes each part exactly 8 digits, so the id has 32 and passes IsValidId when it
    // is read back. The ninth byte holds the terminator.
    std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
    id += part;
  }
  return id;
}

// Text from outside, fit for one log line: control characters become spaces, long text is cut.
std::string ForLog(std::string_view text) {
  std::string out(text.substr(0, kMaxLoggedText));
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  if (text.size() > kMaxLoggedText) out += "...";
  return out;
}

// The address without its query and fragment, which may carry a token.
std::string WithoutQuery(std::string_view url) {
  // "/p?t=1" is logged as "/p?...". A fragment is cut the same way and also shows as "?...".
  const std::size_t cut = url.find_first_of("?#");
  return ForLog(url.substr(0, cut)) + (cut == std::string_view::npos ? "" : "?...");
}

std::string LocaleFromEnvironment() {
  // The first variable that is set and not empty wins; an empty one counts as unset, so the search
  // goes on.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(name); value && *value) return value;
  return {};
}

}  // namespace

LocalDevice::LocalDevice(engine::Runtime& runtime, const std::filesystem::path& dataDir, LocalDeviceSettings settings)
    : runtime_(runtime), settings_(std::move(settings)), dataDir_(dataDir) {
  engine::Logger& log = runtime_.log();
  // Reads settings_, not the parameter, which has been moved from by now.
  language_ = SystemLanguageFromLocale(settings_.locale.empty() ? LocaleFromEnvironment() : settings_.locale);

  if (!settings_.uniqueId.empty() && !IsValidId(settings_.uniqueId)) {
    log.Error("Device: the unique id setting \"" + ForLog(settings_.uniqueId) +
              "\" is not an id (letters, digits, '-' and '_', at most 64); using the installation's own");
    // Clearing it is what makes UniqueIdentifier fall through to the stored id.
    settings_.uniqueId.clear();
  }
  modelName_ = std::string(kDefaultModelName);
  if (!settings_.modelName.empty()) {
    if (IsValidModelName(settings_.modelName))
      modelName_ = settings_.modelName;
    else
      log.Error("Device: the model name setting is not a short line of text; using \"Linux PC\"");
  }
}

std::string LocalDevice::UniqueIdentifier() const {
  // Kept after the first call, so the id cannot change during this object's life, even if the file
  // does.
  if (!uniqueId_) uniqueId_ = settings_.uniqueId.empty() ? StoredOrNewId() : settings_.uniqueId;
  return *uniqueId_;
}

std::string LocalDevice::StoredOrNewId() const {
  StateFile file(dataDir_.empty() ? std::filesystem::path() : dataDir_ / kFileName, runtime_.log());
  if (auto doc = file.Load()) {
    // A document that is not an object yields end(), so it takes the same path as one without the
    // key. The string test has to come before get, which throws on another type.
    auto it = doc->is_object() ? doc->find("uniqueId") : doc->end();
    if (it != doc->end() && it->is_string() && IsValidId(it->get<std::string>())) return it->get<std::string>();
    // The unusable file is set aside before the new id is saved under the same name.
    file.SetAside("it holds no valid \"uniqueId\"");
  }
  std::string id = NewId();
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  doc["uniqueId"] = id;
  // The result of saving is not consulted: the new id is returned and serves this run either way.
  file.Save(doc);
  return id;
}

std::string LocalDevice::ApplicationVersion() const { return std::string(kApplicationVersion); }

bool LocalDevice::IsOpenableLink(std::string_view url) {
  if (url.size() > kMaxLinkLength) return false;
  // Refuses spaces, control characters and bytes outside ASCII, so an international address must
  // arrive already encoded.
  if (!std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; })) return false;
  std::string lower(url.substr(0, 8));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::size_t hostStart = 0;
  if (lower.starts_with("https://"))
    hostStart = 8;
  else if (lower.starts_with("http://"))
    hostStart = 7;
  else
    return false;
  const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  const std::string_view host = url.substr(hostStart, hostEnd - hostStart);
  // A leading '-' would read as an option to the opener.
  return !host.empty() && host.front() != '-';
}

void LocalDevice::OpenUrl(const std::string& url) {
  engine::Logger& log = runtime_.log();
  // Checked before openLinks, so a bad address is warned about even when links are only logged.
  if (!IsOpenableLink(url)) {
    log.Warning("Link not opened: not an http or https address: " + WithoutQuery(url));
    return;
  }
  if (!settings_.openLinks) {
    log.Log("Open link (not handed to a browser): " + WithoutQuery(url));
    return;
  }
  log.Log("Open link: " + WithoutQuery(url));
  const std::vector<std::string> argv{settings_.linkOpener, url};
  std::string error;
  // Only the built-in launcher fills in the error; a replacement reports just success or failure.
  const bool started = settings_.launch ? settings_.launch(argv) : launcher_.Launch(argv, &error);
  if (!started) log.Error("Could not start '" + ForLog(settings_.linkOpener) + "' for the link: " + error);
}

void LocalDevice::ShareText(const std::string& text) { runtime_.log().Log("Share text: " + ForLog(text)); }

void LocalDevice::MoveToBackground() {
  // Counted before the callback, so a callback that reads backgroundRequests sees this request
  // included.
  ++backgroundRequests_;
  runtime_.log().Log("Moved to the background");
  if (settings_.onMoveToBackground) settings_.onMoveToBackground();
}

void LocalDevice::Quit() {
  runtime_.log().Log("Quit");
  runtime_.Quit();
}

}  // namespace platform
