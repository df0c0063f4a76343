// The LAN pairing.
#include "multiplayer/local/NetworkLocalDiscovery.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "multiplayer/local/IpBroadCastListener.h"
#include "multiplayer/local/IpBroadCastSender.h"
#include "platform/localnet/LocalNetSettings.h"
#include "platform/localnet/UdpSocket.h"

namespace com::Network::LocalDiscovery {

namespace {

// Lets two devices find each other by announcing and listening at the same time. The listener's
// thread runs CallBack, which fills `List` under `listLock`, while the Check coroutine looks at
// the list and reports its first entry. The own record is written before the threads start and
// only read while they run, so it needs no lock. Stop joins both threads, and a new search, a
// failed start and the teardown all go through it.
std::int64_t FreshDeviceId() {
  std::random_device device;
  std::uniform_int_distribution<std::int64_t> draw(1, std::numeric_limits<std::int64_t>::max());
  return draw(device);
}

}  // namespace

bool StartedFirst(const BroadCastData& peer, const BroadCastData& own) {
  // Both devices compare the same two records with the roles swapped and so reach opposite
  // answers. With starts of 100 and 200 the first device counts as earlier on both sides; with
  // equal starts, ids 5 and 9 decide for 5.
  if (peer.StartBroadCast != own.StartBroadCast) return peer.StartBroadCast < own.StartBroadCast;
  return peer.DeviceId < own.DeviceId;
}

NetworkLocalDiscovery::NetworkLocalDiscovery() = default;
NetworkLocalDiscovery::~NetworkLocalDiscovery() { Stop(); }

void NetworkLocalDiscovery::Inject(engine::Injector& injector) {
  if (const auto* settings = injector.TryResolve<platform::LocalNetSettings>()) {
    Port = settings->pairingPort;
    PeerPort = settings->pairingPeerPort;
    BroadcastAddress = settings->broadcastAddress;
  }
}

void NetworkLocalDiscovery::OnConnectToFirstFound(OnConnect onConnect) {
  // An earlier listener has to be joined before `own_` is overwritten, since CallBack reads it
  // without a lock.
  Stop();
  {
    std::lock_guard<std::mutex> lock(listLock);
    List.clear();
  }
  Data.StartBroadCast = runtime().deviceClock().Now().Ticks();
  // 0 means no id yet, and the draw starts at 1. The id then stays for later searches, while the
  // start time is new each time.
  if (Data.DeviceId == 0) Data.DeviceId = FreshDeviceId();
  Data.GameVersion = BroadCastData::kVersion;
  own_ = Data;
  // The bytes are fixed here, so later changes to `Data` do not reach the running sender.
  _sender = std::make_unique<IpBroadCastSender>(Data.ToBytes(), BroadcastAddress, PeerPort);
  _listener = std::make_unique<IpBroadCastListener>(static_cast<int>(Port), BroadCastData::kMaxBytes);
  _sender->StartBroadCast();
  std::string error;
  if (!_listener->StartToListen([this](const platform::UdpDatagram& d) { CallBack(d); }, &error)) {
    runtime().log().Error("NetworkLocalDiscovery: cannot listen: " + error);
    // The sender is already running at this point and has to be stopped too.
    Stop();
    return;
  }
  _onFirstConnect = std::move(onConnect);
  // Ends a Check left from an earlier search, whose delayed Stop would otherwise cut this one off.
  StopAllCoroutines();
  StartCoroutine(Check(), "CheckForConnection");
}

void NetworkLocalDiscovery::CallBack(const platform::UdpDatagram& datagram) {
  // Runs on the listener thread: nothing here reads or writes anything but the datagram, the
  // fixed own record, the counter and (under its lock) the list.
  std::optional<BroadCastData> record;
  if (!datagram.oversized && !datagram.fromAddress.empty()) record = BroadCastData::Decode(datagram.bytes, nullptr);
  if (!record || record->GameVersion != BroadCastData::kVersion) {
    ++dropped_;
    return;
  }
  // A broadcast can come back to its sender; such an echo is ignored without counting as dropped.
  if (record->StartBroadCast == own_.StartBroadCast && record->DeviceId == own_.DeviceId) return;
  std::lock_guard<std::mutex> lock(listLock);
  // The newer record goes to the back: after A, B and A again the list is B, A, and Check would
  // report B.
  std::erase_if(List, [&](const Heard& h) { return h.address == datagram.fromAddress; });
  List.push_back({datagram.fromAddress, *record});
}

std::vector<NetworkLocalDiscovery::Heard> NetworkLocalDiscovery::HeardDevices() const {
  std::lock_guard<std::mutex> lock(listLock);
  return List;
}

engine::Routine NetworkLocalDiscovery::Check() {
  while (true) {
    co_await engine::Wait::Seconds(kCheckEvery);
    LogDropped();
    std::optional<Heard> first;
    {
      std::lock_guard<std::mutex> lock(listLock);
      for (const Heard& h : List) runtime().log().Log("=== " + h.address);
      if (!List.empty()) first = List.front();
    }
    if (!first) continue;
    // Outside the lock: the caller may do anything, stopping this component too.
    if (OnConnect callBack = _onFirstConnect) callBack(first->address, StartedFirst(first->data, own_));
    // Announcing goes on for this second, about ten more datagrams, so the other device can still
    // hear this one.
    co_await engine::Wait::Seconds(kStopAfter);
    Stop();
    co_return;
  }
}

void NetworkLocalDiscovery::LogDropped() {
  const int dropped = dropped_.load();
  if (dropped == droppedLogged_) return;
  // Only the increase is reported: with 7 dropped and 4 already logged, the line says 3.
  runtime().log().Warning("NetworkLocalDiscovery: dropped " + std::to_string(dropped - droppedLogged_) +
                          " malformed datagrams");
  droppedLogged_ = dropped;
}

void NetworkLocalDiscovery::Stop() {
  // The threads are joined before `listLock` is taken. CallBack needs that lock, so joining while
  // holding it could wait forever.
  if (_sender) _sender->StopBroadCast();
  if (_listener) _listener->Stop();
  _sender.reset();
  _listener.reset();
  std::lock_guard<std::mutex> lock(listLock);
  List.clear();
}

void NetworkLocalDiscovery::OnDisable() { Stop(); }
void NetworkLocalDiscovery::OnDestroy() { Stop(); }

}  // namespace com::Network::LocalDiscovery
