// The legacy lobby player.
#include "multiplayer/legacy/LobbyPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"

// Keeps a side's name and skin and reports them to the lobby hub. Awake starts a timed routine
// that fills the values from the profile, while Update reports the first known name and changes of
// the opponent's skin. The Cmd methods store or request a value and call the matching Rpc method
// directly on the same object. isLocalPlayer decides whether a name goes to the hub as the
// player's or the enemy's, and whether a skin is reported at all.
void LobbyPlayer::Awake() { StartCoroutine(StartRoutine(), "StartRoutine"); }

engine::Routine LobbyPlayer::StartRoutine() {
  // With the default of 0 the loop does not run, so the wait has to be set before the routine
  // starts. A wait of 1 s at 0.25 s per frame gives four passes.
  while (m_WaitToReady > 0) {
    if (playerName.empty()) {
      if (isLocalPlayer) {
        _userStats = UserStats::Common::UserStatInstaller::HandlerStat;
        if (_userStats) {
          // An empty profile name leaves playerName empty, so the next pass tries again.
          playerName = _userStats->UserData().UserName;
          CmdNameChanged(playerName);
          // The hub is told directly here because RpcSyncName, called through CmdNameChanged,
          // returns at once on the local object.
          if (_lobbySystemNotofier) _lobbySystemNotofier->PlayerNameSet(playerName);
        }
      } else {
        RpcUpdateName();
      }
    }
    if (!_userStats) _userStats = UserStats::Common::UserStatInstaller::HandlerStat;
    if (isLocalPlayer) {
      if (_userStats) {
        playerSkin = _userStats->UserData().SkinID;
        RpcSynkSkin(playerSkin);
      }
    } else if (!_SkinSet) {
      RpcUpdateSkin();
    }
    co_await engine::Wait::Frame();
    m_WaitToReady -= static_cast<float>(runtime().time().deltaTime);
  }
  runtime().log().Log("LobbyPlayer ready: " + playerName);
  if (isLocalPlayer && !readyToBegin) runtime().log().Log("LobbyPlayer not ready to begin");
}

void LobbyPlayer::Update() {
  // Both fields start at -1, so nothing is reported until a skin is set. OnMySkin and RpcSynkSkin
  // tell the hub at once without touching lastSkin, so Update can report the same new skin a
  // second time.
  if (playerSkin != lastSkin) {
    lastSkin = playerSkin;
    if (!isLocalPlayer && _lobbySystemNotofier) _lobbySystemNotofier->EnemySkinSet(playerSkin);
  }
  // Fires once per object; later names reach the hub through OnMyName, OnClientReady or the name
  // commands.
  if (nameIsNull && !playerName.empty()) {
    nameIsNull = false;
    RaiseName(playerName);
  }
}

void LobbyPlayer::RaiseName(const std::string& name) {
  if (!_lobbySystemNotofier) return;
  if (isLocalPlayer)
    _lobbySystemNotofier->PlayerNameSet(name);
  else
    _lobbySystemNotofier->EnemyNameSet(name);
}

void LobbyPlayer::OnMyName(const std::string& newName) {
  playerName = newName;
  RaiseName(newName);
}

void LobbyPlayer::OnClientReady(bool) { RaiseName(playerName); }

// On the opponent's object the receiver also informs the hub; on the local one only playerName
// changes.
void LobbyPlayer::CmdNameChanged(const std::string& name) {
  runtime().log().Log("Name");
  playerName = name;
  RpcSyncName(name);
}

void LobbyPlayer::RpcSyncName(const std::string& name) {
  if (isLocalPlayer) return;
  playerName = name;
  if (_lobbySystemNotofier) _lobbySystemNotofier->EnemyNameSet(name);
}

void LobbyPlayer::CmdUpdateName() { RpcUpdateName(); }

void LobbyPlayer::RpcUpdateName() {
  if (isClient || !_userStats) return;
  playerName = _userStats->UserData().UserName;
  RpcSyncName(playerName);
}

void LobbyPlayer::OnMySkin(int skin) {
  // Marks the skin as known for either side, whereas RpcSynkSkin does so on the opponent's object
  // only. The start routine stops asking for the opponent's skin once this is set.
  _SkinSet = true;
  playerSkin = skin;
  if (!isLocalPlayer && _lobbySystemNotofier) _lobbySystemNotofier->EnemySkinSet(skin);
}

void LobbyPlayer::CmdSetSkin(int skin) {
  playerSkin = skin;
  RpcSynkSkin(skin);
}

void LobbyPlayer::RpcSynkSkin(int skin) {
  if (isLocalPlayer) return;
  _SkinSet = true;
  playerSkin = skin;
  if (_lobbySystemNotofier) _lobbySystemNotofier->EnemySkinSet(skin);
}

void LobbyPlayer::CmdUpdateSkin() { RpcUpdateSkin(); }

void LobbyPlayer::RpcUpdateSkin() {
  if (!isLocalPlayer) return;
  if (!_userStats) {
    runtime().log().Warning("No data");
    return;
  }
  playerSkin = _userStats->UserData().SkinID;
  // The receiver returns at once on the local object, so the lasting effect here is playerSkin
  // refreshed from the profile.
  RpcSynkSkin(playerSkin);
}
