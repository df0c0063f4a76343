// Relay nodes sharing rooms through a Redis of the test's own, on a free loopback port.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <thread>

#include "relay/RedisRoomDirectory.h"
#include "relay/RelayServer.h"
#include "tests/relay/RelayTestKit.h"
#include "tests/support/LoopbackProcess.h"

namespace {

using namespace std::chrono_literals;
using relay_test::TcpDevice;
using testing_support::ChildProcess;
using testing_support::FreeLoopbackPort;
using testing_support::WaitForLoopbackPort;

// Runs relay nodes against a real Redis and checks that players on different nodes share a room as
// if they were on one. Each test starts its own Redis process in SetUp, then makes nodes that
// connect to it, then devices that connect to the nodes over TCP. Calls and arrivals pass from one
// node to the other through Redis, so a test waits for their effect instead of reading it at once.
// The last two tests end a node, first in good order and then by a kill, and expect its player to
// leave the room.
constexpr const char* kRedisServer = "/usr/bin/redis-server";

class RedisNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping returns from SetUp and the test body is not run, so a machine without Redis reports
    // a skip and not a failure.
    if (!std::filesystem::exists(kRedisServer)) GTEST_SKIP() << "redis-server is not installed";
    redisPort_ = FreeLoopbackPort();
    // Loopback only, with snapshots and the append-only file switched off, so that a test leaves
    // no data behind for the next.
    redis_ = std::make_unique<ChildProcess>(std::vector<std::string>{kRedisServer, "--port", std::to_string(redisPort_),
                                                              "--bind", "127.0.0.1", "--save", "", "--appendonly", "no"});
    ASSERT_TRUE(redis_->running());
    // A running process may not be listening yet, and the nodes connect as soon as they are made.
    ASSERT_TRUE(WaitForLoopbackPort(redisPort_));
  }

  // One node of the test's Redis, run in this process.
  struct Node {
    relay::RelayServer server;
    // Declared after `server` because it is built from the server's context and hub; it is also
    // destroyed before them.
    relay::RedisRoomDirectory directory;
    Node(std::uint16_t redisPort, relay::RedisDirectorySettings settings)
        : server(relay::RelayServerSettings{}), directory(server.context(), server.hub(), {}, settings) {
      // The checks use EXPECT because ASSERT returns from the function and cannot be used in a
      // constructor.
      std::string error;
      EXPECT_TRUE(directory.Connect("127.0.0.1", redisPort, error)) << error;
      // The directory is set before the server starts, so no player can enter a room that the
      // other nodes do not know of.
      server.SetDirectory(&directory);
      EXPECT_TRUE(server.Start(error)) << error;
      directory.Start();
    }
    ~Node() { Stop(); }
    // May be called twice: a test stops a node early and the destructor calls it again.
    void Stop() {
      if (stopped_) return;
      stopped_ = true;
      // The directory finishes its work on the network thread, so it is stopped while the server
      // still runs that thread.
      directory.StopOnNetworkThread(server.context());
      server.Stop();
    }
    std::uint16_t port() const { return server.port(); }

   private:
    bool stopped_ = false;
  };

  std::unique_ptr<Node> MakeNode() {
    relay::RedisDirectorySettings settings;
    // Four heartbeats fit into one lifetime, so a late one does not make a living node look dead,
    // yet a lost node is noticed within a short test.
    settings.heartbeat = 100ms;
    settings.nodeLifetime = 400ms;
    return std::make_unique<Node>(redisPort_, settings);
  }

  std::uint16_t redisPort_ = 0;
  // A member of the fixture, so it outlives the nodes and devices, which are local to each test.
  std::unique_ptr<ChildProcess> redis_;
};

TEST_F(RedisNodes, PlayersOnTwoNodesMeetAndCallEachOtherInOrder) {
  auto one = MakeNode();
  auto two = MakeNode();
  EXPECT_NE(one->directory.nodeId(), two->directory.nodeId());
  TcpDevice a(one->port()), b(two->port()), c(one->port()), d(two->port());
  // The values carry exact types because they are read back with std::get, which throws for any
  // other type.
  a.client.SetLocalPlayerProperties({{"Name", std::string("Ann")}, {"Skin", std::int32_t{3}}});
  b.client.SetLocalPlayerProperties({{"Name", std::string("Bo")}, {"Skin", std::int32_t{1}}});
  ASSERT_TRUE(a.Enter("123456", true));
  ASSERT_TRUE(b.Enter("123456", false));
  // The room's creator learns of the second player only when the news arrives from the other node.
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));
  EXPECT_EQ(std::get<std::string>(a.client.otherPlayers()[0].properties.at("Name")), "Bo");
  EXPECT_EQ(std::get<std::int32_t>(b.client.otherPlayers()[0].properties.at("Skin")), 3);

  // A third player, on either node, is refused; a pin that names no room answers 32758 there too.
  auto refused = [](TcpDevice& device, const std::string& room, bool create, const std::string& line) {
    // Connects step by step, since here the entry is meant to fail; it returns false if the device
    // never gets ready or the expected line is not heard.
    device.client.Connect("1");
    if (!device.Wait([&] { return device.client.IsConnectedAndReady(); })) return false;
    create ? device.client.CreateRoom(room, 2) : device.client.JoinRoom(room);
    return device.Wait([&] { return device.heard.Saw(line); });
  };
  EXPECT_TRUE(refused(c, "123456", false, "join failed " + std::to_string(relay::RelayErrorCode::kRoomFull)));
  EXPECT_TRUE(refused(d, "654321", false, "join failed 32758"));
  // The room was created on the other node, so this refusal shows that names are unique across
  // nodes.
  EXPECT_TRUE(refused(d, "123456", true, "create failed " + std::to_string(relay::RelayErrorCode::kRoomAlreadyExists)));

  // Both directions run at once, with the index as an int one way and as a float the other, so
  // each call can be told apart by its place.
  for (int i = 0; i < 300; ++i) {
    a.client.SendCall(relay::RelayCall{0, "RpcReceiveShoot", {std::int32_t{i}, std::int32_t{0}}});
    b.client.SendCall(relay::RelayCall{0, "OnUpdateTimer", {static_cast<float>(i)}});
  }
  ASSERT_TRUE(b.Wait([&] { return b.heard.calls.size() == 300; }));
  ASSERT_TRUE(a.Wait([&] { return a.heard.calls.size() == 300; }));
  // With exactly 300 calls received, finding i at place i rules out a lost, doubled or reordered
  // call.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(std::get<std::int32_t>(b.heard.calls[static_cast<std::size_t>(i)].args[0]), i);
    EXPECT_EQ(std::get<float>(a.heard.calls[static_cast<std::size_t>(i)].args[0]), static_cast<float>(i));
  }

  // A player who goes is "player left" on the other node.
  b.client.Disconnect();
  EXPECT_TRUE(a.Wait([&] { return a.client.otherPlayers().empty(); }));
}

TEST_F(RedisNodes, ANodeThatStopsIsPlayerLeftToThePlayersOfItsPeers) {
  auto one = MakeNode();
  auto two = MakeNode();
  TcpDevice a(one->port()), b(two->port());
  ASSERT_TRUE(a.Enter("1", true));
  ASSERT_TRUE(b.Enter("1", false));
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));
  two->Stop();
  EXPECT_TRUE(a.Wait([&] { return a.client.otherPlayers().empty(); }, 3000ms));
  // Only the other player is gone: the room lives on at the node that still runs.
  EXPECT_TRUE(a.client.InRoom());
}

TEST_F(RedisNodes, AKilledRelayProcessIsPlayerLeftOnceItsKeyExpires) {
  auto one = MakeNode();
  // The port is chosen here because a separate process cannot be asked for it as a Node can.
  const std::uint16_t port = FreeLoopbackPort();
  ChildProcess node({TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port), "--redis",
              "127.0.0.1:" + std::to_string(redisPort_)});
  ASSERT_TRUE(node.running());
  ASSERT_TRUE(WaitForLoopbackPort(port));

  TcpDevice a(one->port()), b(port);
  ASSERT_TRUE(a.Enter("1", true));
  ASSERT_TRUE(b.Enter("1", false));
  ASSERT_TRUE(a.Wait([&] { return a.client.otherPlayers().size() == 1; }));
  // SIGKILL cannot be caught, so the process gets no chance to tell its peers. It does not have
  // the short lifetime set in MakeNode, hence the longer wait of 6 s.
  node.Stop(SIGKILL);
  // No goodbye from a killed node: its "alive" key lives 3 s, then its players are gone.
  EXPECT_TRUE(a.Wait([&] { return a.client.otherPlayers().empty(); }, 6000ms));
}

}  // namespace
