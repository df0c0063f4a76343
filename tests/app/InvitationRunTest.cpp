// Two headless runs meet through an invitation link: one shares it, the other, already running, is
// handed it by a second start with --open-link, joins the room, and both play the battle out.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <future>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/LoopbackProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using testing_support::ChildProcess;
using testing_support::GameExit;

// Tests the hand-over of an invitation link with real processes. In the first test a relay and two
// games run side by side, and the inviter's log paces the test: once the link appears there, a
// third start passes it to the invitee. The second test opens a link with no game running, so that
// start has to go on as the game itself. Each test sets its own XDG_RUNTIME_DIR, shared by its
// runs.
TEST(InvitationRun, ALinkHandedToARunningGameJoinsTheInvitersRoomAndBothPlayTheBattleOut) {
  testing_support::ScratchDataDir inviter, invitee, runtimeDir;
  // The XDG rules want the runtime folder open to its owner alone.
  ASSERT_EQ(::chmod(runtimeDir.path().c_str(), 0700), 0);
  const std::uint16_t port = testing_support::FreeLoopbackPort();
  ChildProcess node({TUVRIK_RELAY_BINARY, "--listen", "127.0.0.1:" + std::to_string(port)}, true);
  // The relay must be listening before either game is given its address.
  ASSERT_TRUE(testing_support::WaitForLoopbackPort(port));
  const std::string env = "XDG_RUNTIME_DIR=" + runtimeDir.path().string() + " " + TUVRIK_BINARY;
  const std::string relay = " --relay 127.0.0.1:" + std::to_string(port);
  // The lambda holds references to env and relay. Both are declared before the futures, whose
  // destructors wait for their runs, so the strings outlive the threads even when an assertion
  // leaves the test early.
  auto run = [&](const std::string& args) { return testing_support::RunGameProcess("env", env + relay + args); };

  auto first = std::async(std::launch::async, run,
                          " --headless --autoplay --invite --seed 3 --data-dir " + inviter.path().string());
  // Naming a scene matters here, since --autoplay alone would start the invitee in a battle.
  auto second = std::async(std::launch::async, run,
                           " --headless --autoplay --scene Start --seed 4 --data-dir " + invitee.path().string());
  const std::string link = testing_support::AwaitLogLine(inviter / "tuvrik.log", "Share dialog: ");
  ASSERT_FALSE(link.empty()) << "the inviter shared no link";
  EXPECT_NE(link.find("_Version2_"), std::string::npos) << link;

  // The invitee's data folder is given again, so this start meets the game already running there;
  // it should deliver the link and exit with 0.
  const GameExit handOver =
      testing_support::RunGameProcess("env", env + " --data-dir " + invitee.path().string() + " --open-link '" + link + "'");
  EXPECT_EQ(handOver.status, 0) << handOver.output;
  EXPECT_NE(handOver.output.find("handed to the running game"), std::string::npos) << handOver.output;

  testing_support::ExpectOneBattle(first.get(), second.get());
}

TEST(InvitationRun, ALinkWithNoGameRunningStartsTheGameItself) {
  testing_support::ScratchDataDir dir, runtimeDir;
  ASSERT_EQ(::chmod(runtimeDir.path().c_str(), 0700), 0);
  const GameExit run = testing_support::RunGameProcess(
      "env", "XDG_RUNTIME_DIR=" + runtimeDir.path().string() + " " + TUVRIK_BINARY +
                 " --headless --frames 5 --data-dir " + dir.path().string() + " --open-link 'https://x.example/a b'");
  // A refused link is dropped with a message and does not fail the run.
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("handed to the running game"), std::string::npos);
  EXPECT_NE(run.output.find("a received link was dropped"), std::string::npos) << "a link with a blank is refused";
}

}  // namespace
