// The Wi-Fi pairing on loopback: the earlier device hosts the network lobby, the other joins it.
#include "multiplayer/local/UnetLobbyManager.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

#include "engine/core/GameObject.h"
#include "platform/localnet/NetworkLobbyManager.h"
#include "tests/multiplayer/local/LocalNetKit.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace local_net_kit;

// Runs two pairing components in one process and checks which of them becomes the lobby host. The
// fixture cross-wires their UDP ports on loopback, InstantConnectWifi starts a search, and its
// callback fills the answer fields here, which the tests poll or compare. One test lets both sides
// talk over real sockets; the other starts a single side and feeds it texts by hand through
// OnReceivedBroadcast.
struct Device {
  UnetLobbyManager* pairing = nullptr;
  platform::NetworkLobbyManager* lobby = nullptr;
  std::optional<bool> host;
  int answers = 0;
};

class WifiPairingTest : public ::testing::Test {
 protected:
  WifiPairingTest() {
    const int portA = FreeUdpPort();
    const int portB = FreeUdpPort();
    const int lobbyPort = FreeTcpPort();
    // Both devices share one address, so each has its own port and sends to the other's; the lobby
    // port must match on both sides, since either may host and the other has to reach it.
    Make(a, "A", portA, portB, lobbyPort);
    Make(b, "B", portB, portA, lobbyPort);
    world.Step();
  }

  void Make(Device& d, const std::string& name, int port, int peerPort, int lobbyPort) {
    engine::GameObject* go = world.Create(name);
    d.lobby = go->AddComponent<platform::NetworkLobbyManager>();
    d.lobby->networkPort = lobbyPort;
    d.pairing = go->AddComponent<UnetLobbyManager>();
    d.pairing->NetworkLobbyManager = d.lobby;
    d.pairing->broadcastPort = port;
    d.pairing->broadcastPeerPort = peerPort;
    d.pairing->broadcastAddress = kLoopback;
    d.pairing->broadcastInterval = UnetLobbyManager::kInterval;
  }

  static void Start(Device& d) {
    d.pairing->InstantConnectWifi([&d](bool host) {
      d.host = host;
      ++d.answers;
    });
  }

  testing_support::TestWorld world;
  Device a, b;
};

TEST_F(WifiPairingTest, TheEarlierDeviceHostsAndTheOtherConnectsToWhereTheTextCameFrom) {
  Start(a);
  world.AdvanceSeconds(0.2);
  Start(b);
  // The condition asks only whether both optionals are filled, so an answer of false counts as an
  // answer.
  const bool paired = PumpUntil(world, [&] { return a.host && b.host; }, std::chrono::seconds(15));
  if (!paired)
    for (const auto& e : world.log().Entries()) std::cerr << e.message << "\n";
  ASSERT_TRUE(paired);
  EXPECT_TRUE(*a.host);
  EXPECT_FALSE(*b.host);
  EXPECT_EQ(b.lobby->networkAddress, kLoopback);
  ASSERT_TRUE(PumpUntil(world, [&] { return b.lobby->clientConnected() && a.lobby->connections() == 2; }));
  EXPECT_TRUE(a.lobby->serverActive());
  EXPECT_FALSE(b.lobby->serverActive());
  // The search is over on both sides and its sockets are closed.
  EXPECT_FALSE(a.pairing->running());
  EXPECT_FALSE(b.pairing->running());
  world.AdvanceSeconds(3);
  EXPECT_EQ(a.answers, 1);
  EXPECT_EQ(b.answers, 1);
}

TEST_F(WifiPairingTest, TextsThatAreNotAForeignPairingGoUnheardAndTheFirstGoodOneDecides) {
  Start(a);
  const std::string own = std::to_string(a.pairing->startedTicks());
  // These miss the pattern in different places, such as no number, letters after the digits or a
  // blank before them; the run of nines is more than a 64-bit integer holds.
  const char* ignored[] = {"Hello",      "Tuvrik",           "Tuvrik12345",           "Tuvrik_Version2_",
                           "_Version2_1", "Tuvrik_Version2_12ab", "Tuvrik_Version2_ 12", "Tuvrik_Version2_99999999999999999999"};
  for (const char* text : ignored) {
    SCOPED_TRACE(text);
    a.pairing->OnReceivedBroadcast(kLoopback, text);
    EXPECT_TRUE(a.pairing->searching());
  }
  // A well-formed text with this device's own start number must be ignored, or a device could pair
  // with itself.
  a.pairing->OnReceivedBroadcast(kLoopback, "Tuvrik_Version2_" + own);
  EXPECT_TRUE(a.pairing->searching());

  // An earlier starter elsewhere: this device joins it, and nothing later changes that.
  a.pairing->OnReceivedBroadcast("127.0.0.9", "Tuvrik_Version2_1");
  EXPECT_FALSE(a.pairing->searching());
  // This text is just as well formed and names another address, so the address check below would
  // show it if it replaced the first answer.
  a.pairing->OnReceivedBroadcast("127.0.0.8", "Tuvrik_Version2_2");
  world.AdvanceSeconds(1);
  ASSERT_TRUE(a.host);
  EXPECT_FALSE(*a.host);
  EXPECT_EQ(a.answers, 1);
  EXPECT_EQ(a.lobby->networkAddress, "127.0.0.9");
  EXPECT_FALSE(a.lobby->serverActive());
}

}  // namespace
