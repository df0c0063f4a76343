// The network lobby in the scenes: the run-long lobby object and the main menu's network menu.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// The names of the lobby's two Bluetooth peers (this device's and the opponent's).
inline constexpr const char* kLocalBluetoothPeer = "LocalBluetoothPlayer";
inline constexpr const char* kEnemyBluetoothPeer = "EnemyBluetoothPlayer";

// Makes (once per run) the object "Lobby", tagged "LobbyManager" and kept across scenes: the lobby
// manager and, on a canvas over every scene's own, the wait screen with its wait popup (phase
// text, the two names, the opponent's avatar, the timer, a cancel button) and its error popup
// (message, play again, close). Later calls change nothing.
void EnsureLobby(engine::Runtime& runtime);

// The main menu's network menu on a canvas of its own under the main menu's: a panel with the play buttons of the network modes
// (shown on the mobile layout) and a back button, served by the network menu manager; the panel
// is the wait screen's start panel while the menu exists. It starts hidden: the main menu's
// network button opens it.
void BuildNetworkMenu(engine::Runtime& runtime);

}  // namespace scenes
