// Receives the links that open the game, checks them and starts the join of their room.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class GameSettingsSystem;
class LobbySystemNotofier;
namespace platform {
class IDynamicLinks;
}

// One object for the whole run, made by the start-up scene once the main menu is up. It listens to
// the dynamic-link service (subscribing kSubscribeDelay seconds after it is enabled, again every
// kSubscribeDelay seconds while no service is there). A received link is ignored when it is this
// device's own invitation, during a battle or the menu's reload, without the version marker or
// when it was used before in this run; its room id must be an id (length and characters) before it
// names a room, else it is logged and dropped. An accepted link cancels whatever network action
// runs, asks the network facade to join its room after the next scene load and reloads the menu
// through "GoToNetworkScene".
class SteamInvitationHandler : public engine::Component {
 public:
  static constexpr float kSubscribeDelay = 3.f;  // seconds
  static constexpr const char* kPrefab = "Prefabs/InvitationHandler";

  GameSettingsSystem* m_gameSettings = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  platform::IDynamicLinks* dynamicLinks = nullptr;

  void OnDynamicLinkMobile(const std::string& address);
  void UpdateFromId(const std::string& link);
  static bool IsValidVersion(const std::string& id);
  void StartUpLinkOnIos(const std::string&) {}
  static const std::vector<std::string>& previousLinks() { return previousLinks_; }

  std::string TypeName() const override { return "SteamInvitationHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine Subscribe();
  engine::Subscription linkSubscription_;
  static inline std::vector<std::string> previousLinks_;
};
