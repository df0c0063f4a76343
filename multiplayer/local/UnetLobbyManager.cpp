// The Wi-Fi pairing.
#include "multiplayer/local/UnetLobbyManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "platform/localnet/NetworkLobbyManager.h"

namespace {

// Finds another device by taking turns at listening and announcing, then starts the network lobby
// as host or client. InstantConnectWifi begins a search. The flag _canUpdateFromBroadCast stays
// true until OnReceivedBroadcast accepts a text, and both the window loop and the receiver test
// it. Each device compares the same two start times, so the roles come out opposite without
// further talk. The role routine then ends the discovery, starts the lobby, reports the role and
// keeps announcing for a while.
void RemoveAll(std::string& text, const std::string& part) {
  // The search resumes at the cut, so neighbouring occurrences are all removed. The part must not
  // be empty: an empty one would match forever without shortening the text.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

}  // namespace

void UnetLobbyManager::Awake() {
  // The discovery stays quiet until a search opens its first window.
  StopBroadcast();
}

void UnetLobbyManager::InstantConnectWifi(std::function<void(bool)> callBack) {
  // A new search replaces the callback of an earlier one.
  _callBack = std::move(callBack);
  _startedTime = runtime().deviceClock().Now();
  // OnReceivedBroadcast takes this text apart again, so its layout and that parser must change
  // together. The ticks serve both as the age to compare and as the mark of this device's own
  // text.
  broadcastData = std::string(kProduct) + kVersion + std::to_string(_startedTime.Ticks());
  // Set before the routine starts, because Windows tests it on entry.
  _canUpdateFromBroadCast = true;
  StopAllCoroutines();
  StartCoroutine(Windows(), "Windows");
}

void UnetLobbyManager::StopIfRunning() {
  if (running()) StopBroadcast();
}

engine::Routine UnetLobbyManager::Windows() {
  while (_canUpdateFromBroadCast) {
    co_await engine::Wait::Frame();
    if (!running()) Initialize();
    StartAsClient();
    // Fresh random lengths let two devices drift out of step; with fixed, equal windows both could
    // keep listening at the same time.
    co_await engine::Wait::Seconds(runtime().random().Range(kWindowMin, kWindowMax));
    StopIfRunning();
    co_await engine::Wait::Frame();
    // The search may have been decided during the wait, and then no announcing window should open.
    if (!_canUpdateFromBroadCast) break;
    if (!running()) Initialize();
    StartAsServer();
    co_await engine::Wait::Seconds(runtime().random().Range(kWindowMin, kWindowMax));
    StopIfRunning();
  }
}

void UnetLobbyManager::OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) {
  if (!_canUpdateFromBroadCast || data.find(kProduct) == std::string::npos) return;
  std::string rest = data;
  RemoveAll(rest, kProduct);
  if (rest.find(kVersion) == std::string::npos) return;
  RemoveAll(rest, kVersion);
  std::int64_t peerTicks = 0;
  // The whole remainder must be a number: "Tuvrik_Version2_500" leaves "500" and passes, while
  // "500x" stops before its end and is ignored.
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), peerTicks);
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) return;
  if (peerTicks == _startedTime.Ticks()) return;  // our own text, heard back

  // Dropped first, so any later text returns at the top and cannot decide a second time.
  _canUpdateFromBroadCast = false;
  runtime().log().Log("UnetLobbyManager: paired with " + fromAddress);
  if (NetworkLobbyManager) {
    NetworkLobbyManager->networkAddress = fromAddress;
    NetworkLobbyManager->ResetServer();
  }
  StopIfRunning();
  // Ends the window loop. It has to come before the StartCoroutine below, which it would otherwise
  // stop as well.
  StopAllCoroutines();
  // With peer ticks 500 and own ticks 700 this device becomes the client; the peer compares 700
  // with 500 and becomes the host.
  const bool client = peerTicks < _startedTime.Ticks();
  if (NetworkLobbyManager) NetworkLobbyManager->ResetServer();
  // The delayed callback holds a handle rather than a bare pointer, so it can tell when this
  // component is gone.
  engine::Handle<UnetLobbyManager> self(this);
  StartCoroutine(WaitRoutine(kRoleDelay, [self, client] {
    if (!self) return;
    self->StartCoroutine(client ? self->CreateClientRoutine() : self->CreateServerRoutine(), "Role");
  }));
}

engine::Routine UnetLobbyManager::WaitRoutine(float time, std::function<void()> callBack) {
  co_await engine::Wait::Seconds(time);
  if (callBack) callBack();
}

engine::Routine UnetLobbyManager::StopEverything() {
  StopIfRunning();
  if (NetworkLobbyManager) NetworkLobbyManager->StopHost();
  // The lobby takes over once the discovery has let go of its sockets.
  co_await engine::Wait::Until([this] { return hostId() == -1; });
}

engine::Routine UnetLobbyManager::CreateServerRoutine() {
  co_await StopEverything();
  // Without a lobby manager the start counts as failed and is logged.
  const bool started = NetworkLobbyManager && NetworkLobbyManager->StartHost();
  if (!started) runtime().log().Error("UnetLobbyManager: the lobby did not start as host");
  if (_callBack) _callBack(true);
  co_await KeepAnnouncing(false);
}

engine::Routine UnetLobbyManager::CreateClientRoutine() {
  co_await StopEverything();
  // A second delay on top of the one after the decision, so the host, which waits only once, gets
  // a head start.
  co_await engine::Wait::Seconds(kRoleDelay);
  const bool started = NetworkLobbyManager && NetworkLobbyManager->StartClient();
  if (!started) runtime().log().Error("UnetLobbyManager: the lobby did not start as client");
  if (_callBack) _callBack(false);
  co_await KeepAnnouncing(true);
}

// The peer may not have heard this device before it stopped searching: until the two are
// connected this device goes on announcing, so the peer, still searching, decides too; a client
// whose host is not up yet tries again.
engine::Routine UnetLobbyManager::KeepAnnouncing(bool client) {
  StartAsServer();
  float waited = 0;
  float sinceTry = 0;
  // Without a lobby manager this reports true, so the loop ends at once and no warning follows.
  auto connected = [this, client] {
    if (!NetworkLobbyManager) return true;
    return client ? NetworkLobbyManager->clientConnected() : NetworkLobbyManager->connections() >= 2;
  };
  while (!connected() && waited < kAnnounceAfterPairing) {
    co_await engine::Wait::Frame();
    const float dt = static_cast<float>(runtime().time().deltaTime);
    waited += dt;
    sinceTry += dt;
    // sinceTry also runs while an attempt is active. An attempt that gives up after 2 s is
    // therefore followed by a new one in the same frame, as 2 is already past 0.5.
    if (client && NetworkLobbyManager && !NetworkLobbyManager->clientActive() && sinceTry >= kRetryConnect) {
      sinceTry = 0;
      NetworkLobbyManager->StartClient();
    }
  }
  // Asked afresh, since the loop ends either by connecting or by running out of time.
  if (!connected()) runtime().log().Warning("UnetLobbyManager: the peer did not connect");
  StopIfRunning();
}
