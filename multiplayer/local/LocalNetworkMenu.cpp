// The local game browser.
#include "multiplayer/local/LocalNetworkMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/local/LocalDiscovery.h"
#include "platform/device/IDevice.h"
#include "shell/GameSettingsSystem.h"

namespace {

// Keeps the list of nearby games together with the buttons that show them. Announcements come from
// the local-network event or from the Bluetooth discovery and meet in OnReceivedBroadcast, which
// adds or refreshes an entry; a periodic sweep in Update removes the ones gone quiet. Opening the
// panel leads through a delayed Ready to the subscription, and closing it undoes both, with
// `_readyForAction` as the gate in between.
void RemoveAll(std::string& text, const std::string& part) {
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

// The button of a game is its text's parent.
engine::GameObject* ButtonOf(engine::Text& text) {
  engine::Transform* parent = text.transform().parent();
  // A text without a parent stands for itself, so the caller gets an object to destroy in either
  // case.
  return parent ? &parent->gameObject() : &text.gameObject();
}

}  // namespace

void LocalNetworkMenu::Inject(engine::Injector& injector) {
  // A device that was set beforehand is kept.
  if (!device) device = injector.TryResolve<platform::IDevice>();
}

bool LocalNetworkMenu::BlueTooth() const { return GameSettingsSystem_ && GameSettingsSystem_->IsBlueTooth; }

com::Network::Bluetooth::BlueToothDiscovery* LocalNetworkMenu::Bluetooth() const {
  // Looked up anew on each call and null without a lobby manager, so callers test the result.
  return lobbyManager ? lobbyManager->blueToothDiscovery : nullptr;
}

void LocalNetworkMenu::Start() {
  if (LocalName) LocalName->text = GetDeviceName();
}

void LocalNetworkMenu::OnEnable() {
  runtime().log().Log("LocalNetworkMenu enabled");
  ClearAllServers();
  _readyForAction = false;
  _clearTime = 0;
  // Leaves a single Ready pending, counted from the latest opening.
  CancelInvoke("Ready");
  Invoke("Ready", kReadyDelay, [this] { Ready(); });
}

void LocalNetworkMenu::Unsubscribe() {
  localSubscription_ = {};
  if (bluetoothSubscriber_ >= 0) {
    // Without a reachable discovery there is nothing to remove from, but the handle is forgotten
    // all the same, so the next scan subscribes again.
    if (auto* bluetooth = Bluetooth()) bluetooth->RemoveSubscriber(bluetoothSubscriber_);
    bluetoothSubscriber_ = -1;
  }
  // Only listening is stopped here. An announcement started by OnServerStart goes on when the
  // panel closes.
  if (DiscoveryServise && DiscoveryServise->isClient()) DiscoveryServise->StopBroadcast();
}

void LocalNetworkMenu::OnDisable() {
  CancelInvoke("Ready");
  _readyForAction = false;
  Unsubscribe();
  ClearAllServers();
}

void LocalNetworkMenu::Ready() {
  // Starting from a clean state means a repeated call does not leave two subscriptions.
  Unsubscribe();
  ClearAllServers();
  runtime().log().Log("Ready to scan");
  _readyForAction = true;
  if (BlueTooth()) {
    StartBluetoothScan();
    return;
  }
  if (!DiscoveryServise) return;
  localSubscription_ = DiscoveryServise->m_OnReceiveAction.Subscribe(
      [this](const std::string& from, const std::string& name) { OnReceivedBroadcast(from, name); });
  DiscoveryServise->Listen();
}

void LocalNetworkMenu::Update() {
  _clearTime += static_cast<float>(runtime().time().deltaTime);
  if (_clearTime <= kRefreshEvery) return;
  _clearTime = 0;
  if (BlueTooth()) {
    // The scan is stopped and begun again on each sweep. The subscriber handle survives this, so
    // StartBluetoothScan does not add a second one.
    if (auto* bluetooth = Bluetooth()) bluetooth->ForceStopScan();
    ClearUnusedButtons();
    StartBluetoothScan();
  } else {
    ClearUnusedButtons();
  }
}

void LocalNetworkMenu::ClearUnusedButtons() {
  const engine::DateTime now = runtime().deviceClock().Now();
  for (const ButtonData& game : _buttonsDictionary)
    runtime().log().Log(game.Name + ": " + std::to_string(std::lround((now - game.ReceivedTime).TotalSeconds())) +
                        " s");
  // With sweeps at 2, 4 and 6 s, a game last heard at 1 s is 3 s old at the second sweep and goes;
  // one last heard at 1.9 s is only 2.1 s old then and stays until the third.
  std::erase_if(_buttonsDictionary, [&](const ButtonData& game) {
    if ((now - game.ReceivedTime).TotalSeconds() <= kExpireAfter) return false;
    // The text handle is empty for a game that got no button; then only the entry goes.
    if (engine::Text* text = game.Text.get()) runtime().Destroy(ButtonOf(*text));
    return true;
  });
}

void LocalNetworkMenu::OnReceivedBroadcast(const std::string& fromAddress, const std::string& name) {
  // Texts that arrive before Ready or after hosting began are ignored, as are names without the
  // version marker.
  if (!_readyForAction || name.find(LobbyManager::NetworkVersion) == std::string::npos) return;
  std::string gameName = name;
  // The entry is keyed and shown without the marker, so the same cleaned name has to be used in
  // every later comparison with the list.
  RemoveAll(gameName, LobbyManager::NetworkVersion);
  auto it = std::find_if(_buttonsDictionary.begin(), _buttonsDictionary.end(),
                         [&](const ButtonData& game) { return game.Name == gameName; });
  if (it == _buttonsDictionary.end()) {
    // The entry is stored even when no button can be made, so GetAmountOfButtons counts games
    // heard rather than buttons on screen.
    ButtonData game{gameName, fromAddress, {}, {}};
    if (ButtonsPanel && !buttonPrefab.empty()) {
      if (engine::GameObject* button = runtime().Instantiate(buttonPrefab, ButtonsPanel)) {
        button->SetActive(true);
        button->transform().SetLocalScale({1, 1, 1});
        if (engine::Text* text = button->GetComponentInChildren<engine::Text>(true)) {
          text->text = gameName;
          game.Text = engine::Handle<engine::Text>(text);
        }
        if (engine::Button* press = button->GetComponent<engine::Button>()) {
          // The click comes later, when the menu may be gone, so the handler holds handles and
          // tests the menu's before use.
          engine::Handle<LocalNetworkMenu> self(this);
          engine::Handle<engine::GameObject> pressed(button);
          press->onClick.Add([self, pressed] {
            if (self) self->OnJoinStart(pressed.get());
          });
        }
      }
    }
    _buttonsDictionary.push_back(std::move(game));
    it = std::prev(_buttonsDictionary.end());
  }
  // Reached for new and known games alike; this time is what the sweep measures age from. The
  // address of a known game is left as it was.
  it->ReceivedTime = runtime().deviceClock().Now();
}

void LocalNetworkMenu::OnServerStart() {
  std::string name = LocalName ? LocalName->text : std::string();
  if (name.empty()) {
    name = GetDeviceName();
    if (LocalName) LocalName->text = name;
  }
  std::string clean = name;
  // The receiver cuts the name at the next "/", so "Bob/PC" would arrive as "Bob"; without the
  // slash it arrives whole as "BobPC".
  RemoveAll(clean, "/");
  if (BlueTooth()) {
    if (DiscoveryServise) DiscoveryServise->SetGameName(clean + "/");
    if (lobbyManager) lobbyManager->StartHostBluetoothGame(name + LobbyManager::NetworkVersion);
    return;
  }
  // The browser keeps only names that carry the version marker, so the local network announces
  // the name in the same form as a Bluetooth host.
  if (!DiscoveryServise) return;
  DiscoveryServise->SetGameName(clean + LobbyManager::NetworkVersion + "/");
  // Hosting ends browsing: the subscription and the gate are closed before Announce switches the
  // discovery over from listening.
  localSubscription_ = {};
  _readyForAction = false;
  DiscoveryServise->Announce();
  runtime().log().Log("Hosting on the local network as " + clean);
}

void LocalNetworkMenu::OnJoinStart(engine::GameObject* button) {
  std::string address = "127.0.0.1";
  if (button) {
    if (const engine::Text* text = button->GetComponentInChildren<engine::Text>(true)) {
      // The button carries no address of its own, so its label is matched against the entry names,
      // which are unique in the list. A null button leaves the loopback address in place.
      for (const ButtonData& game : _buttonsDictionary)
        if (game.Name == text->text) address = game.Address;
    }
  }
  if (!lobbyManager) return;
  if (BlueTooth())
    lobbyManager->JointClientBluethooth(address);
  else
    lobbyManager->JoinLocalGameClick(address);
}

void LocalNetworkMenu::Refresh() {
  if (!BlueTooth()) return;
  if (auto* bluetooth = Bluetooth()) {
    bluetooth->Disconnect();
    bluetooth->ClearSubscribers();
    // ClearSubscribers has dropped this menu's subscription too, so the old handle is worthless.
    // At -1 the next StartBluetoothScan, at the latest from Update's sweep, registers afresh.
    bluetoothSubscriber_ = -1;
  }
  if (lobbyManager) lobbyManager->RefreshBluetooth();
}

void LocalNetworkMenu::Cancel() {
  if (lobbyManager) lobbyManager->CancelLocalNetwork();
  ClearAllServers();
}

void LocalNetworkMenu::StartBluetoothScan() {
  auto* bluetooth = Bluetooth();
  if (!bluetooth) return;
  // Update calls this on each sweep in Bluetooth mode, so the subscriber is added only when there
  // is none.
  if (bluetoothSubscriber_ < 0) {
    engine::Handle<LocalNetworkMenu> self(this);
    bluetoothSubscriber_ = bluetooth->AddSubscriber([self](const std::string& from, const std::string& name) {
      if (self) self->OnReceivedBroadcast(from, name);
    });
  }
  bluetooth->StartScan(bluetoothSubscriber_);
}

void LocalNetworkMenu::StopBlueToothScan() {
  // The subscriber handle is kept, and a later StartBluetoothScan reuses it.
  if (auto* bluetooth = Bluetooth()) bluetooth->StopScan();
  ClearAllServers();
}

void LocalNetworkMenu::ClearAllServers() {
  // The buttons go first, because the entries hold the only link from this menu to them.
  for (const ButtonData& game : _buttonsDictionary)
    if (engine::Text* text = game.Text.get()) runtime().Destroy(ButtonOf(*text));
  _buttonsDictionary.clear();
}

std::string LocalNetworkMenu::GetDeviceName() const { return device ? device->ModelName() : std::string("Linux"); }
