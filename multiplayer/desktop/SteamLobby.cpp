// The desktop lobby.
#include "multiplayer/desktop/SteamLobby.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/invite/InvitationLinks.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"

// Joins a match from a stored invitation and handles clicks on invite. Each scene load resets the
// invite flags and, unless another game with the same lobby is flagged, checks the settings for an
// invitation argument, which JoinAppleLink turns into a match id for the notifier. Invite clicks
// switch _inviteSend and may schedule ReLogin.
void SteamLobby::Awake() {
  // These names must match the strings given to Invoke and CancelInvoke below.
  DefineInvokable("OnInviteClick", [this] { OnInviteClick(); });
  DefineInvokable("ReLogin", [this] { ReLogin(); });
}

void SteamLobby::Start() {
  Listen(runtime().scenes().sceneLoaded,
         [this](const std::string& name, engine::LoadSceneMode mode) { SceneManagerOnSceneLoaded(name, mode); });
  if (m_lobbyNotifier) {
    Listen(m_lobbyNotifier->OnCancel, [this] { OnExitClick(); });
    Listen(m_lobbyNotifier->OnStartGame, [this] { OnExitClick(); });
  }
  if (lobbyUIEvents) Listen(lobbyUIEvents->OnSteamPlay, [this] { OnInviteClick(); });
}

void SteamLobby::OnDestroy() {
  runtime().log().Log("Destroy steam lobby");
  _inviteSend = false;
  inLobby = true;
}

void SteamLobby::SceneManagerOnSceneLoaded(const std::string&, engine::LoadSceneMode) {
  _inviteSend = false;
  _InviteInProgress = false;
  if (m_lobbyNotifier && m_lobbyNotifier->OneMoreGame) return;
  JoinLobby();
}

void SteamLobby::JoinLobby() {
  _inviteSend = false;
  // During a game the argument is left in place, so a later scene load can still act on it.
  if (!m_gameSettings || runtime().scenes().activeSceneName() == Common::SceneConstsName::Game) return;
  if (m_gameSettings->InvitationArg.empty()) return;
  // Copied first, because the stored argument is emptied before the join; that way the next scene
  // load does not join again.
  const std::string argument = m_gameSettings->InvitationArg;
  runtime().log().Log("Join Lobby" + argument);
  m_gameSettings->InvitationArg.clear();
  JoinAppleLink(argument);
}

void SteamLobby::JoinAppleLink(const std::string& input) {
  if (input.empty()) return;
  // The notifier gets the id with the version marker taken out.
  const std::string id = InvitationLinks::RemoveAll(input, InvitationLinks::kVersionMarker);
  if (m_gameSettings) {
    m_gameSettings->SetIsInvitation(true);
    m_gameSettings->InvitationArg.clear();
  }
  LobbyManager::NetworkMenuMode();
  if (m_lobbyNotifier) m_lobbyNotifier->LastGame = NET_GAME_TYPE::STEAM;
  runtime().log().Log("Joint: " + id);
  if (m_lobbyNotifier) m_lobbyNotifier->JoinMatchCmd(id);
  runtime().log().Log("JoinAppleLink");
  if (m_lobbyNotifier) m_lobbyNotifier->JoinMatchWait(true);
}

void SteamLobby::OnInviteClick() {
  _InviteInProgress = true;
  LobbyManager::NoCancelAction = true;
  if (m_gameSettings) m_gameSettings->SetIsInvitation(false);
  if (m_lobbyNotifier) m_lobbyNotifier->LastGame = NET_GAME_TYPE::STEAM;
  if (!inLobby) {
    // Outside the lobby the click is only remembered; no invite state changes yet.
    inviteFriendAfterLogin = true;
    return;
  }
  // Clicks alternate: the first sets the flag, the second clears it and schedules ReLogin.
  if (_inviteSend) {
    _inviteSend = false;
    // Drops a pending call first, so the delay starts anew and ReLogin does not run twice.
    CancelInvoke("ReLogin");
    Invoke("ReLogin", kReLoginDelay);
  } else {
    _inviteSend = true;
  }
}

void SteamLobby::DelayInviteClick() {
  // Repeated requests collapse into one invite, counted from the latest.
  CancelInvoke("OnInviteClick");
  Invoke("OnInviteClick", kInviteDelay);
}

void SteamLobby::ReLogin() {
  inviteFriendAfterLogin = true;
  _inviteSend = false;
}
