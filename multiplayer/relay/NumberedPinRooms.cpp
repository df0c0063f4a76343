// The numbered pin rooms' shared relay handling.
#include "multiplayer/relay/NumberedPinRooms.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "multiplayer/relay/PinRoomNumbers.h"

// Makes the client at most once and registers for its callbacks in the same step. Without a
// clientSource, or when the source returns null, the result is null and a later call tries again.
// Update and OnRoomNamesUpdate use client_ directly, so nothing moves until this has succeeded.
platform::IRelayClient* NumberedPinRooms::EnsureClient() {
  if (client_ || !clientSource) return client_;
  client_ = clientSource();
  if (client_) client_->AddCallbackTarget(this);
  return client_;
}

void NumberedPinRooms::LeaveWhereIn() {
  platform::IRelayClient* c = EnsureClient();
  if (!c) return;
  if (c->InRoom()) c->LeaveRoom();
  if (c->InLobby()) c->LeaveLobby();
}

// A creator's _roomId is left as it was, since OnRoomNamesUpdate passes it to SmallestFree and
// stores the result. Update stays idle after this until _isInProgress is set, which is not done
// here.
void NumberedPinRooms::Begin(bool create, int room, PinCallback callBack) {
  _callBack = std::move(callBack);
  _isServer = create;
  if (!create) _roomId = room;
}

void NumberedPinRooms::Update() {
  platform::IRelayClient* c = client_;
  if (!_isInProgress || !c || !Taking()) return;
  if (!c->IsConnected())
    c->Connect(kGameVersion);
  else if (c->state() == platform::RelayClientState::ConnectedToMaster)
    c->JoinLobby();
}

void NumberedPinRooms::OnJoinedLobby() {
  if (!Taking()) return;
  _isAvailable = true;
  runtime().log().Log("OnJoinedLobby");
}

void NumberedPinRooms::OnRoomNamesUpdate(const std::vector<std::string>& names) {
  platform::IRelayClient* c = client_;
  if (!Taking() || !_isInProgress || !c) return;
  // Cleared before the room call, so a later list of names cannot create or join a second time.
  _isInProgress = false;
  if (_isServer) {
    _roomId = PinRoomNumbers::SmallestFree(names, _roomId);
    c->CreateRoom(std::to_string(_roomId), kMaxPlayers);
  } else {
    // Creator and joiner must write the number alike: 7 becomes "7", without leading zeros.
    c->JoinRoom(std::to_string(_roomId));
  }
}

// The callback stays stored afterwards, so a further outcome calls it again.
void NumberedPinRooms::Answer(bool success) {
  if (_callBack) _callBack(success, _roomId);
}

void NumberedPinRooms::OnCreatedRoom() {
  if (!Taking()) return;
  runtime().log().Log("OnCreatedRoom");
  Answer(true);
}

void NumberedPinRooms::OnJoinedRoom() {
  if (!Taking()) return;
  runtime().log().Log("OnJoinedRoom: " + std::to_string(_roomId));
  Answer(true);
}

void NumberedPinRooms::OnCreateRoomFailed(int code, const std::string& message) {
  if (!Taking()) return;
  runtime().log().Log("OnCreateRoomFailed: " + std::to_string(code) + " " + message);
  Answer(false);
}

void NumberedPinRooms::OnJoinRoomFailed(int code, const std::string& message) {
  if (!Taking()) return;
  runtime().log().Log("OnJoinRoomFailed: " + std::to_string(code) + " " + message);
  Answer(false);
}

void NumberedPinRooms::OnDisconnected(platform::RelayDisconnectCause cause) {
  if (!Taking()) return;
  runtime().log().Log(std::string("OnDisconnected: ") + std::string(relay::ToString(cause)));
  Disconnected(cause);
}

void NumberedPinRooms::OnDestroy() {
  // Deregistering keeps the client from calling an object that no longer exists.
  if (client_) client_->RemoveCallbackTarget(this);
  client_ = nullptr;
}
