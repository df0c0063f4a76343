// What the two numbered pin-room managers share: the relay's callbacks and the room number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/relay/IRelayClient.h"

// A room manager that names a pin room by the smallest free number from 1 to 998 in the relay's
// list of room names; the joiner enters that number. While a request is in progress it connects
// (game version "1") and enters the default lobby each frame as the client's state allows; the
// first list of room names then makes the creator create the room of the smallest free number,
// or the joiner join the room of its number. The outcome goes to the requester's callback as
// (success, room number). The relay client is made on first use through `clientSource`.
class NumberedPinRooms : public engine::Component, public platform::IRelayCallbacks {
 public:
  using PinCallback = std::function<void(bool success, int room)>;
  static constexpr const char* kGameVersion = "1";
  static constexpr int kMaxPlayers = 2;

  std::function<platform::IRelayClient*()> clientSource;

  bool IsAvailable() const { return _isAvailable; }
  bool inProgress() const { return _isInProgress; }
  int roomId() const { return _roomId; }
  platform::IRelayClient* client() const { return client_; }

  void OnJoinedLobby() override;
  void OnRoomNamesUpdate(const std::vector<std::string>& names) override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(int code, const std::string& message) override;
  void OnJoinRoomFailed(int code, const std::string& message) override;
  void OnDisconnected(platform::RelayDisconnectCause cause) override;

 protected:
  void Update() override;
  void OnDestroy() override;

  // Whether the relay's callbacks are this manager's to take now.
  virtual bool Taking() const { return true; }
  // The outcome of the request; the default calls the stored callback.
  virtual void Answer(bool success);
  virtual void Disconnected(platform::RelayDisconnectCause) {}
  // Leaves the room or else the lobby, when in one.
  void LeaveWhereIn();
  void Begin(bool create, int room, PinCallback callBack);
  platform::IRelayClient* EnsureClient();

  PinCallback _callBack;
  bool _isAvailable = false;
  bool _isInProgress = false;
  bool _isServer = false;
  int _roomId = 0;

 private:
  platform::IRelayClient* client_ = nullptr;
};
