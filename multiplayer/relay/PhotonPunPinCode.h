// The numbered pin rooms that start each request from a fresh connection.
#pragma once

#include "multiplayer/relay/NumberedPinRooms.h"

// Leaves any room and the lobby and disconnects before each request, then (once the client is
// disconnected) connects anew and creates or joins the numbered room. Every outcome reaches the
// callback.
class PhotonPunPinCode : public NumberedPinRooms {
 public:
  void CreatePin(PinCallback callBack);
  void ConnectPin(int pin, PinCallback callBack);

  std::string TypeName() const override { return "PhotonPunPinCode"; }

 private:
  void Request(bool create, int pin, PinCallback callBack);
  engine::Routine WaitForDisconnect();
};
