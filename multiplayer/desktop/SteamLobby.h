// The desktop build's lobby: empty lobby buttons, an invite button of flags, and the pick-up of a pending invitation after each scene load.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/scene/SceneManager.h"

class GameSettingsSystem;
class LobbySystemNotofier;
class LobbyUIEvents;

// Lives with the run-long lobby, so it sees every scene load: unless a rematch is pending, a load
// after which the active scene is not the battle takes a waiting invitation argument, clears it,
// and starts its join (the join command to the network facade and the join wait). The desktop
// store's lobby itself (listing, creating, joining, inviting friends) has no service here: its
// buttons do nothing and the invite button only keeps the flags.
class SteamLobby : public engine::Component {
 public:
  static constexpr float kInviteDelay = 0.5f;   // seconds
  static constexpr float kReLoginDelay = 1.0f;  // seconds

  LobbyUIEvents* lobbyUIEvents = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;
  GameSettingsSystem* m_gameSettings = nullptr;
  bool inLobby = false;
  bool inviteFriendAfterLogin = false;
  bool _InviteInProgress = false;
  static inline bool _inviteSend = false;

  void SceneManagerOnSceneLoaded(const std::string& scene, engine::LoadSceneMode mode);
  void JoinLobby();
  void JoinAppleLink(const std::string& input);
  void OnInviteClick();
  void DelayInviteClick();
  void ReLogin();
  void OnExitClick() {}
  void OnListClick() {}
  void OnCreateClick() {}
  void OnJoinClick() {}
  void OnMembersClick() {}
  void OnUnetReady(bool) {}

  std::string TypeName() const override { return "SteamLobby"; }

 protected:
  void Awake() override;
  void OnEnable() override { _inviteSend = false; }
  void Start() override;
  void OnDestroy() override;
};
