// The network facade: the one entry through which the game reaches the relay rooms.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "multiplayer/desktop/PhotonWifi.h"

class GameSettingsSystem;
class LobbySystemNotofier;
class PhotonCustomNetworkPlayer;
class PhotonLobbyManger;
namespace UserStats::Common {
class UserStatsHandler;
}

// Lives the whole run (Instance is set from its creation until it goes). Creates and joins relay
// rooms through the room manager, answers whether an opponent is in the room and whether this
// device created it (the battle's first mover), disconnects, and carries the join of a received
// invitation across the next scene change: a pending join starts on the first scene load that is
// neither the first scene nor the battle, and the battle's load drops it. Every room request and
// Disconnect clear the battle's rematch host swap, so a new room starts without one.
class UniversalNetworkAPI : public engine::Component {
 public:
  using RoomCallback = std::function<void(bool success, int code)>;
  static constexpr float kJoinWaitDelay = 0.25f;  // seconds from a pending join to its wait screen
  static constexpr int kRoomDoesNotExist = 32758;

  static inline UniversalNetworkAPI* Instance = nullptr;

  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  PhotonLobbyManger* photonLobbyManger = nullptr;
  GameSettingsSystem* _gameSettings = nullptr;
  LobbySystemNotofier* _lobbySystem = nullptr;

  void CreateInvitation(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack);
  void ConnectInvitation(const std::string& id, const std::string& userName, int skinId, RoomCallback callBack);
  // A six-digit room number, reported to the callback with the outcome.
  void CreatePinCode(const std::string& userName, int skinId, RoomCallback callBack);
  void ConnectViaCode(int idRoom, const std::string& userName, int skinId, RoomCallback callBack);
  // The Wi-Fi quick connect: recorded, never answered (this build has no transport for it).
  void ConnectWifi(const std::string& userName, int skinId, std::function<void(bool isServer)> callBack);
  const PhotonWifi& wifi() const { return _wifi; }

  // The seams the battle reaches (a test may stand in for the relay).
  // The relay room holds at least one other player.
  virtual bool IsConnectedAtLeastOnPlayer() const;
  // Leaves the room and the lobby; harmless when nothing is connected.
  virtual void Disconnect();
  // This device asked to create the room it is in (kept after Disconnect).
  virtual bool isServer() const { return _isServer; }
  bool IsServer() const { return isServer(); }

  // This device's relay player object, handed to the battle's network manager.
  PhotonCustomNetworkPlayer* RelayPlayer() const;
  bool pendingJoin() const { return _isNeedToJoinInvitation; }

  std::string TypeName() const override { return "UniversalNetworkAPI"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnJoinMatchCmd(const std::string& id);
  void OnSceneLoaded(const std::string& name);
  engine::Routine JoinMatchWaitDelay();

  PhotonWifi _wifi;
  bool _isServer = false;
  bool _isNeedToJoinInvitation = false;
  std::string _id;
  bool subscribed_ = false;
};
