// Lazy, cached access to the five remote configuration records.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "economy/AdsConfig.h"
#include "economy/MonetisationBundlesConfig.h"
#include "economy/MonetisationConfig.h"
#include "shell/ContentConfig.h"

namespace engine {
class Logger;
}
namespace platform {
class IRemoteSettings;
}

// The static access point of the remote configuration. For each record it picks the development
// or the production key, asks the settings source for that key's text with the record's own JSON
// as the default, parses it once and keeps the result for the rest of the run (a later remote
// value or a later change of Is_Dev_Mode is not seen for a record already read). A text that does
// not parse gives the built-in record, with a log line that quotes the text.
//
// The source is installed with the platform's remote settings; with none, every record is its
// built-in one. Is_Dev_Mode is set by start-up before the first record is read; Is_Init once the
// main menu starts loading (readers that must not see the records earlier wait for it).
class RemoteConfig {
 public:
  using Source = std::function<std::string(const std::string& key, const std::string& defaultValue)>;

  static inline bool Is_Dev_Mode = false;
  static inline bool Is_Init = false;

  static void Install(Source source, engine::Logger* log);
  // Forgets the cache and both flags.
  static void Reset();

  // The first step of start-up: asks the settings service for its newest values (the answer comes
  // later and is logged; a record read before it gives what the service held) and chooses the
  // development or the production keys. `settings` may be null (no service: built-in records).
  static void StartUp(platform::IRemoteSettings* settings, bool isDevMode, engine::Logger& log);

  static ::ContentConfig& ContentConfig();
  static AdsConfig& Ads();
  static ::MessageConfig& MessageConfig();
  static ::MonetisationConfig& MonetisationConfig();
  static ::MonetisationBundlesConfig& MonetisationBundlesConfig();

 private:
  template <class T>
  static T& Read(std::unique_ptr<T>& cache, const char* devKey, const char* prodKey, const T& builtIn, bool logText);

  static inline Source source_;
  static inline engine::Logger* log_ = nullptr;
  static inline std::unique_ptr<::ContentConfig> _contentConfig;
  static inline std::unique_ptr<AdsConfig> _ads;
  static inline std::unique_ptr<::MessageConfig> _messageConfig;
  static inline std::unique_ptr<::MonetisationConfig> _monetisationConfig;
  static inline std::unique_ptr<::MonetisationBundlesConfig> _monetisationBundlesConfig;
};
