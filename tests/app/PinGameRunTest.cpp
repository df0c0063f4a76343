// Two headless runs of the game play one pin game through relay nodes on loopback: asking for the
// room straight away, or the players' way, through the network menu's pin popups.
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

constexpr const char* kRedisServer = "/usr/bin/redis-server";

std::unique_ptr<ChildProcess> StartNode(std::uint16_t port, std::optional<std::uint16_t> redis = std::nullopt) {
  std::vector<std::string> args{TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port)};
  if (redis) args.insert(args.end(), {"--redis", "127.0.0.1:" + std::to_string(*redis)});
  auto node = std::make_unique<ChildProcess>(args, true);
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
  auto first = std::async(std::launch::async, run, nodeA, a.path(), 3);
  auto second = std::async(std::launch::async, run, nodeB, b.path(), 4);
  const GameExit ra = first.get(), rb = second.get();
  testing_support::ExpectOneBattle(ra, rb);
  const bool aCreated = ra.output.find("Pin game: created room " + pin) != std::string::npos;
  const bool bCreated = rb.output.find("Pin game: created room " + pin) != std::string::npos;
  EXPECT_NE(aCreated, bCreated) << "one run creates the room, the other joins it";
}

TEST(PinGameRun, TwoHeadlessRunsPlayOneBattleThroughOneRelayNode) {
  const std::uint16_t port = FreeLoopbackPort();
  auto node = StartNode(port);
  ExpectOnePinGame(port, port, "731904");
}

TEST(PinGameRun, OneRunCreatesAPinInThePopupTheOtherTypesItAndBothPlayTheBattleOut) {
  const std::uint16_t port = FreeLoopbackPort();
  auto node = StartNode(port);
  testing_support::ScratchDataDir a, b;
  auto run = [port](const std::filesystem::path& dir, int seed, const std::string& more) {
    return testing_support::RunGameProcess(
        TUVRIK_BINARY, "--headless --autoplay --verbose --pin-popups --relay 127.0.0.1:" + std::to_string(port) +
                           " --seed " + std::to_string(seed) + " --data-dir " + dir.string() + more);
  };
  auto creator = std::async(std::launch::async, run, a.path(), 3, "");
  const std::string pin =
      testing_support::AwaitLogLine(a.path() / "tuvrik.log", "Pin game: the create popup shows pin ");
  ASSERT_EQ(pin.size(), 6u) << "the creator's popup showed no pin: " << pin;
  auto joiner = std::async(std::launch::async, run, b.path(), 4, " --pin " + pin);
  const GameExit ra = creator.get(), rb = joiner.get();
  testing_support::ExpectOneBattle(ra, rb);
  EXPECT_NE(ra.output.find("Pin room created: True"), std::string::npos) << "the popup made the room";
  EXPECT_NE(rb.output.find("Pin game: typed pin " + pin), std::string::npos);
  EXPECT_NE(rb.output.find("Join room " + pin), std::string::npos) << "the six typed digits joined";
  for (const GameExit* r : {&ra, &rb}) EXPECT_EQ(r->output.find("Pin game: created room"), std::string::npos);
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
  ExpectOnePinGame(one, two, "582266");
}

}  // namespace
