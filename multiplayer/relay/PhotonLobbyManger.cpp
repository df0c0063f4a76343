// The relay room manager.
#include "multiplayer/relay/PhotonLobbyManger.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/relay/PhotonCustomNetworkPlayer.h"
#include "multiplayer/relay/PhotonLobbyPlayer.h"
#include "shell/flow/SceneConstsName.h"

// Create and Connect differ only in the flag that later chooses between CreateRoom and JoinRoom.
// The request itself runs in steps: the old one is ended, a delay passes, Update connects and
// enters the lobby, and RoomListStep asks for the room.
void PhotonLobbyManger::Create(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack) {
  Request(true, id, userName, skinId, std::move(callBack));
}

void PhotonLobbyManger::Connect(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack) {
  Request(false, id, userName, skinId, std::move(callBack));
}

void PhotonLobbyManger::Request(bool create, const std::string& id, const std::string& userName, int skinId,
                                RoomCallback callBack) {
  // What the last request still had running ends here.
  if (request_) StopCoroutine(request_);
  if (lobbyPlayer) lobbyPlayer->StopCheck();
  // The earlier requester's callback is dropped without being called, so it cannot take the new
  // request's outcome for its own.
  _callBack = {};
  if (platform::IRelayClient* c = client_) {
    if (c->InRoom())
      c->LeaveRoom();
    else if (c->InLobby())
      c->LeaveLobby();
  }
  _roomId = id;
  _isServer = create;
  _isInProgress = false;
  _active = true;
  request_ = StartCoroutine(DelayedRequest(userName, skinId, std::move(callBack)), "RoomRequest");
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle across the wait.
engine::Routine PhotonLobbyManger::DelayedRequest(std::string userName, int skinId, RoomCallback callBack) {
  co_await engine::Wait::Seconds(kRequestDelay);
  platform::IRelayClient* c = EnsureClient();
  if (!c) {
    runtime().log().Error("No relay to play through");
    // Without a client no relay callback will ever come, so the request is ended and answered
    // here, through the parameter, as _callBack is not set yet.
    _active = false;
    if (callBack) callBack(false, relay::RelayErrorCode::kInternalError);
    co_return;
  }
  c->SetLocalPlayerProperties({{PhotonLobbyPlayer::PhotonUserNameKey, userName},
                               {PhotonLobbyPlayer::PhotonUserSkinKey, std::int32_t{skinId}}});
  if (lobbyPlayer) lobbyPlayer->StartCheck();
  _callBack = std::move(callBack);
  _isInProgress = true;
  // A client that is already connected and ready goes straight to the room step. Otherwise Update
  // takes the request from here, frame by frame.
  if (c->IsConnectedAndReady()) RoomListStep();
}

// The first success also hands the client to the relay player and the lobby player, which cannot
// send or check anything before that. A source that returns null is asked again on the next call.
platform::IRelayClient* PhotonLobbyManger::EnsureClient() {
  if (client_ || !clientSource) return client_;
  client_ = clientSource();
  if (!client_) return nullptr;
  client_->AddCallbackTarget(this);
  if (Player) Player->client = client_;
  if (lobbyPlayer) lobbyPlayer->client = client_;
  return client_;
}

void PhotonLobbyManger::Update() {
  platform::IRelayClient* c = client_;
  if (!_active || !_isInProgress || !c) return;
  if (!c->IsConnected()) {
    const double now = runtime().monotonic().Seconds();
    // Update runs every frame, so attempts are kept at least kReconnectPause apart. The monotonic
    // clock keeps a change of the system time from stretching or skipping the pause.
    if (now - lastConnectAttempt_ < kReconnectPause) return;
    lastConnectAttempt_ = now;
    c->Connect(kGameVersion);
    return;
  }
  if (c->state() == platform::RelayClientState::ConnectedToMaster)
    c->JoinLobby();
  else if (c->InLobby())
    RoomListStep();
}

void PhotonLobbyManger::OnJoinedLobby() { RoomListStep(); }
void PhotonLobbyManger::OnRoomListUpdate(int) { RoomListStep(); }

void PhotonLobbyManger::RoomListStep() {
  platform::IRelayClient* c = client_;
  if (!_active || !c) return;
  // Ends Update's part: from here the answer comes through the room callbacks.
  _isInProgress = false;
  if (c->InRoom()) return;
  if (_isServer)
    c->CreateRoom(_roomId, kMaxPlayers);
  else
    c->JoinRoom(_roomId);
}

void PhotonLobbyManger::Report(bool success, int code) {
  // The callback is moved out and the member emptied before the call. Each request is thus
  // answered once at most, and a callback that starts a new request does not have its state wiped
  // afterwards.
  RoomCallback callBack = std::move(_callBack);
  _callBack = {};
  if (callBack) callBack(success, code);
}

void PhotonLobbyManger::OnCreatedRoom() {
  if (!_active) return;
  // A creator also joins its own room, so both callbacks can arrive. The first one clears _active
  // and the other then returns early.
  _active = false;
  runtime().log().Log("OnCreatedRoom: " + _roomId);
  Report(true, 0);
}

void PhotonLobbyManger::OnJoinedRoom() {
  if (!_active) return;
  _active = false;
  runtime().log().Log("OnJoinedRoom");
  Report(true, 0);
}

void PhotonLobbyManger::OnCreateRoomFailed(int code, const std::string& message) { Failed(code, message); }
void PhotonLobbyManger::OnJoinRoomFailed(int code, const std::string& message) { Failed(code, message); }

void PhotonLobbyManger::Failed(int code, const std::string& message) {
  runtime().log().Log("Room request failed: " + std::to_string(code) + " " + message);
  // Reported once and ended: the player sees the error and decides what comes next.
  _active = false;
  if (lobbyPlayer) lobbyPlayer->StopCheck();
  Report(false, code);
}

bool PhotonLobbyManger::InBattleScene() const {
  return runtime().scenes().activeSceneName() == Common::SceneConstsName::Game;
}

void PhotonLobbyManger::OnDisconnected(platform::RelayDisconnectCause cause) {
  runtime().log().Log("Launcher:Disconnected");
  // Outside the battle a disconnect is just logged. A request still in progress keeps its flags,
  // and Update connects again.
  if (!InBattleScene()) return;
  GamePause::Pause = true;
  if (LobbySystem) LobbySystem->ErrorDisconnect(std::string(relay::ToString(cause)));
}

void PhotonLobbyManger::OnPlayerLeftRoom(const platform::RelayPlayer&) {
  runtime().log().Log("Disconnect");
  if (InBattleScene()) {
    GamePause::Pause = true;
    // After the battle has finished, the opponent's leaving is an event for the end screen's
    // listeners, not an error.
    if (GamePause::Finished)
      OnEndGamePlayerDisconnect.Raise();
    else if (LobbySystem)
      LobbySystem->ErrorDisconnect("Left room");
  } else {
    // Must come before CloseAllConnections, which empties _callBack; the requester would otherwise
    // never hear that the opponent left.
    Report(false, kOpponentLeftCode);
    if (LobbySystem) LobbySystem->ErrorDisconnect("Left room");
  }
  CloseAllConnections();
}

void PhotonLobbyManger::OnCall(const platform::RelayPlayer&, const platform::RelayCall& call) {
  // Only calls addressed to this device's own view reach the relay player. Any other view, or a
  // missing player, costs a log line and nothing more.
  if (Player && call.view == Player->view)
    Player->Receive(call);
  else
    runtime().log().Warning("Dropped opponent call " + call.method + " for view " + std::to_string(call.view));
}

// Can be called in any state and more than once. It cancels a request still in its delay as well
// as one under way, and its requester is not told.
void PhotonLobbyManger::CloseAllConnections() {
  if (request_) StopCoroutine(request_);
  request_ = {};
  if (lobbyPlayer) lobbyPlayer->StopCheck();
  _active = false;
  _isInProgress = false;
  _callBack = {};
  if (platform::IRelayClient* c = client_) {
    if (c->InRoom())
      c->LeaveRoom();
    else if (c->InLobby())
      c->LeaveLobby();
  }
}

bool PhotonLobbyManger::IsConnectedAtLeastOnPlayer() const {
  // Being in the room alone is not enough: a creator still waiting for an opponent gets false.
  return client_ && client_->InRoom() && !client_->otherPlayers().empty();
}

void PhotonLobbyManger::OnDestroy() {
  if (client_) client_->RemoveCallbackTarget(this);
  client_ = nullptr;
}
