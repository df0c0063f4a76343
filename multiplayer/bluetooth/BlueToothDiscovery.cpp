// Bluetooth discovery.
#include "multiplayer/bluetooth/BlueToothDiscovery.h"

#include "engine/core/Runtime.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"

namespace com::Network::Bluetooth {

using platform::ble::Bytes;

// Handles count up from 1 and are not reused, so a stale handle cannot remove a later subscriber.
int BlueToothDiscovery::AddSubscriber(Subscriber handler) {
  _callBacks.emplace_back(nextSubscriber_, std::move(handler));
  return nextSubscriber_++;
}

// An unknown or already removed handle changes nothing.
void BlueToothDiscovery::RemoveSubscriber(int handle) {
  for (auto it = _callBacks.begin(); it != _callBacks.end(); ++it)
    if (it->first == handle) {
      _callBacks.erase(it);
      return;
    }
}

// Clears the disconnect handlers on the device object of the previous Initialize, so a restart
// does not leave old ones behind.
void BlueToothDiscovery::UnscribeToAllDeviceCallBacks() {
  runtime().log().Log("UnscribeToAllDeviceCallBacks");
  if (_bluetoothDevice) _bluetoothDevice->DisconnectedPeripheralAction.clear();
}

// Resets the count, so a later scan or hosting attempt starts with its full number of retries.
void BlueToothDiscovery::Failed(const std::string& what) {
  runtime().log().Warning("Bluetooth: " + what + " failed " + std::to_string(kMaxRetries + 1) + " times; giving up");
  retries_ = 0;
  if (m_lobbyNotifier) m_lobbyNotifier->ConnectionLost();
}

// Stops the old scan, initialises the radio as a central and scans only once that succeeds. A
// failure comes back here through RetryScan, so each retry repeats the whole sequence. The
// subscriber number is only carried along: each report goes to all subscribers.
void BlueToothDiscovery::StartScan(int subscriber) {
  runtime().log().Log("start scan meth");
  if (!plugin) return;
  plugin->StopScan();
  UnscribeToAllDeviceCallBacks();
  engine::Handle<BlueToothDiscovery> self(this);
  // Both scan callbacks end here, the second after dropping its signal and data arguments, so a
  // device seen repeatedly is reported repeatedly and subscribers must cope with duplicates.
  auto tell = [self](const std::string& address, const std::string& name) {
    if (!self) return;
    // A copy: a subscriber may remove itself.
    const auto subscribers = self->_callBacks;
    for (const auto& [id, s] : subscribers)
      if (s) s(address, name);
  };
  _bluetoothDevice = plugin->Initialize(
      true, false,
      [self, subscriber, tell] {
        if (!self || !self->plugin) return;
        self->retries_ = 0;
        (void)subscriber;
        self->plugin->ScanForPeripheralsWithServices(
            {}, tell, [tell](const std::string& a, const std::string& n, int, const Bytes&) { tell(a, n); }, false, true,
            255);
      },
      [self, subscriber](const std::string& error) {
        if (!self) return;
        self->runtime().log().Log("Error: " + error);
        // The old value is compared, so the first five failures find 0 to 4 and retry, while the
        // sixth finds 5 and gives up. A successful initialisation sets the count back to 0.
        if (self->retries_++ >= kMaxRetries) return self->Failed("the scan");
        // The failed initialisation is closed before the next one is scheduled.
        self->plugin->FinishDeInitialize();
        self->Invoke("RetryScan", kRetryDelay, [self, subscriber] {
          if (self) self->StartScan(subscriber);
        });
      });
}

void BlueToothDiscovery::ForceStopScan() {
  if (plugin) plugin->StopScan();
}

void BlueToothDiscovery::Disconnect() {
  // Drops a scheduled RetryScan or RetryServer first; otherwise it would start the radio again
  // after this teardown.
  CancelInvoke();
  if (_player && engine::Handle<BlueToothPlayer>(_player)) _player->Disconnect();
  _isConnected = false;
  _address2.clear();
  if (!plugin) return;
  plugin->StopScan();
  plugin->StopAdvertising(nullptr);
  plugin->DisconnectAll();
  plugin->RemoveServices();
  plugin->RemoveCharacteristics();
}

// Sets the local peer up at once, then initialises the radio as a peripheral; the service is built
// and advertised only in the success callback. A failed start calls this method again with the
// same arguments.
void BlueToothDiscovery::StartServer(const std::string& userName, int skinId, const std::string& serverName,
                                     BlueToothPlayer* player, BlueToothPlayer* enemy) {
  runtime().log().Log("Enter in start server");
  if (!plugin || !player) return;
  plugin->StopScan();
  _player = player;
  _enemy = enemy;
  player->plugin = plugin;
  player->packetSender = nullptr;
  // A retry comes through here again with the same player, and the check keeps it from being set
  // up twice. The host has no remote address to give, hence the empty one.
  if (!player->IsSetUp()) player->SetUp(userName, skinId, "", true);
  UnscribeToAllDeviceCallBacks();
  runtime().log().Log("Is Deinit, StartServer");
  engine::Handle<BlueToothDiscovery> self(this);
  _bluetoothDevice = plugin->Initialize(
      false, true,
      [self, serverName] {
        if (!self || !self->plugin) return;
        self->retries_ = 0;
        platform::ble::IBlePlugin& p = *self->plugin;
        self->runtime().log().Log("StartServer -> DeInitialize Start Server");
        p.PeripheralName(serverName);
        // Services and characteristics left from an earlier hosting go first, so the table holds
        // one set. Advertising comes last, when there is something for a joiner to find.
        p.RemoveServices();
        p.RemoveCharacteristics();
        p.CreateCharacteristic(_readCharacteristicUUID, 18, 1, {}, 0, nullptr);
        // What the joining side writes arrives here; the other characteristic needs no handler, as
        // it only carries data outwards.
        p.CreateCharacteristic(_writeCharacteristicUUID, 8, 16, {}, 0, [self](const std::string& c, const Bytes& b) {
          if (self) self->UpdateByteRecieve(c, b);
        });
        p.CreateService(_serviceUUID, true, [self](const std::string&) {
          if (self) self->runtime().log().Log("Create service");
        });
        p.StartAdvertising([self] {
          if (self) self->runtime().log().Log("StartAdvertising");
        });
      },
      [self, userName, skinId, serverName, player, enemy](const std::string& error) {
        if (!self) return;
        self->runtime().log().Error("Initialize: " + error);
        if (self->retries_++ >= kMaxRetries) return self->Failed("hosting");
        self->plugin->FinishDeInitialize();
        self->Invoke("RetryServer", kRetryDelay, [self, userName, skinId, serverName, player, enemy] {
          if (self) self->StartServer(userName, skinId, serverName, player, enemy);
        });
      });
}

// Connects to the address and waits for the host's characteristics to be reported. The report of
// 2221 leads to the subscription, and the first notification callback for it sets up the local
// peer. There is no retry on this path.
void BlueToothDiscovery::JoinAsClient(const std::string& username, int skinId, const std::string& address,
                                      BlueToothPlayer* player, BlueToothPlayer* enemy) {
  if (!plugin || !player) return;
  _player = player;
  _enemy = enemy;
  player->plugin = plugin;
  player->packetSender = nullptr;
  // Both flags belong to one join; left over from an earlier one they would block the subscription
  // or the player's setup.
  _wasSetupClient = false;
  _isConnected = false;
  runtime().log().Log("StartClient");
  plugin->StopScan();
  engine::Handle<BlueToothDiscovery> self(this);
  auto onCharacteristic = [self, username, skinId](const std::string& hostAddress, const std::string& serviceId,
                                                   const std::string& characteristicId) {
    if (!self || !self->plugin) return;
    self->runtime().log().Log("Connected to: " + hostAddress + " " + serviceId + " " + characteristicId);
    if (serviceId != _serviceUUID || characteristicId != _readCharacteristicUUID) return;
    // The host's table may be reported more than once: one subscription per join.
    if (self->_isConnected) return;
    self->runtime().log().Log("try to reciep data");
    // Stored before subscribing, because the callback below passes this address to SetUp.
    self->_address2 = hostAddress;
    self->_isConnected = true;
    self->plugin->SubscribeCharacteristicWithDeviceAddress(
        hostAddress, self->plugin->FullUUID(_serviceUUID), _readCharacteristicUUID,
        [self, username, skinId](const std::string& deviceAddress, const std::string& notification) {
          if (!self) return;
          self->runtime().log().Log("IRecieve: deviceAddress: " + deviceAddress + " notification:" + notification);
          // The subscription may be confirmed more than once, and _wasSetupClient lets only the
          // first confirmation set the player up.
          if (notification != _readCharacteristicUUID || self->_wasSetupClient || !self->_player) return;
          self->_wasSetupClient = true;
          self->runtime().log().Log("Setup players");
          self->_player->SetUp(username, skinId, self->_address2, false);
        },
        [self](const std::string& deviceAddress, const std::string&, const Bytes& bytes) {
          if (self) self->UpdateByteRecieve(deviceAddress, bytes);
        });
  };
  auto onLost = [self](const std::string& hostAddress) {
    if (!self) return;
    self->runtime().log().Log("DisconnectedPeripheralAction: " + hostAddress);
    self->_isConnected = false;
    // A link lost before the player was set up is only logged; the lobby hears of it once there is
    // a set-up peer to lose.
    if (self->_player && self->_player->IsSetUp() && self->m_lobbyNotifier) self->m_lobbyNotifier->ConnectionLost();
  };
  plugin->ConnectToPeripheral(address, nullptr, nullptr, onCharacteristic, onLost);
}

// Both roles meet here: the host with the writes it receives, the joiner with its notifications.
// The first argument is a characteristic for one and a device address for the other, so it is not
// used.
void BlueToothDiscovery::UpdateByteRecieve(const std::string&, const Bytes& bytes) {
  if (_player) _player->ReceiveBytesUpdateAch(bytes);
}

}  // namespace com::Network::Bluetooth
