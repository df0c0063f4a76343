// Remote configuration records and the update check.
#include "shell/RemoteConfig.h"

#include "engine/core/Log.h"
#include "platform/settings/IRemoteSettings.h"

namespace {
// Hands out the remote configuration records, each read from the settings source on first use and
// cached from then on. The accessors all go through Read and differ only in their keys, their
// built-in value and whether the text is logged. Install and StartUp have to run before the first
// accessor, because a cached record no longer looks at the source or the development flag until
// Reset drops it.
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

}  // namespace

void RemoteConfig::Install(Source source, engine::Logger* log) {
  source_ = std::move(source);
  log_ = log;
}

// Keeps the source and the logger, so the next access reads through them again. The cached records
// are destroyed here, so references handed out earlier must not be used afterwards.
void RemoteConfig::Reset() {
  Is_Dev_Mode = false;
  Is_Init = false;
  _contentConfig.reset();
  _ads.reset();
  _messageConfig.reset();
  _monetisationConfig.reset();
  _monetisationBundlesConfig.reset();
}

void RemoteConfig::StartUp(platform::IRemoteSettings* settings, bool isDevMode, engine::Logger& log) {
  if (settings) {
    // The callback holds the logger by reference, so the logger must still exist when the answer
    // arrives.
    settings->ForceRefresh([&log](bool fetched) {
      if (fetched)
        log.Log("Remote configuration refreshed");
      else
        log.Warning("Remote configuration refresh failed; the values held before stay");
    });
  } else {
    log.Warning("No remote settings service: the built-in configuration is used");
  }
  Is_Dev_Mode = isDevMode;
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
  // A failed parse may already have filled some fields, so the whole record is set back to the
  // built-in values. That record is cached too, so the damaged text is reported once and not read
  // again.
  if (!engine::FromJson(text, *record, &error)) {
    if (log_)
      log_->Error("Remote configuration " + key + " is damaged (" + error + "), using the built-in values: " + text);
    *record = builtIn;
  }
  cache = std::move(record);
  return *cache;
}

ContentConfig& RemoteConfig::ContentConfig() {
  // The leading :: is needed because inside the class the plain name means this accessor, not the
  // record type.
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
