// This device's game against a scripted opponent, both on one in-process relay.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "multiplayer/relay/MatchCalls.h"
#include "platform/relay/InProcessRelay.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/RelayClientSource.h"
#include "scenes/DeveloperRun.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/RelayCallbackRecorder.h"
#include "tests/support/TestWorld.h"

class BattleController;
class GameSettingsSystem;
class LobbySystemNotofier;
class UniversalNetworkAPI;
namespace scenes {
class GameAssets;
}

namespace multiplayer_test {

inline constexpr const char* kPin = "402718";

// The whole game on this device (its scenes, the facade, the room manager) with the relay client
// bound the way the game binds it, and a bare relay client beside it as the opponent, which the
// test drives call by call. What the lobby hub raises is written down.
class RelayMatchWorld {
 public:
  // `pinGame`: the run plays --pin kPin from the main menu; `autoplay`: and plays its battles.
  explicit RelayMatchWorld(bool pinGame = true, bool autoplay = true);
  ~RelayMatchWorld();

  testing_support::TestWorld& world() { return *world_; }
  engine::Runtime& runtime() { return world_->runtime(); }
  scenes::GameAssets& assets();
  UniversalNetworkAPI& api();
  BattleController* driver();
  std::string scene();

  // The opponent connects, publishes its name and skin and joins `room` once it exists.
  bool PeerJoins(const std::string& name = "Rival", int skin = 2, const std::string& room = kPin);
  void PeerSends(const MatchCalls::MatchCall& call);
  // The opponent's side of the battle's opening: ready, and a fleet of four single-cell ships.
  void PeerOpens();
  // Calls the opponent heard by method name.
  int Heard(const std::string& method) const;
  std::vector<relay::RelayCall> HeardCalls(const std::string& method) const;
  // Steps until the device is in the battle scene with its manager taking calls.
  bool InBattle(double maxSeconds = 20);

  scenes::DeveloperRun run;
  platform::InProcessRelay relay;
  std::unique_ptr<platform::RelayClient> device;
  std::unique_ptr<platform::RelayClient> peer;
  testing_support::RelayCallbackRecorder heard;
  std::vector<std::string> lobbyLines;  // "name Player", "enemy name Rival", "skin 2", "error Left room", ...

 private:
  std::unique_ptr<testing_support::TestWorld> world_;
  std::unique_ptr<testing_support::FakeGameServices> services_;
  std::unique_ptr<testing_support::FakeAnalytics> analytics_;
  std::unique_ptr<testing_support::FakeMobileAnalytics> mobileAnalytics_;
  std::unique_ptr<platform::RelayClientSource> source_;
  std::vector<engine::Subscription> lobbySubscriptions_;
};

}  // namespace multiplayer_test
