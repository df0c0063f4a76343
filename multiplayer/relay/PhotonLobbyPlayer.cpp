// The waiting player.
#include "multiplayer/relay/PhotonLobbyPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "platform/relay/IRelayClient.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

// Runs the wait between a room request and the battle as one coroutine. StartCheck gives the lobby
// hub the player's own name and starts Check, which polls the relay client, has ReadOpponent pass
// on the opponent's properties and loads the Game scene after a pause. The client is read afresh
// on every poll, so it may still be null when the wait starts.
void PhotonLobbyPlayer::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void PhotonLobbyPlayer::StartCheck() {
  // A second start replaces the running wait, so two coroutines never race to load the battle.
  StopCheck();
  if (_lobbySystemNotofier && _userStats) _lobbySystemNotofier->PlayerNameSet(_userStats->UserData().UserName);
  checking_ = true;
  check_ = StartCoroutine(Check(), "WaitForOpponent");
}

void PhotonLobbyPlayer::StopCheck() {
  if (check_) StopCoroutine(check_);
  check_ = {};
  checking_ = false;
}

engine::Routine PhotonLobbyPlayer::WaitRoutine(float time, std::function<void()> callBack) {
  co_await engine::Wait::Seconds(time);
  if (callBack) callBack();
}

engine::Routine PhotonLobbyPlayer::Check() {
  while (!client || !client->InRoom() || client->otherPlayers().empty()) co_await engine::Wait::Seconds(kCheckEvery);
  // Relies on the loop above: ReadOpponent uses client and the first of otherPlayers() unchecked.
  ReadOpponent();
  co_await engine::Wait::Seconds(kBeforeBattle);
  checking_ = false;
  // The opponent may have gone during the pause, so the connection is asked about again.
  if (!UniversalNetworkAPI::Instance || !UniversalNetworkAPI::Instance->IsConnectedAtLeastOnPlayer()) {
    runtime().log().Log("The opponent left before the battle");
    co_return;
  }
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::Game);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::Game);
}

void PhotonLobbyPlayer::ReadOpponent() {
  const platform::RelayProperties& properties = client->otherPlayers().front().properties;
  engine::Logger& log = runtime().log();
  if (auto it = properties.find(PhotonUserNameKey); it != properties.end()) {
    if (const auto* name = std::get_if<std::string>(&it->second)) {
      if (!name->empty() && _lobbySystemNotofier) _lobbySystemNotofier->EnemyNameSet(*name);
    } else {
      log.Warning("The opponent's \"Name\" is not a text");
    }
  }
  if (auto it = properties.find(PhotonUserSkinKey); it != properties.end()) {
    const auto* skin = std::get_if<std::int32_t>(&it->second);
    // Skin 0 passes; -1, or a value that is not an int32, is logged and the hub hears nothing.
    if (!skin || *skin < 0)
      log.Warning("The opponent's \"Skin\" is not a skin id");
    else if (_lobbySystemNotofier)
      _lobbySystemNotofier->EnemySkinSet(*skin);
  }
}
