// The local-network filter of the game browser.
#include "multiplayer/local/LocalDiscovery.h"

#include "engine/core/GameObject.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/local/LocalServerList.h"

// Builds the announced text from a key and a game name, and takes the name out of received texts
// for the subscribers. The key is the broadcast text as it stood at Awake, so Awake has to run
// before SetGameName, which starts from the key each time and so never piles up names.
void LocalDiscovery::Awake() {
  broadcastInterval = kInterval;
  KeyString = broadcastData;
}

void LocalDiscovery::SetGameName(const std::string& name) {
  _gameName = name;
  broadcastData = KeyString + "/" + name;
}

LobbyManager* LocalDiscovery::ListLobbyManager() const {
  const LocalServerList* list = gameObject().GetComponent<LocalServerList>();
  return list ? list->lobbyManager() : nullptr;
}

void LocalDiscovery::OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
  if (data.find(KeyString) == std::string::npos || data.find(LobbyManager::NetworkName) == std::string::npos ||
      !m_OnReceiveAction.HasSubscribers())
    return;
  if (data.find(LobbyManager::NetworkVersion) == std::string::npos) {
    if (LobbyManager* lobby = ListLobbyManager()) lobby->NotSameVersion();
    return;
  }
  // In "key/Room/" the slashes are at 3 and 8, so 4 characters from 4 give "Room". Without a
  // second slash the rest is taken; without any the name is empty.
  const std::size_t first = data.find('/');
  std::string name;
  if (first != std::string::npos) {
    const std::size_t second = data.find('/', first + 1);
    name = data.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  }
  m_OnReceiveAction.Raise(fromAddress, name);
}

void LocalDiscovery::Listen() {
  // A listener already running is left undisturbed.
  if (running() && isClient()) return;
  StopBroadcast();
  StartAsClient();
}

void LocalDiscovery::Announce() {
  StopBroadcast();
  StartAsServer();
}
