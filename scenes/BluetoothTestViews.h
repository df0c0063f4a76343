// The Bluetooth developer panels and the network menu's developer row that opens them.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace platform::ble {
class IBlePlugin;
}

namespace scenes {

// Under the lobby's canvas (so over every scene): the link test panel ("BluetoothLinkTest", its
// own link, the start and stop buttons, the network and client names, the status line and the
// cube to drag), which hides itself at the start and is shown by the lobby's StartNewBluetooth, and
// the scanner panel ("BluetoothScanner", hidden), each with a close button.
void BuildBluetoothTestPanels(engine::Runtime& runtime, engine::GameObject& lobbyCanvas, platform::ble::IBlePlugin* radio);

// A column of developer buttons beside the network menu's panel (shown with it): start the
// Bluetooth match as the searching side or as the advertising side, open the link test, open the
// scanner.
void BuildBluetoothDeveloperRow(engine::Runtime& runtime, engine::GameObject& networkMenu);

}  // namespace scenes
