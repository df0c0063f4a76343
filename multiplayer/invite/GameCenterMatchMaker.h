// The menu's invite button: an invitation link built, its room created and the link shared.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/core/Component.h"

class GameSettingsSystem;
class LobbySystemNotofier;
class LobbyUIEvents;
class NetworkSelectionUI;
namespace platform {
class IDynamicLinks;
class IShareDialog;
class IDevice;
}  // namespace platform
namespace UserStats::Common {
class UserStatsHandler;
}

// Answers the invite button (LobbyUIEvents.OnGameCenterPlay): leaves any room, builds a link whose
// room is a fresh random token (remembered as this device's own, so the device ignores its own link
// when it comes back), creates that room through the mode selection and hands the link to the
// share dialog. The link keeps the phones' form: the site root, the room id and the version
// marker, wrapped by the dynamic-link service into its long link. PrepareId turns any of the known
// link forms back into the room id.
class GameCenterMatchMaker : public engine::Component {
 public:
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  LobbyUIEvents* lobbyUIEvents = nullptr;
  NetworkSelectionUI* NetworkSelectionUi = nullptr;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  platform::IDynamicLinks* dynamicLinks = nullptr;
  platform::IShareDialog* shareDialog = nullptr;
  platform::IDevice* device = nullptr;

  void OnInvite();
  // The long link of a new invitation (its room id is remembered as this device's own).
  static std::string GetLink(platform::IDynamicLinks* links);
  static std::string PrepareId(const std::string& url);
  void ShareText(const std::string& txt);
  void StartFromAds(const std::function<void()>& loadLoagic) {
    if (loadLoagic) loadLoagic();
  }
  // The id of a link that started the app on a phone: none on this build.
  static std::string GetIDForMatch() { return {}; }
  // Room ids of the invitations this device made during this run.
  static bool IsOwnId(const std::string& id) { return ownIds_.contains(id); }

  std::string TypeName() const override { return "GameCenterMatchMaker"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  static inline std::set<std::string> ownIds_;
};
