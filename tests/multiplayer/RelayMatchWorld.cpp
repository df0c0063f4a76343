/*
 * Builds a whole game runtime on fake platform services and puts two relay clients on one
 * in-process relay, so a test can play this device against an opponent it scripts. The constructor
 * binds the services, the device's client and the run settings first, then registers the scenes
 * and loads the main menu. After that the waiting helpers step the world until a condition holds
 * or their time runs out. Calls sent by the opponent leave through the second client, and what
 * that client hears is kept in a recorder for the tests to query.
 */
#include "tests/multiplayer/RelayMatchWorld.h"

#include "battle/BattleController.h"
#include "engine/core/Runtime.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/relay/NetworkGameManager.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/RunServices.h"
#include "shell/flow/SceneConstsName.h"

namespace multiplayer_test {

RelayMatchWorld::RelayMatchWorld(bool pinGame, bool autoplay) : world_(std::make_unique<testing_support::TestWorld>()) {
  engine::Runtime& rt = world_->runtime();
  services_ = std::make_unique<testing_support::FakeGameServices>(rt);
  analytics_ = std::make_unique<testing_support::FakeAnalytics>(rt);
  mobileAnalytics_ = std::make_unique<testing_support::FakeMobileAnalytics>(rt);
  rt.injector().Bind<platform::IGameServices>(services_.get());
  rt.injector().Bind<platform::IAnalytics>(analytics_.get());
  rt.injector().Bind<platform::IMobileAnalytics>(mobileAnalytics_.get());
  device = std::make_unique<platform::RelayClient>(rt.mainThread(), rt.log(), [this] { return relay.NewLink(); });
  peer = std::make_unique<platform::RelayClient>(rt.mainThread(), rt.log(), [this] { return relay.NewLink(); });
  peer->AddCallbackTarget(&heard);
  // The callback reads `device` when it is asked, so the source follows that pointer instead of
  // keeping a copy of it.
  source_ = std::make_unique<platform::RelayClientSource>([this] { return device.get(); });
  rt.injector().Bind(source_.get());
  run.headless = true;
  run.autoplay = autoplay;
  if (pinGame) run.pin = kPin;
  rt.injector().Bind(&run);
  scenes::RegisterGameScenes(rt);
  scenes::EnsureRunServices(rt);
  LobbySystemNotofier& lobby = assets().lobby;
  auto& lines = lobbyLines;
  // Subscribed before the main menu loads, so events raised while it loads are recorded too.
  lobbySubscriptions_.push_back(lobby.OnPlayerNameSet.Subscribe([&lines](const std::string& n) { lines.push_back("name " + n); }));
  lobbySubscriptions_.push_back(lobby.OnEnemyNameSet.Subscribe([&lines](const std::string& n) { lines.push_back("enemy name " + n); }));
  lobbySubscriptions_.push_back(lobby.OnEnemySkin.Subscribe([&lines](int s) { lines.push_back("skin " + std::to_string(s)); }));
  lobbySubscriptions_.push_back(lobby.OnErrorConnect.Subscribe([&lines](const std::string& e) { lines.push_back("error " + e); }));
  lobbySubscriptions_.push_back(lobby.OnConnectionLost.Subscribe([&lines] { lines.push_back("connection lost"); }));
  lobbySubscriptions_.push_back(lobby.OnCloseConnectionCmd.Subscribe([&lines] { lines.push_back("close connection"); }));
  world_->LoadScene(Common::SceneConstsName::MainMenu);
}

RelayMatchWorld::~RelayMatchWorld() {
  // The recording ends first, so the teardown below adds no lines.
  lobbySubscriptions_.clear();
  // The game's objects let go of the client before it goes, and the clients before the runtime.
  runtime().DestroyAllObjects();
  device.reset();
  peer.reset();
  // `source_` is destroyed before `world_`, since members go in reverse order, so its binding is
  // removed while the source still exists.
  runtime().injector().Unbind<platform::RelayClientSource>();
  runtime().injector().Unbind<scenes::DeveloperRun>();
}

scenes::GameAssets& RelayMatchWorld::assets() { return runtime().Module<scenes::GameAssets>(); }
UniversalNetworkAPI& RelayMatchWorld::api() { return *UniversalNetworkAPI::Instance; }
BattleController* RelayMatchWorld::driver() { return runtime().FindObjectOfType<BattleController>(); }
std::string RelayMatchWorld::scene() { return runtime().scenes().activeSceneName(); }

// False means a wait ran out: up to 10 seconds for both sides to be ready, then up to 5 for the
// join itself.
bool RelayMatchWorld::PeerJoins(const std::string& name, int skin, const std::string& room) {
  peer->SetLocalPlayerProperties({{"Name", name}, {"Skin", std::int32_t{skin}}});
  peer->Connect("1");
  // The room is opened by the device's game, so the peer waits until the device is inside before
  // asking to join it.
  if (!world_->RunUntil([&] { return peer->IsConnectedAndReady() && device->InRoom(); }, 10)) return false;
  peer->JoinRoom(room);
  return world_->RunUntil([&] { return peer->InRoom(); }, 5);
}

void RelayMatchWorld::PeerSends(const MatchCalls::MatchCall& call) { peer->SendCall(MatchCalls::Encode(call, 1)); }

void RelayMatchWorld::PeerOpens() {
  PeerSends(MatchCalls::PlayerReady{});
  // The cells come to 0, 514, 1028 and 1542; both the multiple of 256 and the remainder grow by 2
  // from one ship to the next.
  for (int cell : {0 * 256 + 0, 2 * 256 + 2, 4 * 256 + 4, 6 * 256 + 6})
    PeerSends(MatchCalls::EnenyShowRemainShip{{cell, {cell}, 1, 0, cell, 0}});
}

int RelayMatchWorld::Heard(const std::string& method) const { return static_cast<int>(HeardCalls(method).size()); }

// Copies the matching calls in the order they were heard, so the result stays usable while more
// calls arrive; it is empty when nothing matches.
std::vector<relay::RelayCall> RelayMatchWorld::HeardCalls(const std::string& method) const {
  std::vector<relay::RelayCall> out;
  for (const relay::RelayCall& c : heard.calls)
    if (c.method == method) out.push_back(c);
  return out;
}

bool RelayMatchWorld::InBattle(double maxSeconds) {
  return world_->RunUntil(
      [&] {
        // `Instance` is tested before it is used, because the scene can be active before the
        // manager is there.
        return scene() == Common::SceneConstsName::Game && NetworkGameManager::Instance &&
               NetworkGameManager::Instance->Accepting();
      },
      maxSeconds);
}

}  // namespace multiplayer_test
