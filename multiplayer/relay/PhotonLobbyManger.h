// The relay room manager: one room request at a time, and what the room tells the game.
#pragma once

#include <functional>
#include <string>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "platform/relay/IRelayClient.h"

class LobbySystemNotofier;
class PhotonCustomNetworkPlayer;
class PhotonLobbyPlayer;

// Creates or joins a room of two by name (a pin or an invitation id) through the relay service:
// after a 1 s pause it publishes the player's "Name" and "Skin", starts the waiting player, connects
// with game version "1" if needed (a failed connection is tried again once a second), enters the
// default lobby and asks for the room. The requester's callback hears the outcome once: (true, 0),
// or (false, the relay's code; 32758 when no room has that name). A reported failure ends the
// request: it is not asked again behind the player's error popup. A new request cancels whatever the
// last one still had running. The opponent leaving, or this device losing the relay, pauses a
// running battle and raises the lobby error ("Left room", or the cause's name); an opponent that
// leaves a finished battle raises OnEndGamePlayerDisconnect instead. Lives the whole run, with
// this device's relay player object (Player) and the waiting player beside it.
class PhotonLobbyManger : public engine::Component, public platform::IRelayCallbacks {
 public:
  using RoomCallback = std::function<void(bool success, int code)>;

  static constexpr const char* kGameVersion = "1";
  static constexpr int kMaxPlayers = 2;
  static constexpr float kRequestDelay = 1;    // seconds from a request to asking the relay
  static constexpr double kReconnectPause = 1; // seconds between two connection attempts
  static constexpr int kOpponentLeftCode = 1;

  // The opponent left a finished battle. Never without a listener: the empty list does nothing.
  static inline SimpeEvent OnEndGamePlayerDisconnect;

  PhotonCustomNetworkPlayer* Player = nullptr;
  PhotonLobbyPlayer* lobbyPlayer = nullptr;
  LobbySystemNotofier* LobbySystem = nullptr;
  // The relay client, made on first use (null: no relay in this run; requests then fail).
  std::function<platform::IRelayClient*()> clientSource;

  void Create(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack);
  void Connect(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack);
  void CloseAllConnections();
  void Disable() { _active = false; }

  // The client, if one was made; never makes one.
  platform::IRelayClient* client() const { return client_; }
  bool IsConnectedAtLeastOnPlayer() const;
  bool active() const { return _active; }

  // IRelayCallbacks
  void OnJoinedLobby() override;
  void OnRoomListUpdate(int openRooms) override;
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnCreateRoomFailed(int code, const std::string& message) override;
  void OnJoinRoomFailed(int code, const std::string& message) override;
  void OnPlayerLeftRoom(const platform::RelayPlayer& player) override;
  void OnDisconnected(platform::RelayDisconnectCause cause) override;
  void OnCall(const platform::RelayPlayer& sender, const platform::RelayCall& call) override;

  std::string TypeName() const override { return "PhotonLobbyManger"; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Request(bool create, const std::string& id, const std::string& userName, int skinId, RoomCallback callBack);
  engine::Routine DelayedRequest(std::string userName, int skinId, RoomCallback callBack);
  platform::IRelayClient* EnsureClient();
  void RoomListStep();
  void Failed(int code, const std::string& message);
  void Report(bool success, int code);
  bool InBattleScene() const;

  platform::IRelayClient* client_ = nullptr;
  RoomCallback _callBack;
  std::string _roomId;
  bool _isServer = false;
  bool _active = false;
  bool _isInProgress = false;
  double lastConnectAttempt_ = -1e9;
  engine::RoutineHandle request_;
};
