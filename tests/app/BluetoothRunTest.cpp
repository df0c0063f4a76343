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

std::string Tail(const GameExit& run) { return run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0); }

TEST(BluetoothRun, TwoHeadlessRunsPairOverTheirRadiosAndPlayOneBattle) {
  const std::uint16_t port = testing_support::FreeLoopbackPort();
  testing_support::ScratchDataDir a, b;
  auto run = [port](const std::string& dir, int seed) {
    return testing_support::RunGameProcess(TUVRIK_BINARY, "--headless --autoplay --bluetooth " + std::to_string(port) +
                                                              " --seed " + std::to_string(seed) + " --data-dir " + dir);
  };
  auto first = std::async(std::launch::async, run, a.path().string(), 3);
  auto second = std::async(std::launch::async, run, b.path().string(), 4);
  const GameExit ra = first.get(), rb = second.get();
  ASSERT_EQ(ra.status, 0) << Tail(ra);
  ASSERT_EQ(rb.status, 0) << Tail(rb);
  const auto sa = testing_support::ReadBattleSummary(ra), sb = testing_support::ReadBattleSummary(rb);
  EXPECT_TRUE((sa.winner == "player") != (sb.winner == "player")) << sa.winner << " " << sb.winner;
  EXPECT_EQ(sa.own, sb.other) << "every shot of one side heard by the other";
  EXPECT_EQ(sa.other, sb.own);
  EXPECT_GT(sa.own + sa.other, 0);
  for (const GameExit* r : {&ra, &rb}) {
    EXPECT_EQ(r->output.find("Refused "), std::string::npos);
    EXPECT_EQ(r->output.find("Dropped Bluetooth"), std::string::npos);
  }
}

}  // namespace
