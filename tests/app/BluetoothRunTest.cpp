// Two headless runs of the game play one Bluetooth battle, their simulated radios joined on loopback.
#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/LoopbackProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using testing_support::GameExit;

// Starts two copies of the game at once on one loopback port, each with its own seed and data
// folder, and checks that their results describe the same battle.
TEST(BluetoothRun, TwoHeadlessRunsPairOverTheirRadiosAndPlayOneBattle) {
  const std::uint16_t port = testing_support::FreeLoopbackPort();
  testing_support::ScratchDataDir a, b;
  auto run = [port](const std::string& dir, int seed) {
    return testing_support::RunGameProcess(TUVRIK_BINARY, "--headless --autoplay --bluetooth " + std::to_string(port) +
                                                              " --seed " + std::to_string(seed) + " --data-dir " + dir);
  };
  // The async policy gives each run its own thread; a deferred run would begin only at get(),
  // leaving the first game to wait for a partner not yet started.
  auto first = std::async(std::launch::async, run, a.path().string(), 3);
  auto second = std::async(std::launch::async, run, b.path().string(), 4);
  const GameExit ra = first.get(), rb = second.get();
  testing_support::ExpectOneBattle(ra, rb);
  for (const GameExit* r : {&ra, &rb}) {
    EXPECT_EQ(r->output.find("Dropped Bluetooth"), std::string::npos) << testing_support::Tail(*r);
  }
}

}  // namespace
