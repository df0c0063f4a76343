// The local platform services of one run.
#include "app/PlatformStack.h"

#include "engine/core/Runtime.h"
#include "platform/ads/HeadlessAdPlaceholderView.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/ads/UiAdPlaceholderView.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalMobileAnalytics.h"
#include "platform/device/LocalDevice.h"
#include "platform/links/LocalDynamicLinks.h"
#include "platform/share/LocalShareDialog.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/ios/LocalIosGameServices.h"
#include "platform/ios/LocalIosKeyValueStore.h"
#include "platform/local/PlatformSettingsFile.h"
#include "platform/localnet/LocalNetSettings.h"
#include "platform/network/LocalNetworkReachability.h"
#include "platform/notifications/LocalNotificationScheduler.h"
#include "platform/relay/LocalRelayService.h"
#include "platform/relay/RelayClientSource.h"
#include "platform/settings/LocalRemoteSettings.h"
#include "platform/store/HeadlessPurchaseConfirmView.h"
#include "platform/store/LocalStore.h"
#include "platform/store/UiPurchaseConfirmView.h"
#include "platform/testlab/LocalTestLab.h"
#include "profile/UserStats/Common/ProfileBackEnd.h"
#include "shell/RemoteConfig.h"

namespace app {

// Builds the services in order of need: the views first, then the services that take them, then
// the bindings through which the game finds them. The runtime is kept by reference and must
// outlive the stack, because the destructor still uses its injector.
PlatformStack::PlatformStack(engine::Runtime& runtime, const PlatformOptions& options) : runtime_(runtime) {
  using namespace platform;
  const std::filesystem::path& dir = runtime.dataDir();
  PlatformSettingsFile settings(dir, runtime.log());
  engine::Injector& bind = runtime.injector();

  IAdPlaceholderView* adView = nullptr;
  IPurchaseConfirmView* storeView = nullptr;
  if (options.window) {
    adView = UiAdPlaceholderView::Create(runtime);
    storeView = UiPurchaseConfirmView::Create(runtime);
  }
  // Tests the pointer and not options.window, so the headless view also steps in when Create
  // returns null. The stack owns the headless view; of a window view it holds no owning pointer.
  if (!adView) {
    headlessAds_ = std::make_unique<HeadlessAdPlaceholderView>(runtime);
    adView = headlessAds_.get();
  }
  if (!storeView) {
    headlessStore_ = std::make_unique<HeadlessPurchaseConfirmView>(runtime);
    storeView = headlessStore_.get();
  }

  remoteSettings_ = std::make_unique<LocalRemoteSettings>(runtime, options.remoteConfig);
  analytics_ = std::make_unique<LocalAnalytics>(runtime, dir);
  mobileAnalytics_ = std::make_unique<LocalMobileAnalytics>(runtime, dir);
  // The ad client gets its view by reference, so the view has to exist by now, whichever kind it
  // is. The same holds for the store below.
  ads_ = std::make_unique<LocalAdsClient>(runtime, *adView, settings.Section<LocalAdsSettings>("ads"));
  store_ = std::make_unique<LocalStore>(runtime, dir, *storeView, settings.Section<LocalStoreSettings>("store"));
  notifications_ = std::make_unique<LocalNotificationScheduler>(runtime, dir);
  reachability_ = std::make_unique<LocalNetworkReachability>(settings.Section<LocalNetworkSettings>("network"));
  device_ = std::make_unique<LocalDevice>(runtime, dir, settings.Section<LocalDeviceSettings>("device"));
  testLab_ = std::make_unique<LocalTestLab>(runtime, dir, options.testScenario,
                                            settings.Section<LocalTestLabSettings>("testlab"));
  gameServices_ =
      std::make_unique<LocalGameServices>(runtime, settings.Section<LocalGameServicesSettings>("gameservices"));

  iosGameServices_ = std::make_unique<LocalIosGameServices>(runtime, settings.Section<LocalIosSettings>("ios"));
  iosKeyValues_ = std::make_unique<LocalIosKeyValueStore>(runtime);
  // This and the profile settings are plain values. The stack keeps its own objects because the
  // injector is given pointers to them, while the settings file object ends with the constructor.
  localNet_ = std::make_unique<LocalNetSettings>(settings.Section<LocalNetSettings>("localnet"));
  profile_ = std::make_unique<UserStats::Common::ProfileSettings>(
      settings.Section<UserStats::Common::ProfileSettings>("profile"));

  // Services are bound under their interface types as raw pointers, and the stack stays their
  // owner. Each binding needs its Unbind in the destructor.
  bind.Bind<IRemoteSettings>(remoteSettings_.get());
  bind.Bind<IAnalytics>(analytics_.get());
  bind.Bind<IMobileAnalytics>(mobileAnalytics_.get());
  bind.Bind<IAdsClient>(ads_.get());
  bind.Bind<IStore>(store_.get());
  bind.Bind<INotificationScheduler>(notifications_.get());
  bind.Bind<INetworkReachability>(reachability_.get());
  bind.Bind<IDevice>(device_.get());
  bind.Bind<ITestLab>(testLab_.get());
  bind.Bind<IGameServices>(gameServices_.get());
  // Copied for the function below, which can run after the caller's options are gone.
  std::optional<relay::RelayAddress> relayAddress = options.relay;
  // The relay service is not made here but when the source calls this function. The returned
  // client belongs to relay_, so it is valid only as long as that object; the function also uses
  // this stack and the runtime, which must still be alive at the call.
  relaySource_ = std::make_unique<RelayClientSource>([this, &runtime, relayAddress]() -> IRelayClient* {
    relay_ = std::make_unique<LocalRelayService>(runtime, relayAddress);
    return &relay_->client();
  });
  bind.Bind<RelayClientSource>(relaySource_.get());
  bind.Bind<IIosGameServices>(iosGameServices_.get());
  bind.Bind<IIosKeyValueStore>(iosKeyValues_.get());
  // The bound type follows from the pointer, so the matching Unbind names ProfileSettings itself.
  bind.Bind(profile_.get());
  links_ = std::make_unique<LocalDynamicLinks>(runtime);
  share_ = std::make_unique<LocalShareDialog>(runtime, options.clipboard);
  bind.Bind<IDynamicLinks>(links_.get());
  bind.Bind<IShareDialog>(share_.get());
  bind.Bind(localNet_.get());

  // The function installed below captures this plain pointer, which is valid only while
  // remoteSettings_ lives.
  IRemoteSettings* remote = remoteSettings_.get();
  RemoteConfig::Reset();
  // RemoteConfig is reached through static calls, so the installed function is not tied to the
  // life of this stack; the destructor has to take it out.
  RemoteConfig::Install(
      [remote](const std::string& key, const std::string& def) { return remote->GetString(key, def); }, &runtime.log());
}

// The body runs before the members are destroyed, so every reference to a service is withdrawn
// while the service still exists.
PlatformStack::~PlatformStack() {
  using namespace platform;
  // Replaces the function that reads remoteSettings_ with an empty one and lets go of the
  // runtime's log.
  RemoteConfig::Install({}, nullptr);
  RemoteConfig::Reset();
  engine::Injector& bind = runtime_.injector();
  // The list mirrors the Bind calls of the constructor. A type left out would leave the injector,
  // which lives on with the runtime, with a pointer to a destroyed service.
  bind.Unbind<IRemoteSettings>();
  bind.Unbind<IAnalytics>();
  bind.Unbind<IMobileAnalytics>();
  bind.Unbind<IAdsClient>();
  bind.Unbind<IStore>();
  bind.Unbind<INotificationScheduler>();
  bind.Unbind<INetworkReachability>();
  bind.Unbind<IDevice>();
  bind.Unbind<ITestLab>();
  bind.Unbind<IGameServices>();
  bind.Unbind<RelayClientSource>();
  bind.Unbind<IIosGameServices>();
  bind.Unbind<IIosKeyValueStore>();
  bind.Unbind<UserStats::Common::ProfileSettings>();
  bind.Unbind<IDynamicLinks>();
  bind.Unbind<IShareDialog>();
  bind.Unbind<LocalNetSettings>();
}

}  // namespace app
