// The local platform services of the Linux game, made and bound for one run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "relay/RelayAddress.h"

namespace engine {
class Runtime;
}
namespace platform {
class IAdPlaceholderView;
class IPurchaseConfirmView;
class LocalRemoteSettings;
class LocalAnalytics;
class LocalMobileAnalytics;
class LocalAdsClient;
class LocalStore;
class LocalNotificationScheduler;
class LocalNetworkReachability;
class LocalDevice;
class LocalTestLab;
class LocalGameServices;
class LocalRelayService;
class RelayClientSource;
class LocalIosGameServices;
class LocalIosKeyValueStore;
class LocalDynamicLinks;
class LocalShareDialog;
struct LocalNetSettings;
}  // namespace platform

namespace UserStats::Common {
struct ProfileSettings;
}

namespace app {

struct PlatformOptions {
  std::optional<std::filesystem::path> remoteConfig;  // --remote-config FILE
  std::optional<int> testScenario;                    // --test-scenario N
  bool window = false;                                // placeholder adverts and store panels drawn
  std::optional<relay::RelayAddress> relay;           // --relay HOST:PORT; else the embedded default
  // The desktop's clipboard (the window's); empty: none, and the share dialog only logs.
  std::function<bool(const std::string&)> clipboard;
};

// Makes every local service (their switches come from "platform.json" in the data directory),
// binds each into the runtime's project container by its interface, binds the profile's choice
// of back-end (the "profile" section), and points the remote configuration at the remote settings. Goes before the runtime it was made for.
class PlatformStack {
 public:
  PlatformStack(engine::Runtime& runtime, const PlatformOptions& options);
  ~PlatformStack();
  PlatformStack(const PlatformStack&) = delete;
  PlatformStack& operator=(const PlatformStack&) = delete;

  // Where received links enter the game.
  platform::LocalDynamicLinks& links() { return *links_; }

 private:
  engine::Runtime& runtime_;
  std::unique_ptr<platform::IAdPlaceholderView> headlessAds_;
  std::unique_ptr<platform::IPurchaseConfirmView> headlessStore_;
  std::unique_ptr<platform::LocalRemoteSettings> remoteSettings_;
  std::unique_ptr<platform::LocalAnalytics> analytics_;
  std::unique_ptr<platform::LocalMobileAnalytics> mobileAnalytics_;
  std::unique_ptr<platform::LocalAdsClient> ads_;
  std::unique_ptr<platform::LocalStore> store_;
  std::unique_ptr<platform::LocalNotificationScheduler> notifications_;
  std::unique_ptr<platform::LocalNetworkReachability> reachability_;
  std::unique_ptr<platform::LocalDevice> device_;
  std::unique_ptr<platform::LocalTestLab> testLab_;
  std::unique_ptr<platform::LocalGameServices> gameServices_;
  std::unique_ptr<platform::LocalRelayService> relay_;
  std::unique_ptr<platform::RelayClientSource> relaySource_;
  std::unique_ptr<platform::LocalIosGameServices> iosGameServices_;
  std::unique_ptr<platform::LocalIosKeyValueStore> iosKeyValues_;
  std::unique_ptr<UserStats::Common::ProfileSettings> profile_;
  std::unique_ptr<platform::LocalDynamicLinks> links_;
  std::unique_ptr<platform::LocalShareDialog> share_;
  std::unique_ptr<platform::LocalNetSettings> localNet_;
};

}  // namespace app
