// The numbered pin rooms over the connection in use, with the waiting player.
#pragma once

#include <string>

#include "multiplayer/relay/NumberedPinRooms.h"

class LobbySystemNotofier;
class PhotonLobbyPlayer;

// Takes the relay's callbacks only while it is the manager in use (`_active`, set by a request,
// cleared by Disable and by the first outcome): the outcome of a request is answered once, then
// the callback is forgotten. A request leaves any room and the lobby without disconnecting, and
// one frame later publishes the player's "Name" and "Skin" and starts the waiting player. Losing
// the relay during a battle pauses it and raises the lobby error with the cause's name.
class PunPinCode : public NumberedPinRooms {
 public:
  PhotonLobbyPlayer* PhotonLobbyPlayer_ = nullptr;
  LobbySystemNotofier* LobbySystem = nullptr;

  void CreatePin(const std::string& userName, int skinId, PinCallback callBack);
  void ConnectPin(const std::string& userName, int skinId, int pin, PinCallback callBack);
  void Disable() { _active = false; }
  bool active() const { return _active; }

  std::string TypeName() const override { return "PunPinCode"; }

 protected:
  bool Taking() const override { return _active; }
  void Answer(bool success) override;
  void Disconnected(platform::RelayDisconnectCause cause) override;

 private:
  void Request(bool create, int pin, const std::string& userName, int skinId, PinCallback callBack);
  engine::Routine NextFrame(std::string userName, int skinId);
  bool _active = false;
};
