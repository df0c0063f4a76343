// The Wi-Fi quick connect.
#include "multiplayer/desktop/PhotonWifi.h"

#include "multiplayer/LobbyManager.h"

// Each request replaces the one before, whose callback is dropped uncalled; the ticks end the
// broadcast name.
void PhotonWifi::InstantConnectWifi(std::function<void(bool)> callBack, engine::DateTime now) {
  _callBack = std::move(callBack);
  _startedTime = now;
  _broadcastName = std::string(LobbyManager::NetworkName) + LobbyManager::NetworkVersion + std::to_string(now.Ticks());
}
