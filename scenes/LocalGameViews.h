// The local game browser and the local-network pairing in the scenes.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class LobbyUIManager;

namespace scenes {

// Fills the network menu's local-network panel with the game browser: its title, this device's
// host name, the list of games found (one button each, from the "LocalGameButton" template), the
// pulsing refresh button, the drop-down of servers, and the host and back buttons. The panel
// holds the local-network filter and the drop-down list beside it.
void BuildLocalGameBrowser(engine::GameObject& panel, LobbyUIManager& ui);

// Puts the LAN pairing and the Wi-Fi pairing with its network lobby on the lobby object.
void AddLocalPairing(engine::GameObject& lobby);

}  // namespace scenes
