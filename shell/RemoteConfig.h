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

// The static access point of the remote configuration. For each record it picks the development
// or the production key, asks the settings source for that key's text with the record's own JSON
// as the default, parses it once and keeps the result for the rest of the run (a later remote
// value or a later change of Is_Dev_Mode is not seen for a record already read). A text that does
// not parse gives the built-in record, with a log line that quotes the text.
//
// The source is installed by start-up (the platform's remote settings); with none, every record is
// its built-in one. Reset() forgets the cache (a new run, or a test).
class RemoteConfig {
 public:
  using Source = std::function<std::string(const std::string& key, const std::string& defaultValue)>;

  static inline bool Is_Dev_Mode = false;
  static inline bool Is_Init = false;

  static void Install(Source source, engine::Logger* log);
  static void Reset();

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

// Compares the newest released version with the application's.
class CheckForUpdate {
 public:
  // True when this application is as new as the remote version or newer. Parts compare as
  // integers, position by position over the local version's parts. A remote version with fewer
  // parts counts its missing parts as 0; a part that is not a whole number ends the check with
  // true (no update offered) and a log line.
  static bool CheckForANewVersion(const std::string& remoteVersion, const std::string& localVersion,
                                  engine::Logger* log = nullptr);
};
