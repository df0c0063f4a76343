// The local game browser in the main menu: reached from the network menu, listing a game that a
// device on loopback announces, and back again.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "multiplayer/local/LocalDiscovery.h"
#include "multiplayer/local/LocalNetworkMenu.h"
#include "tests/multiplayer/local/LocalNetKit.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;
using namespace local_net_kit;

// Runs the main menu scene with its LocalDiscovery moved onto free loopback ports, so a test can
// play the announcing device by sending a datagram itself. The constructor settles the scene and
// redirects the discovery before a test taps into the browser. Each test has to check `discovery`
// for null first, since a constructor cannot abort the test.
class LocalGameBrowserSceneTest : public scenes_test::MenuWorld {
 protected:
  LocalGameBrowserSceneTest() : MenuWorld(SceneConstsName::MainMenu) {
    world.Step(2);
    discovery = world.runtime().FindObjectOfType<LocalDiscovery>(true);
    if (!discovery) return;
    discovery->broadcastPort = FreeUdpPort();
    discovery->broadcastPeerPort = FreeUdpPort();
    discovery->broadcastAddress = kLoopback;
  }
  bool Shown(const std::string& name) {
    engine::GameObject* go = world.runtime().Find(name);
    return go && go->activeInHierarchy();
  }

  LocalDiscovery* discovery = nullptr;
};

TEST_F(LocalGameBrowserSceneTest, TheLocalNetworkButtonOpensTheBrowserWhichListsAGameAnnouncedNearby) {
  ASSERT_NE(discovery, nullptr);
  Tap("OnlineButton");
  world.AdvanceSeconds(0.5);
  ASSERT_TRUE(Shown("NetworkMenu"));
  Tap("LocalNetworkButton");
  world.Step();
  EXPECT_TRUE(Shown("LocalNetworkMenu"));
  EXPECT_FALSE(Shown("NetworkMenu"));
  // A tenth of a second past the ready delay, so the discovery is already listening as a client
  // before anything is announced.
  world.AdvanceSeconds(LocalNetworkMenu::kReadyDelay + 0.1);
  ASSERT_TRUE(discovery->isClient());

  auto* menu = world.runtime().FindObjectOfType<LocalNetworkMenu>(true);
  ASSERT_NE(menu, nullptr);
  // UDP promises no delivery, so the announcement goes out again on each check. The count must be
  // exactly 1: repeats from one address may not add buttons.
  ASSERT_TRUE(PumpUntil(world, [&] {
    SendTo(discovery->broadcastPort, "Tuvrik_Version2_/Harbour_Version2_/");
    return menu->GetAmountOfButtons() == 1;
  }));
  world.Step();
  engine::GameObject* game = Wait("LocalGame", 1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->GetComponentInChildren<engine::Text>(true)->text, "Harbour");
  EXPECT_EQ(menu->games()[0].Address, kLoopback);
  Tap("LocalGame");
  EXPECT_TRUE(world.log().Contains("Disconnect bluetooth")) << "the local-network join goes to the lobby manager";

  Tap("LocalBackButton");
  world.AdvanceSeconds(0.5);
  EXPECT_FALSE(Shown("LocalNetworkMenu"));
  EXPECT_TRUE(Shown("NetworkMenu"));
  EXPECT_FALSE(discovery->running());
}

}  // namespace
