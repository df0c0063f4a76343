// Remote configuration records and the update check.
#include "shell/RemoteConfig.h"

#include <charconv>
#include <vector>

#include "engine/core/Log.h"

namespace {
constexpr const char* DEV_CONTENT = "DEV_CONTENT";
constexpr const char* PROD_CONTENT = "PROD_2_CONTENT";
constexpr const char* DEV_ADS = "DEV_ADS";
constexpr const char* PROD_ADS = "PROD_2_ADS";
constexpr const char* DEV_MESSAGING = "DEV_MESSAGING";
constexpr const char* PROD_MESSAGING = "PROD_2_MESSAGING";
constexpr const char* DEV_MONETISATION = "DEV_MONETISATION";
constexpr const char* PROD_MONETISATION = "PROD_2_MONETISATION";
constexpr const char* DEV_MONETISATION_BUNDLES = "DEV_MONETISATION_BUNDLES";
constexpr const char* PROD_MONETISATION_BUNDLES = "PROD_2_MONETISATION_BUNDLES";

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find('.', start);
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

bool ParsePart(const std::string& part, long long& out) {
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
  return !part.empty() && ec == std::errc() && end == part.data() + part.size();
}
}  // namespace

void RemoteConfig::Install(Source source, engine::Logger* log) {
  source_ = std::move(source);
  log_ = log;
}

void RemoteConfig::Reset() {
  _contentConfig.reset();
  _ads.reset();
  _messageConfig.reset();
  _monetisationConfig.reset();
  _monetisationBundlesConfig.reset();
}

template <class T>
T& RemoteConfig::Read(std::unique_ptr<T>& cache, const char* devKey, const char* prodKey, const T& builtIn,
                      bool logText) {
  if (cache) return *cache;
  const std::string key = Is_Dev_Mode ? devKey : prodKey;
  const std::string defaultText = engine::ToJson(builtIn);
  const std::string text = source_ ? source_(key, defaultText) : defaultText;
  if (logText && log_) log_->Log(text);
  auto record = std::make_unique<T>(builtIn);
  std::string error;
  if (!engine::FromJson(text, *record, &error)) {
    if (log_)
      log_->Error("Remote configuration " + key + " is damaged (" + error + "), using the built-in values: " + text);
    *record = builtIn;
  }
  cache = std::move(record);
  return *cache;
}

ContentConfig& RemoteConfig::ContentConfig() {
  return Read(_contentConfig, DEV_CONTENT, PROD_CONTENT, ::ContentConfig{}, false);
}

AdsConfig& RemoteConfig::Ads() { return Read(_ads, DEV_ADS, PROD_ADS, AdsConfig{}, true); }

MessageConfig& RemoteConfig::MessageConfig() {
  return Read(_messageConfig, DEV_MESSAGING, PROD_MESSAGING, ::MessageConfig{}, true);
}

MonetisationConfig& RemoteConfig::MonetisationConfig() {
  return Read(_monetisationConfig, DEV_MONETISATION, PROD_MONETISATION, ::MonetisationConfig{}, true);
}

MonetisationBundlesConfig& RemoteConfig::MonetisationBundlesConfig() {
  return Read(_monetisationBundlesConfig, DEV_MONETISATION_BUNDLES, PROD_MONETISATION_BUNDLES,
              ::MonetisationBundlesConfig::GetDefault(), true);
}

bool CheckForUpdate::CheckForANewVersion(const std::string& remoteVersion, const std::string& localVersion,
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
    if (r < l) return true;
    if (l < r) return false;
  }
  return true;
}
