// Two headless runs of the game play one pin game through relay nodes on loopback.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/LoopbackProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::FreeLoopbackPort;
using testing_support::GameExit;
using testing_support::WaitForLoopbackPort;

// Starts relay node processes on loopback ports, runs the game executable twice at the same time
// with one pin, and compares what the two runs printed. StartNode brings a node up and waits for
// its port; ExpectOnePinGame runs and judges the pair; the tests differ in whether both runs share
// a node or sit on two nodes joined by one Redis. Each server has to be listening before the
// process that connects to it starts, and its handle is held until both runs have ended.
constexpr const char* kRedisServer = "/usr/bin/redis-server";

std::unique_ptr<ChildProcess> StartNode(std::uint16_t port, std::optional<std::uint16_t> redis = std::nullopt) {
  std::vector<std::string> args{TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port)};
  if (redis) args.insert(args.end(), {"--redis", "127.0.0.1:" + std::to_string(*redis)});
  auto node = std::make_unique<ChildProcess>(args, true);
  // A node that does not come up is recorded as a failure and still returned: the fatal ASSERT
  // macros return without a value, so they cannot be used in a function that has to return one.
  EXPECT_TRUE(WaitForLoopbackPort(port));
  return node;
}

// Both runs ask for the room at once: one creates it, the other finds it there and joins.
void ExpectOnePinGame(std::uint16_t nodeA, std::uint16_t nodeB, const std::string& pin) {
  testing_support::ScratchDataDir a, b;
  auto run = [&pin](std::uint16_t node, const std::filesystem::path& dir, int seed) {
    return testing_support::RunGameProcess(
        TUVRIK_BINARY, "--headless --autoplay --verbose --pin " + pin + " --relay 127.0.0.1:" + std::to_string(node) +
                           " --seed " + std::to_string(seed) + " --data-dir " + dir.string());
  };
  // Each run needs its own thread. With a deferred launch the second game would start only at its
  // get(), after the first had already finished without an opponent.
  auto first = std::async(std::launch::async, run, nodeA, a.path(), 3);
  auto second = std::async(std::launch::async, run, nodeB, b.path(), 4);
  const GameExit ra = first.get(), rb = second.get();
  ASSERT_EQ(ra.status, 0) << ra.output.substr(ra.output.size() > 3000 ? ra.output.size() - 3000 : 0);
  ASSERT_EQ(rb.status, 0) << rb.output.substr(rb.output.size() > 3000 ? rb.output.size() - 3000 : 0);
  const bool aCreated = ra.output.find("Pin game: created room " + pin) != std::string::npos;
  const bool bCreated = rb.output.find("Pin game: created room " + pin) != std::string::npos;
  EXPECT_NE(aCreated, bCreated) << "one run creates the room, the other joins it";
  const auto sa = testing_support::ReadBattleSummary(ra), sb = testing_support::ReadBattleSummary(rb);
  // One battle seen from both sides: one win and one loss, every shot of one side heard by the other.
  EXPECT_TRUE((sa.winner == "player") != (sb.winner == "player")) << sa.winner << " " << sb.winner;
  EXPECT_EQ(sa.own, sb.other);
  EXPECT_EQ(sa.other, sb.own);
  // Two summaries that counted nothing would satisfy both equalities as 0 == 0, so at least one
  // shot is required.
  EXPECT_GT(sa.own + sa.other, 0);
  for (const GameExit* r : {&ra, &rb}) {
    EXPECT_EQ(r->output.find("Refused "), std::string::npos);
    EXPECT_EQ(r->output.find("Dropped opponent"), std::string::npos);
  }
}

TEST(PinGameRun, TwoHeadlessRunsPlayOneBattleThroughOneRelayNode) {
  const std::uint16_t port = FreeLoopbackPort();
  auto node = StartNode(port);
  ExpectOnePinGame(port, port, "731904");
}

TEST(PinGameRun, TwoRunsOnTwoRelayNodesSharingARedisPlayOneBattle) {
  if (!std::filesystem::exists(kRedisServer)) GTEST_SKIP() << "redis-server is not installed";
  const std::uint16_t redisPort = FreeLoopbackPort();
  ChildProcess redis({kRedisServer, "--port", std::to_string(redisPort), "--bind", "127.0.0.1", "--save", "",
                      "--appendonly", "no"},
                     true);
  ASSERT_TRUE(WaitForLoopbackPort(redisPort));
  const std::uint16_t one = FreeLoopbackPort();
  auto nodeOne = StartNode(one, redisPort);
  const std::uint16_t two = FreeLoopbackPort();
  auto nodeTwo = StartNode(two, redisPort);
  // The room made through one node has to be found through the other, and the shared Redis is the
  // only link the nodes are given.
  ExpectOnePinGame(one, two, "582266");
}

}  // namespace
