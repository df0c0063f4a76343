// The scriptable relay client answers as its script says.
#include <gtest/gtest.h>

#include "tests/support/FakeRelayClient.h"
#include "tests/support/RelayCallbackRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::RelayCallbackRecorder;
using testing_support::TestWorld;

TEST(FakeRelayClient, PlaysTheRelaysAnswersAsScripted) {
  TestWorld world;
  testing_support::FakeRelayClient fake(world.runtime());
  RelayCallbackRecorder heard;
  fake.AddCallbackTarget(&heard);
  // A scripted failure of a room request reaches the callbacks as code 32758, the same code a
  // client of the in-process relay gets for a room that does not exist.
  fake.roomAnswer = testing_support::Answer::Failure("no room");
  fake.Connect("1");
  world.Step();
  fake.JoinRoom("123456");
  world.Step();
  EXPECT_EQ(heard.lines, (std::vector<std::string>{"connected", "join failed 32758"}));
  // The answer is read when a request is made, so changing it here affects CreateRoom but not the
  // join already answered.
  fake.roomAnswer = testing_support::Answer::Now();
  fake.CreateRoom("123456", 2);
  world.Step();
  // The id given here is the one reported when the opponent leaves: 9 gives "left 9".
  fake.OpponentEnters({9, {{"Name", std::string("Bo")}}});
  fake.OpponentCalls({0, "RpcPlayerReady", {}});
  fake.OpponentLeaves();
  world.Step();
  EXPECT_EQ(heard.lines.back(), "left 9");
  EXPECT_EQ(heard.calls.size(), 1u);
  EXPECT_TRUE(fake.SendCall({0, "RpcRevengeRequest", {}}));
  // Calls the game sends are kept in sentCalls, apart from those the opponent makes, which go to
  // the recorder.
  EXPECT_EQ(fake.sentCalls().size(), 1u);
  EXPECT_EQ(fake.calls().Count("CreateRoom"), 1);
}

}  // namespace
