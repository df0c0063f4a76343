// The Bluetooth networking wrapper.
#include "multiplayer/bluetooth/BluetoothNetworking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"

namespace {
// Both roles set their local peer up with this name and skin 1; only the connection id and the
// host flag differ between them.
constexpr const char* kHostName = "User";
constexpr int kHostSkin = 1;
constexpr const char* kCentralId = "central";  // the advertising side's name for the central that writes to it

// Each byte is written in decimal with nothing between, so {1, 23} and {12, 3} both give "123".
// That is enough for the log, its one use here, but it cannot be turned back into bytes.
std::string Decimal(const Velquor::Networking::Bytes& bytes) {
  std::string out;
  for (std::uint8_t b : bytes) out += std::to_string(b);
  return out;
}
}  // namespace

// Every enabling claims Instance, but the link is added and initialised just once, because
// _networking is kept between enablings. A plugin assigned beforehand takes precedence over the
// injected one.
void BluetoothNetworking::OnEnable() {
  Instance = this;
  if (_networking) return;
  if (!plugin) plugin = runtime().injector().TryResolve<platform::ble::IBlePlugin>();
  _networking = gameObject().AddComponent<Velquor::Networking>();
  _networking->plugin = plugin;
  engine::Logger& log = runtime().log();
  _networking->Initialize([&log](const std::string& text) { log.Log("Error: " + text); },
                          [&log](const std::string& text) { log.Log("Message: " + text); });
}

void BluetoothNetworking::OnDestroy() {
  // Another wrapper enabled later may own Instance by now, so it is cleared only while it still
  // points here.
  if (Instance == this) Instance = nullptr;
  if (engine::Handle<BlueToothPlayer>(_player)) _player->packetSender = nullptr;
}

void BluetoothNetworking::SetPlayers(BlueToothPlayer* player, BlueToothPlayer* enemy) {
  // A peer that is being replaced stops sending over this link. Handing the same peer in again
  // skips this step.
  if (_player && _player != player && engine::Handle<BlueToothPlayer>(_player)) _player->packetSender = nullptr;
  _player = player;
  _enemy = enemy;
  // The peer's packets travel over this link, not the discovery service's characteristics.
  engine::Handle<BluetoothNetworking> self(this);
  // The sender holds a handle and not a plain this, so a packet sent after this wrapper is gone is
  // dropped.
  if (_player)
    _player->packetSender = [self](const Velquor::Networking::Bytes& bytes) {
      if (BluetoothNetworking* w = self.get()) w->SendBytes(bytes);
    };
}

// On a restart the running role must finish stopping before Connect, which is therefore passed as
// the stop's callback. Stopping a central with listed devices takes several timed steps, so
// Connect may run well after this method returns.
void BluetoothNetworking::StartGame(BlueToothPlayer* player, BlueToothPlayer* enemy) {
  SetPlayers(player, enemy);
  if (_isStarted) {
    runtime().log().Log("It was started");
    engine::Handle<BluetoothNetworking> self(this);
    auto connect = [self] {
      if (BluetoothNetworking* w = self.get()) w->Connect();
    };
    // _isServer means the advertising role, which Networking calls the client, hence StopClient
    // when it is true.
    if (_isServer)
      _networking->StopClient(connect);
    else
      _networking->StopServer(connect);
  } else {
    Connect();
  }
  _isStarted = true;
  _isConnected = false;
}

// The search and its deadline start together. With no device ready, advertising begins after about
// 4 + 3 = 7 seconds.
void BluetoothNetworking::Connect() {
  StartCentral();
  StartCoroutine(TryToCreateServer_Routine(kSearchTime), "TryToCreateServer_Routine");
}

void BluetoothNetworking::StartCentral() {
  engine::Handle<BluetoothNetworking> self(this);
  _networking->StartServer(
      NetworkName,
      [self](const Velquor::Networking::Device& d) {
        if (BluetoothNetworking* w = self.get()) w->OnDeviceReady(d);
      },
      [self](const Velquor::Networking::Device& d) {
        if (BluetoothNetworking* w = self.get()) w->OnDeviceDisconnected(d);
      },
      [self](const Velquor::Networking::Device& d, const std::string& c, const Velquor::Networking::Bytes& b) {
        if (BluetoothNetworking* w = self.get()) w->OnDeviceData(d, c, b);
      });
}

void BluetoothNetworking::StartPeripheral() {
  // Set before advertising starts, because OnCharacteristicWritten sets the peer up only while
  // this is true.
  _isServer = true;
  engine::Handle<BluetoothNetworking> self(this);
  _networking->StartClient(
      NetworkName, kClientName,
      [self] {
        if (BluetoothNetworking* w = self.get()) w->OnStartedAdvertising();
      },
      [self](const std::string& client, const std::string& c, const Velquor::Networking::Bytes& b) {
        if (BluetoothNetworking* w = self.get()) w->OnCharacteristicWritten(client, c, b);
      });
}

void BluetoothNetworking::StartClient() {
  runtime().log().Log("Client 1");
  engine::Handle<BluetoothNetworking> self(this);
  // The callback runs at least a frame later, so it looks the wrapper up again through the handle
  // before using it.
  StartCoroutine(Reset([self] {
    BluetoothNetworking* w = self.get();
    if (!w) return;
    w->runtime().log().Log("Client 2");
    w->StartCentral();
  }));
}

void BluetoothNetworking::StartServer() {
  runtime().log().Log("Server 1");
  engine::Handle<BluetoothNetworking> self(this);
  StartCoroutine(Reset([self] {
    BluetoothNetworking* w = self.get();
    if (!w) return;
    w->runtime().log().Log("Server 2");
    w->StartPeripheral();
  }));
}

void BluetoothNetworking::Stop() {
  // Coroutines go first: a pending TryToCreateServer_Routine or Reset could otherwise start a role
  // again after the link was stopped.
  StopAllCoroutines();
  _networking->StopServer(nullptr);
  _networking->StopClient(nullptr);
  if (plugin) plugin->RemoveServices();
  _isStarted = _isConnected = _isServer = false;
  _device.reset();
  if (engine::Handle<BlueToothPlayer>(_player)) _player->Disconnect();
}

void BluetoothNetworking::SendBytes(const Velquor::Networking::Bytes& bytes) {
  runtime().log().Log("send bytes: " + Decimal(bytes));
  // Until a device has been ready _device is null and WriteDevice returns without writing, so the
  // advertising side only publishes the value.
  _networking->WriteDevice(_device, bytes, nullptr);
  _networking->SendFromClient(bytes);
}

void BluetoothNetworking::OnDeviceReady(const Velquor::Networking::Device& device) {
  runtime().log().Log("Device Ready");
  _device = device;
  // This also makes the waiting TryToCreateServer_Routine give up, so the search is not swapped
  // for advertising.
  _isConnected = true;
  _isServer = false;
  if (!engine::Handle<BlueToothPlayer>(_player)) return;
  // The last argument makes this side the host of the match, although _isServer has just become
  // false: that flag names the radio role, and the central hosts.
  _player->SetUp(kHostName, kHostSkin, device->Address, true);
  // The advertising side has no peer until it hears from this one: speak first.
  _player->SendInitData(kHostName, kHostSkin);
}

void BluetoothNetworking::OnDeviceDisconnected(const Velquor::Networking::Device&) {
  _isStarted = false;
  _isConnected = false;
  if (engine::Handle<BlueToothPlayer>(_player)) _player->Disconnect();
}

// Both roles deliver their incoming bytes through here; with no live peer they are dropped.
void BluetoothNetworking::Hand(const Velquor::Networking::Bytes& bytes) {
  if (engine::Handle<BlueToothPlayer>(_player)) _player->ReceiveBytesUpdateAch(bytes);
}

void BluetoothNetworking::OnDeviceData(const Velquor::Networking::Device&, const std::string&,
                                       const Velquor::Networking::Bytes& bytes) {
  runtime().log().Log("OnDeviceData");
  Hand(bytes);
}

void BluetoothNetworking::OnCharacteristicWritten(const std::string&, const std::string&,
                                                  const Velquor::Networking::Bytes& bytes) {
  runtime().log().Log("OnCharacteristicWritten");
  // The peer has to be set up before Hand passes it these same bytes. Later writes find it set up
  // and skip this, so its state is kept.
  if (_isServer && engine::Handle<BlueToothPlayer>(_player) && !_player->IsSetUp())
    _player->SetUp(kHostName, kHostSkin, kCentralId, false);
  Hand(bytes);
}

void BluetoothNetworking::OnStartedAdvertising() { runtime().log().Log("Start adv"); }

engine::Routine BluetoothNetworking::TryToCreateServer_Routine(float wait) {
  co_await engine::Wait::Seconds(wait);
  // A stop, a lost device or a successful connection during the wait each leave the central role
  // as it is.
  if (!_isStarted || _isConnected) co_return;
  runtime().log().Log("Stop client and start server");
  _networking->StopServer(nullptr);
  co_await engine::Wait::Seconds(kAdvertiseDelay);
  runtime().log().Log("Start Client");
  StartPeripheral();
}

// The callback is taken by value so that it lives in the coroutine across the waits. If a role was
// started, it is stopped and given kResetPause; otherwise only one frame passes before the
// callback.
engine::Routine BluetoothNetworking::Reset(std::function<void()> callBack) {
  engine::Logger& log = runtime().log();
  log.Log("reset1");
  if (_isStarted) {
    log.Log("reset2");
    if (_isServer) {
      log.Log("reset3");
      _networking->StopClient(nullptr);
    } else {
      log.Log("reset4");
      _networking->StopServer(nullptr);
    }
    _isStarted = false;
    co_await engine::Wait::Seconds(kResetPause);
  }
  log.Log("reset5");
  co_await engine::Wait::Frame();
  log.Log("reset6");
  if (callBack) callBack();
}
