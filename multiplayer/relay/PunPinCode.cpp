// The numbered pin rooms over the connection in use.
#include "multiplayer/relay/PunPinCode.h"

#include "common/BattleTypes.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/relay/PhotonLobbyPlayer.h"
#include "shell/flow/SceneConstsName.h"

// Carries a pin request to its answer. Request marks this manager active, leaves the current room,
// records the request and starts NextFrame, which publishes the player's properties before it sets
// _isInProgress. Answer clears the active flag and hands the result and _roomId to the callback.
void PunPinCode::CreatePin(const std::string& userName, int skinId, PinCallback callBack) {
  Request(true, 0, userName, skinId, std::move(callBack));
}

void PunPinCode::ConnectPin(const std::string& userName, int skinId, int pin, PinCallback callBack) {
  Request(false, pin, userName, skinId, std::move(callBack));
}

void PunPinCode::Request(bool create, int pin, const std::string& userName, int skinId, PinCallback callBack) {
  _active = true;
  LeaveWhereIn();
  Begin(create, pin, std::move(callBack));
  // Ends a NextFrame still pending from an earlier request, so its name and skin are not published
  // for this one.
  StopAllCoroutines();
  StartCoroutine(NextFrame(userName, skinId), "PinRequest");
}

engine::Routine PunPinCode::NextFrame(std::string userName, int skinId) {
  co_await engine::Wait::Frame();
  if (platform::IRelayClient* c = EnsureClient()) {
    c->SetLocalPlayerProperties({{PhotonLobbyPlayer::PhotonUserNameKey, userName},
                                 {PhotonLobbyPlayer::PhotonUserSkinKey, std::int32_t{skinId}}});
    if (PhotonLobbyPlayer_) PhotonLobbyPlayer_->client = c;
  }
  _isInProgress = true;
  if (PhotonLobbyPlayer_) PhotonLobbyPlayer_->StartCheck();
}

void PunPinCode::Answer(bool success) {
  _active = false;
  // The member is emptied before the call, so a callback that starts a new request does not get
  // its new callback wiped.
  PinCallback callBack = std::move(_callBack);
  _callBack = {};
  if (callBack) callBack(success, _roomId);
}

void PunPinCode::Disconnected(platform::RelayDisconnectCause cause) {
  if (runtime().scenes().activeSceneName() != Common::SceneConstsName::Game) return;
  GamePause::Pause = true;
  if (LobbySystem) LobbySystem->ErrorDisconnect(std::string(relay::ToString(cause)));
}
