// Two headless runs meet through an invitation link: one shares it, the other, already running, is
// handed it by a second start with --open-link, joins the room, and both play the battle out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/GameProcess.h"
#include "tests/support/LoopbackProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::GameExit;

constexpr const char* kShared = "Share dialog: ";
constexpr auto kLinkWait = std::chrono::seconds(60);  // wall clock, for the first run to share

// The link the first run's share dialog wrote to its log, once it is there.
std::string SharedLink(const std::filesystem::path& log) {
  std::ifstream in(log);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t at = line.find(kShared);
    if (at != std::string::npos) return line.substr(at + std::string(kShared).size());
  }
  return {};
}

std::string Tail(const GameExit& run) { return run.output.substr(run.output.size() > 3000 ? run.output.size() - 3000 : 0); }

TEST(InvitationRun, ALinkHandedToARunningGameJoinsTheInvitersRoomAndBothPlayTheBattleOut) {
  testing_support::ScratchDataDir inviter, invitee, runtimeDir;
  ASSERT_EQ(::chmod(runtimeDir.path().c_str(), 0700), 0);
  const std::uint16_t port = testing_support::FreeLoopbackPort();
  ChildProcess node({TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port)}, true);
  ASSERT_TRUE(testing_support::WaitForLoopbackPort(port));
  const std::string env = "XDG_RUNTIME_DIR=" + runtimeDir.path().string() + " " + TUVRIK_BINARY;
  const std::string relay = " --relay 127.0.0.1:" + std::to_string(port);
  auto run = [&](const std::string& args) { return testing_support::RunGameProcess("env", env + relay + args); };

  auto first = std::async(std::launch::async, run,
                          " --headless --autoplay --invite --seed 3 --data-dir " + inviter.path().string());
  auto second = std::async(std::launch::async, run,
                           " --headless --autoplay --scene Start --seed 4 --data-dir " + invitee.path().string());
  std::string link;
  const auto deadline = std::chrono::steady_clock::now() + kLinkWait;
  while ((link = SharedLink(inviter / "tuvrik.log")).empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_FALSE(link.empty()) << "the inviter shared no link";
  EXPECT_NE(link.find("_Version2_"), std::string::npos) << link;

  const GameExit handOver =
      testing_support::RunGameProcess("env", env + " --data-dir " + invitee.path().string() + " --open-link '" + link + "'");
  EXPECT_EQ(handOver.status, 0) << handOver.output;
  EXPECT_NE(handOver.output.find("handed to the running game"), std::string::npos) << handOver.output;

  const GameExit ra = first.get(), rb = second.get();
  ASSERT_EQ(ra.status, 0) << Tail(ra);
  ASSERT_EQ(rb.status, 0) << Tail(rb);
  const auto sa = testing_support::ReadBattleSummary(ra), sb = testing_support::ReadBattleSummary(rb);
  EXPECT_TRUE((sa.winner == "player") != (sb.winner == "player")) << sa.winner << " " << sb.winner;
  EXPECT_EQ(sa.own, sb.other);
  EXPECT_EQ(sa.other, sb.own);
  EXPECT_GT(sa.own + sa.other, 0);
}

TEST(InvitationRun, ALinkWithNoGameRunningStartsTheGameItself) {
  testing_support::ScratchDataDir dir, runtimeDir;
  ASSERT_EQ(::chmod(runtimeDir.path().c_str(), 0700), 0);
  const GameExit run = testing_support::RunGameProcess(
      "env", "XDG_RUNTIME_DIR=" + runtimeDir.path().string() + " " + TUVRIK_BINARY +
                 " --headless --frames 5 --data-dir " + dir.path().string() + " --open-link 'https://x.example/a b'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("handed to the running game"), std::string::npos);
  EXPECT_NE(run.output.find("a received link was dropped"), std::string::npos) << "a link with a blank is refused";
}

}  // namespace
