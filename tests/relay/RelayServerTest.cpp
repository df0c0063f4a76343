// A relay node over loopback TCP: meeting, order, and the clients it must drop.
#include <gtest/gtest.h>

#include "relay/RelayServer.h"
#include "tests/relay/RelayTestKit.h"

namespace {

using namespace std::chrono_literals;
using relay_test::RawClient;
using relay_test::TcpDevice;

// Runs a real server for each test and plays against it with TcpDevice game clients and RawClient
// sockets on loopback. Replies arrive at their own time, so a test sends, then waits for a
// condition with a limit before it checks. Entering a room is itself such a wait, which is why one
// device creates the room before the next one joins. The misbehaving client is a RawClient, and a
// well-behaved device shows that the others are unharmed.
struct Node {
  relay::RelayServer server;
  explicit Node(relay::RelayServerSettings settings = {}) : server(settings) {
    std::string error;
    // EXPECT, since ASSERT cannot return from a constructor; a failed start is recorded and the
    // test goes on.
    EXPECT_TRUE(server.Start(error)) << error;
  }
  std::uint16_t port() const { return server.port(); }
};

// The number is the call's first argument, so comparing whole calls also checks their order.
relay::RelayCall Shot(int i) { return relay::RelayCall{0, "RpcReceiveShoot", {std::int32_t{i}, std::int32_t{0}}}; }

TEST(RelayServer, TwoGamesPlayThroughANodeAndEveryCallArrivesOnceInOrder) {
  Node node;
  TcpDevice a(node.port()), b(node.port());
  ASSERT_TRUE(a.Enter("123456", true));
  ASSERT_TRUE(b.Enter("123456", false));
  // Entering proves only that b knows it is in the room; a learns of b through a message of its
  // own.
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));
  for (int i = 0; i < 500; ++i) {
    ASSERT_TRUE(a.client.SendCall(Shot(i)));
    // Offset by 1000 so the directions cannot be mixed up: a must hear Shot(1000) first, and an
    // echo of its own Shot(0) would fail.
    ASSERT_TRUE(b.client.SendCall(Shot(1000 + i)));
  }
  // At least 500 rather than exactly, so a surplus call does not turn into a timeout.
  ASSERT_TRUE(b.Wait([&] { return b.heard.calls.size() >= 500; }));
  ASSERT_TRUE(a.Wait([&] { return a.heard.calls.size() >= 500; }));
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(b.heard.calls[static_cast<std::size_t>(i)], Shot(i));
    EXPECT_EQ(a.heard.calls[static_cast<std::size_t>(i)], Shot(1000 + i));
  }
  b.client.Disconnect();
  EXPECT_TRUE(a.Wait([&] { return a.heard.Saw("left " + std::to_string(b.client.localPlayer().id)); }));
  // Checked once b's departure has arrived, so a repeated call delivered before it would show as a
  // count above 500.
  EXPECT_EQ(a.heard.calls.size(), 500u);
}

TEST(RelayServer, AnOversizedFrameClosesOnlyThatConnection) {
  Node node;
  TcpDevice a(node.port()), b(node.port());
  ASSERT_TRUE(a.Enter("1", true));
  ASSERT_TRUE(b.Enter("1", false));

  RawClient raw(node.port());
  raw.Say(relay::client::Hello{"1"});
  // The prefix is big-endian, 0x00100000 or 1,048,576, and only three bytes follow. The refusal
  // must therefore come from the length alone, without waiting for the body.
  raw.Write(relay::Frame{0x00, 0x10, 0x00, 0x00, 1, 2, 3});  // a megabyte announced
  // Reads on until the close and keeps the newest message, as the Welcome comes before the
  // Closing.
  std::optional<relay::ServerMessage> last;
  while (auto m = raw.Read()) last = m;
  ASSERT_TRUE(last);
  ASSERT_TRUE(std::holds_alternative<relay::server::Closing>(*last));
  EXPECT_EQ(std::get<relay::server::Closing>(*last).cause, relay::RelayDisconnectCause::ProtocolError);

  a.client.SendCall(Shot(1));
  EXPECT_TRUE(b.Wait([&] { return b.heard.calls.size() == 1; }));
}

TEST(RelayServer, AClientSilentPastTheKeepAliveIsPlayerLeftToItsRoom) {
  relay::RelayServerSettings settings;
  settings.keepAliveTimeout = 300ms;
  Node node(settings);
  // A ping every 50 ms gives about six within the 300 ms timeout; the default of one second would
  // get this device dropped too.
  TcpDevice a(node.port(), 50ms);
  ASSERT_TRUE(a.Enter("1", true));

  RawClient silent(node.port());
  silent.Say(relay::client::Hello{"1"});
  silent.Say(relay::client::JoinRoom{"1"});
  // The silent client must be seen first, or the wait for an empty list below would hold at once.
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));
  EXPECT_TRUE(a.Wait([&] { return a.client.otherPlayers().empty(); }, 3000ms));
  EXPECT_TRUE(silent.ClosedWithin(2000ms));
  // The pinging client itself stayed.
  EXPECT_TRUE(a.client.InRoom());
}

TEST(RelayServer, AClientThatStopsReadingIsDroppedAndNeverStallsTheOthers) {
  relay::RelayServerSettings settings;
  // A low cap on the bytes waiting for one client, so the drop comes after little traffic.
  settings.maxQueuedBytes = 64 * 1024;
  Node node(settings);
  TcpDevice a(node.port()), c(node.port()), d(node.port());
  ASSERT_TRUE(a.Enter("slow", true));
  ASSERT_TRUE(c.Enter("quick", true));
  ASSERT_TRUE(d.Enter("quick", false));

  // A 4096-byte receive buffer fills quickly, which pushes the backlog to the server's side.
  RawClient slow(node.port(), 4096);
  slow.Say(relay::client::Hello{"1"});
  slow.Say(relay::client::JoinRoom{"slow"});
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));

  // 250 integers of four bytes make about 1 KB a call, so 4000 calls offer some 4 MB against a 64
  // KB queue.
  relay::RelayCall big{0, "RpcEnenyShowRemainShip", {std::vector<std::int32_t>(250, 7)}};
  for (int i = 0; i < 4000 && a.client.InRoom() && !a.client.otherPlayers().empty(); ++i) {
    a.client.SendCall(big);
    // The device's view of the room changes only as its queue is drained; without this the loop
    // would not notice that the slow client has gone.
    if (i % 100 == 0) a.queue.Drain(a.log);
  }
  EXPECT_TRUE(a.Wait([&] { return a.client.otherPlayers().empty(); }, 5000ms));
  // The other room must still get its calls through after the drop.
  for (int i = 0; i < 100; ++i) c.client.SendCall(Shot(i));
  EXPECT_TRUE(d.Wait([&] { return d.heard.calls.size() == 100; }));
}

TEST(RelayServer, StoppingANodeDisconnectsItsClients) {
  auto node = std::make_unique<Node>();
  TcpDevice a(node->port());
  ASSERT_TRUE(a.Enter("1", true));
  // Stopped while the device is still connected, so the disconnect has to come from the server's
  // side.
  node->server.Stop();
  EXPECT_TRUE(a.Wait([&] { return !a.client.IsConnected(); }));
  EXPECT_TRUE(a.heard.Saw("disconnected DisconnectByServerLogic"));
}

}  // namespace
