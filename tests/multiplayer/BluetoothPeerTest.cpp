// Two Bluetooth peers on one simulated air: the acknowledged queue, the keep-alive, the door checks.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Runtime.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/bluetooth/BleAirPump.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "platform/ble/LocalBle.h"
#include "tests/support/TestWorld.h"

namespace {

using BlueToothMeth::Message;
using BlueToothMeth::Meths;
using com::Network::Bluetooth::BlueToothDiscovery;

// Only handed to `StartServer`; `Connect` joins by the host radio's address, not by this name.
constexpr const char* kServerName = "Tuvrik_Version2_Host";

// A host and a joining device, each with its own radio, discovery, lobby hub and peer, joined the
// way the lobby joins them (the host advertises, the joiner connects to its address).
struct Pair {
  // Declared first because `ble` refers to a module inside this world's runtime.
  testing_support::TestWorld world;
  platform::ble::LocalBle& ble = world.runtime().Module<platform::ble::LocalBle>();
  // Shares the one radio with the host's device, so a change to its settings affects traffic in
  // both directions.
  platform::ble::SimulatedBleDevice joinerRadio{ble.radio, &world.runtime().log()};
  LobbySystemNotofier hostLobby, joinerLobby;
  BlueToothPlayer* host = nullptr;
  BlueToothPlayer* joiner = nullptr;
  int hostLost = 0, joinerLost = 0;
  // Holds the subscriptions for as long as the pair lives; tests add their own here.
  std::vector<engine::Subscription> subscriptions;

  // Radios and lobby hubs are assigned by hand, since both peers live in one world and each needs
  // its own. All of it is in place before the first step.
  Pair() {
    world.CreateWith<BleAirPump>("Air");
    host = Peer("Host", &ble.device, hostLobby);
    joiner = Peer("Joiner", &joinerRadio, joinerLobby);
    subscriptions.push_back(hostLobby.OnConnectionLost.Subscribe([this] { ++hostLost; }));
    subscriptions.push_back(joinerLobby.OnConnectionLost.Subscribe([this] { ++joinerLost; }));
    hostDiscovery = world.CreateWith<BlueToothDiscovery>("HostDiscovery");
    hostDiscovery->plugin = &ble.device;
    joinerDiscovery = world.CreateWith<BlueToothDiscovery>("JoinerDiscovery");
    joinerDiscovery->plugin = &joinerRadio;
    joinerDiscovery->m_lobbyNotifier = &joinerLobby;
    hostDiscovery->m_lobbyNotifier = &hostLobby;
    world.Step();
  }
  BlueToothPlayer* Peer(const char* name, platform::ble::IBlePlugin* radio, LobbySystemNotofier& lobby) {
    auto* p = world.CreateWith<BlueToothPlayer>(name);
    p->plugin = radio;
    p->m_lobbyNotifier = &lobby;
    return p;
  }
  // Both peers up and the names exchanged.
  bool Connect() {
    // The joiner waits until the host is advertising.
    hostDiscovery->StartServer("Hal", 1, kServerName, host, nullptr);
    joinerDiscovery->StartScan(0);
    if (!world.RunUntil([&] { return ble.device.advertising(); }, 5)) return false;
    joinerDiscovery->JoinAsClient("Jo", 2, ble.device.address(), joiner, nullptr);
    // Empty queues on both sides mean that the opening messages have been acknowledged, so a test
    // can count writes and held messages from here.
    return world.RunUntil([&] { return joiner->IsSetUp() && joiner->queued() == 0 && host->queued() == 0; }, 10);
  }
  // Jitter stays at 0.05 even after `Noisy(0, 0)`, which only takes away loss and reordering.
  void Noisy(double loss, double reorder) {
    ble.radio.settings().loss = loss;
    ble.radio.settings().reorder = reorder;
    ble.radio.settings().jitter = 0.05;
  }
  BlueToothDiscovery* hostDiscovery = nullptr;
  BlueToothDiscovery* joinerDiscovery = nullptr;
};

// The i-th cell of the board (a cell id is x * 256 + y).
int CellAt(int i) { return (i % 10) * 256 + i / 10; }

// For i = 13 the cell is 3 * 256 + 1 = 769. Values from 0 to 99 give distinct cells, so a test can
// tell the shots apart and check their order.
Message Shot(int i) {
  Message m;
  m.type = Meths::SendShoot;
  m.ints = {CellAt(i), 0};
  return m;
}

TEST(BluetoothPeer, TheJoinerSendsItsNameAndTheHostAnswersWithItsOwnAndTheOpeningDraw) {
  Pair p;
  std::vector<std::string> hostHeard, joinerHeard;
  // Subscribed before `Connect`, because the names are exchanged during it. Comparing whole lists
  // also shows that each name is heard exactly once.
  p.subscriptions.push_back(p.hostLobby.OnEnemyNameSet.Subscribe([&](const std::string& n) { hostHeard.push_back(n); }));
  p.subscriptions.push_back(p.joinerLobby.OnEnemyNameSet.Subscribe([&](const std::string& n) { joinerHeard.push_back(n); }));
  ASSERT_TRUE(p.Connect());
  EXPECT_EQ(hostHeard, std::vector<std::string>{"Jo"});
  EXPECT_EQ(joinerHeard, std::vector<std::string>{"Hal"});
  EXPECT_TRUE(p.host->firstMoveKnown);
  EXPECT_TRUE(p.joiner->firstMoveKnown);
  EXPECT_NE(p.host->firstMove, p.joiner->firstMove) << "exactly one side opens";
  EXPECT_EQ(p.joiner->connectedID(), p.ble.device.address());
}

TEST(BluetoothPeer, OverALossyReorderingAirMessagesArriveInOrderExactlyOnceAcrossTheIdWrap) {
  struct Case {
    const char* name;
    double loss, reorder;
  };
  for (Case c : {Case{"clean", 0, 0}, Case{"10% loss", 0.1, 0}, Case{"loss and reordering", 0.2, 0.3}}) {
    SCOPED_TRACE(c.name);
    Pair p;
    // Close to the end of the ids from the start, so the name and skin go first and the battle's
    // messages run over the wrap.
    p.joiner->SetLastSendID(BlueToothPlayer::kLastId - 7);
    ASSERT_TRUE(p.Connect());
    // The air turns bad only after the link is up, so each case tests delivery and not joining.
    p.Noisy(c.loss, c.reorder);
    for (int i = 0; i < 12; ++i) p.joiner->SendData(Shot(i));
    ASSERT_TRUE(p.world.RunUntil([&] { return p.joiner->queued() == 0; }, 60));
    // The sender is done, but late copies may still be on their way. The extra frames let them
    // arrive, so a count of exactly 12 shows that repeats were dropped.
    p.world.Step(30);
    ASSERT_EQ(p.host->held(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p.host->heldMessages()[i].ints[0], CellAt(i));
    EXPECT_EQ(p.joiner->lastSendID(), -2147483647 + 6) << "after 2147483644 the ids start again at -2147483647";
    EXPECT_EQ(p.hostLost + p.joinerLost, 0);
  }
}

TEST(BluetoothPeer, AnUnacknowledgedMessageIsWrittenAgainEveryResendIntervalAndARepeatQueuesBehindIt) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  p.ble.radio.settings().loss = 1;  // nothing gets through
  // Connecting has already written packets, so only the difference counts.
  const std::uint64_t before = p.joiner->writes();
  Message ready;
  ready.type = Meths::PlayerReady;
  ready.ints = {1};
  p.joiner->SendData(ready);
  p.joiner->SendData(ready);
  EXPECT_EQ(p.joiner->queued(), 2u) << "a second ready waits behind the first, it does not replace it";
  // Lies between the fourth write at 0.9 s and a fifth at 1.2 s. Four writes with two messages
  // queued also show that the second is not sent while the first is unacknowledged.
  p.world.AdvanceSeconds(0.95);
  // One packet per write: at 0, 0.3, 0.6 and 0.9 s.
  EXPECT_EQ(p.joiner->writes() - before, 4u);
  EXPECT_EQ(p.joiner->queued(), 2u) << "nothing counts as delivered without its acknowledgement";
  p.ble.radio.settings().loss = 0;
  ASSERT_TRUE(p.world.RunUntil([&] { return p.joiner->queued() == 0; }, 5));
  // Both equal messages arrive, so repeats are told apart by id and not by content.
  EXPECT_EQ(p.host->held(), 2u);
}

TEST(BluetoothPeer, RetriesAreBoundedAndEndInTheLostConnectionPath) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  p.ble.radio.settings().loss = 1;
  p.joiner->SendData(Shot(3));
  // Looks half a second before and half a second after the time that `kMaxSends` intervals take,
  // which pins the moment of giving up to within one second.
  p.world.AdvanceSeconds(BlueToothPlayer::kMaxSends * BlueToothPlayer::kResendInterval - 0.5);
  EXPECT_EQ(p.joinerLost, 0);
  p.world.AdvanceSeconds(1);
  EXPECT_EQ(p.joinerLost, 1);
  EXPECT_FALSE(p.joiner->IsSetUp());
  // Giving up also empties the queue, so the undelivered shot is not left waiting for a later
  // link.
  EXPECT_EQ(p.joiner->queued(), 0u);
}

TEST(BluetoothPeer, KeepAlivesGoOutEveryThreeSecondsAndSilenceOfMoreThanFiveSecondsLosesTheLink) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  p.host->StartToSendAlivePackages();
  p.joiner->StartToSendAlivePackages();
  // Four times the five-second limit, so the link could not have lasted on the first stamp alone.
  p.world.AdvanceSeconds(20);
  EXPECT_EQ(p.hostLost + p.joinerLost, 0) << "keep-alives hold the link up";
  const std::uint64_t before = p.joiner->writes();
  p.world.AdvanceSeconds(3.0);
  EXPECT_EQ(p.joiner->writes() - before, 2u) << "in three seconds one keep-alive and the answer to the host's";

  // A quiet link over a lossy air: a lost keep-alive is written again, so nothing is declared lost.
  p.Noisy(0.2, 0.1);
  p.world.AdvanceSeconds(120);
  EXPECT_EQ(p.hostLost + p.joinerLost, 0) << "lost keep-alives are written again";
  // A clean second lets messages still waiting for a resend get through before the silence begins.
  p.Noisy(0, 0);
  p.world.AdvanceSeconds(1);

  // The air goes silent: both loops start again, stamping now, and check at 3 s and 6 s.
  p.ble.radio.settings().loss = 1;
  p.host->StartToSendAlivePackages();
  p.joiner->StartToSendAlivePackages();
  p.world.AdvanceSeconds(4.9);
  // Called by hand because the loop's own checks fall at 3 s and 6 s and would never look just
  // short of the limit. The 1.2 s that follow bring the silence to 6.1 s, past the second check.
  p.joiner->CheckForAlivePack();
  EXPECT_EQ(p.joinerLost, 0) << "less than five seconds of silence";
  p.world.AdvanceSeconds(1.2);
  EXPECT_EQ(p.joinerLost, 1) << "the check at six seconds finds more than five";
  EXPECT_FALSE(p.joiner->IsSetUp());
}

TEST(BluetoothPeer, MalformedPacketsAndMessagesAreLoggedAndDropped) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  // Wraps a bad message in a well-formed envelope, so it is the message inside that gets refused.
  auto envelope = [](std::int32_t id, const BlueToothMeth::Bytes& message) {
    return BlueToothMeth::Fragment(BlueToothMeth::SerializeWithAch(Meths::UPDATE, id, message), 200, 20);
  };
  struct Case {
    const char* name;
    std::vector<BlueToothMeth::Bytes> packets;
  };
  // The board's columns and rows run from 0 to 9; 2570 is 10 * 256 + 10, one past the end in both.
  const std::vector<Case> cases = {
      {"a short packet", {{7}}},
      {"an unknown envelope", BlueToothMeth::Fragment({9, 0, 1, 0, 0, 0}, 201, 20)},
      {"a shot off the board", envelope(11, BlueToothMeth::SerializeInts(Meths::SendShoot, {2570, 0}))},
      {"a bombing run without direction", envelope(12, BlueToothMeth::SerializeInts(Meths::SendShoot, {3, 5}))},
      {"a ship with too many cells", envelope(13, BlueToothMeth::SerializeInts(Meths::ShipSinked, {0, 0, 1, 2, 3, 4, 1, 0, 0, 0}))},
      {"a text for a skin", envelope(14, BlueToothMeth::SerializeString(Meths::Skin, "x"))},
      {"a layout that does not add up", envelope(15, {0, 0, 0, 9, 0, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, or the line logged by an earlier one would satisfy the check.
    p.world.log().Clear();
    // Handed straight to the receiver, without passing through the simulated radio.
    for (const auto& packet : c.packets) p.host->ReceiveBytesUpdateAch(packet);
    EXPECT_EQ(p.host->held(), 0u);
    EXPECT_TRUE(p.world.log().Contains("Dropped Bluetooth")) << c.name;
  }
  // Bad input costs only the message: the link is still up after all the cases.
  EXPECT_TRUE(p.host->IsSetUp());
}

TEST(BluetoothPeer, ACancelTakesTheLinkDownOnBothDevices) {
  Pair p;
  ASSERT_TRUE(p.Connect());
  // Makes sure there is a link to lose, or the zero expected later would prove nothing.
  EXPECT_GT(p.joinerRadio.links(), 0u);
  // Only the host disconnects. The joiner is told nothing directly and has to notice through its
  // own radio within the ten frames.
  p.hostDiscovery->Disconnect();
  p.world.Step(10);
  EXPECT_FALSE(p.host->IsSetUp());
  EXPECT_FALSE(p.ble.device.advertising());
  EXPECT_EQ(p.joinerRadio.links(), 0u);
  EXPECT_EQ(p.joinerLost, 1) << "the joining side hears the link drop";
}

}  // namespace
