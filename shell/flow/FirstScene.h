// The start-up sequence: from the launch to the main menu.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/device/SystemLanguage.h"

class SettingsSystem;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
namespace platform {
class IAdsClient;
class IDevice;
class IMobileAnalytics;
class IRemoteSettings;
}  // namespace platform
namespace UserStats::Common {
class UserStatsHandler;
}
namespace Localisation {
class LocalisationConfig;
}

namespace Common {

class AgreementPopup;

// Runs once per launch, in a fixed order: the remote settings' refresh, the local profile, the
// advertising client, the first-launch flag, the screen kept awake, then the agreement (asked
// once). After the agreement: the settings, the language (the saved one, else the device's), the
// frame-rate cap; 0.2 s and a frame later the profile's back-end load, waited for until it loads,
// errs, or 5 s have passed; the logo (5 s); the main menu "Start" loaded beside this scene while
// the loading marks step once a second; then the hand-over: the start-up screen fades out, the
// music starts, "Start" becomes the active scene, "FirstScene" is unloaded, the adverts are
// pre-loaded and this object destroys itself 0.2 s later. Log markers "===1" to "===6" mark the
// steps. No step can stop the sequence: every failure is logged and passed.
class FirstScene : public engine::Component {
 public:
  static constexpr const char* kFirstTimeOpenKey = "FirstTimeOpenForAnalitics";

  bool isDevMode = false;
  SettingsSystem* _settings = nullptr;
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  Localisation::LocalisationConfig* LocalisationConfig = nullptr;
  Common::AgreementPopup* AgreementPopup = nullptr;
  engine::Image* Logo = nullptr;
  std::vector<engine::GameObject*> LoadingObjects;
  engine::CanvasGroup* CanvasGroup = nullptr;
  // The invitation handler's prefab path; empty while the game has none.
  std::string _invitation;
  engine::GameObject* invitationHandler = nullptr;
  // Seam for the advert handlers: pre-loads an interstitial and a rewarded video at the hand-over.
  std::function<void()> PreloadAdverts;

  void StartApp();
  void Init();
  void SetMobileLanguage();
  std::string GetSystemLanguage() const;
  void ShowLoadingIndex(int index);
  void CreateInvitation();

  // The game's language name of a device language ("english" for every one not listed).
  static std::string LanguageName(platform::SystemLanguage language);
  // The saved language when there is one, else the device's.
  static std::string ChooseLanguage(const std::string& saved, platform::SystemLanguage device);

  std::string TypeName() const override { return "FirstScene"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  engine::Routine Loading();

  platform::IRemoteSettings* remoteSettings_ = nullptr;
  platform::IAdsClient* ads_ = nullptr;
  platform::IDevice* device_ = nullptr;
  platform::IMobileAnalytics* mobileAnalytics_ = nullptr;
};

}  // namespace Common
