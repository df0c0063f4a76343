// The numbered pin rooms over a fresh connection.
#include "multiplayer/relay/PhotonPunPinCode.h"

#include "engine/routines/Wait.h"

// Both entry points go through Request, which records the request with Begin but holds it back:
// WaitForDisconnect sets _isInProgress once the old connection is gone.
void PhotonPunPinCode::CreatePin(PinCallback callBack) { Request(true, 0, std::move(callBack)); }

void PhotonPunPinCode::ConnectPin(int pin, PinCallback callBack) { Request(false, pin, std::move(callBack)); }

void PhotonPunPinCode::Request(bool create, int pin, PinCallback callBack) {
  LeaveWhereIn();
  if (platform::IRelayClient* c = client(); c && c->IsConnected()) c->Disconnect();
  Begin(create, pin, std::move(callBack));
  StopAllCoroutines();
  StartCoroutine(WaitForDisconnect(), "WaitForDisconnect");
}

engine::Routine PhotonPunPinCode::WaitForDisconnect() {
  // A null client counts as disconnected, so a first request does not hang here.
  co_await engine::Wait::Until([this] { return !client() || !client()->IsConnected(); });
  _isInProgress = true;
}
