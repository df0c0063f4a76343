// The relay client over the in-process relay: requests, callbacks on the main thread, refusals.
#include <gtest/gtest.h>

#include "platform/relay/InProcessRelay.h"
#include "platform/relay/RelayClient.h"
#include "tests/support/RelayCallbackRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::RelayCall;
using platform::RelayClient;
using platform::RelayClientState;
using testing_support::RelayCallbackRecorder;
using testing_support::TestWorld;

// One device: its own runtime and client, on a relay the test shares between devices.
struct Device {
  // The world comes first because members are built in declaration order and the client's
  // constructor takes the main-thread queue and log from it.
  TestWorld world;
  RelayClient client;
  RelayCallbackRecorder heard;

  // The link factory keeps a reference to the relay, so the relay must outlive the device. The
  // tests ensure this by declaring the relay first.
  explicit Device(platform::InProcessRelay& relay)
      : client(world.runtime().mainThread(), world.runtime().log(), [&relay] { return relay.NewLink(); }) {
    client.AddCallbackTarget(&heard);
  }
  void Step() { world.Step(); }
};

// Devices step in the order given within a frame. Whatever a later device's step queues for an
// earlier one is picked up in the next frame, which is why two frames are the default.
void StepAll(std::initializer_list<Device*> devices, int frames = 2) {
  for (int i = 0; i < frames; ++i) {
    for (Device* d : devices) d->Step();
  }
}

TEST(RelayClient, TwoDevicesMeetExchangePropertiesAndCallsInOrder) {
  platform::InProcessRelay relay;
  Device a(relay), b(relay);
  // Properties are set before connecting so that they are already known when the players meet:
  // each side later reads the other's from the room's player list or from the entered callback.
  a.client.SetLocalPlayerProperties({{"Name", std::string("Ann")}, {"Skin", std::int32_t{2}}});
  b.client.SetLocalPlayerProperties({{"Name", std::string("Bo")}, {"Skin", std::int32_t{4}}});

  ASSERT_TRUE(a.client.Connect("1"));
  ASSERT_TRUE(b.client.Connect("1"));
  // Connect only queues its answer. Nothing may reach the recorder until the device's own world is
  // stepped.
  EXPECT_TRUE(a.heard.lines.empty()) << "callbacks wait for the main thread";
  StepAll({&a, &b});
  ASSERT_TRUE(a.client.JoinLobby());
  ASSERT_TRUE(b.client.JoinLobby());
  StepAll({&a, &b});
  EXPECT_EQ(a.heard.lines, (std::vector<std::string>{"connected", "joined lobby", "rooms 0"}));

  ASSERT_TRUE(a.client.CreateRoom("123456", 2));
  StepAll({&a, &b});
  ASSERT_TRUE(b.client.JoinRoom("123456"));
  StepAll({&a, &b});
  // The creator hears both that the room was created and that it joined; the second device hears
  // only the join.
  EXPECT_TRUE(a.heard.Saw("created"));
  EXPECT_TRUE(a.heard.Saw("joined"));
  EXPECT_FALSE(b.heard.Saw("created"));
  EXPECT_TRUE(b.heard.Saw("joined"));
  EXPECT_TRUE(a.client.InRoom());
  EXPECT_EQ(b.client.roomName(), "123456");
  ASSERT_EQ(b.client.otherPlayers().size(), 1u);
  EXPECT_EQ(std::get<std::string>(b.client.otherPlayers()[0].properties.at("Name")), "Ann");
  ASSERT_EQ(a.heard.entered.size(), 1u);
  EXPECT_EQ(std::get<std::int32_t>(a.heard.entered[0].properties.at("Skin")), 4);

  // The calls cover differing argument shapes: none, several integers, an array among integers, a
  // boolean and a float. Integers are spelled as std::int32_t so that they select the intended
  // alternative of the argument type.
  const std::vector<RelayCall> sent = {
      {0, "RpcPlayerReady", {}},
      {0, "RpcReceiveCustomShoot", {std::int32_t{515}, std::int32_t{2}, std::int32_t{5}}},
      {0, "RpcReceiveShipSinked", {std::int32_t{1}, std::vector<std::int32_t>{1, 2}, std::int32_t{2}, std::int32_t{1},
                                   std::int32_t{1}, std::int32_t{0}}},
      {0, "RpcPlayerMove", {true}},
      {0, "OnUpdateTimer", {14.5f}},
  };
  for (const auto& c : sent) ASSERT_TRUE(a.client.SendCall(c));
  StepAll({&a, &b});
  // Comparing the whole vector checks order and argument types as well as the names. The sender
  // gets no echo of its own calls.
  EXPECT_EQ(b.heard.calls, sent);
  EXPECT_TRUE(a.heard.calls.empty());

  a.client.Disconnect();
  StepAll({&a, &b});
  // The local player's id is still readable after the client has disconnected, so it can be used
  // to name who left.
  EXPECT_TRUE(b.heard.Saw("left " + std::to_string(a.client.localPlayer().id)));
  EXPECT_TRUE(a.heard.Saw("disconnected DisconnectByClientLogic"));
  EXPECT_TRUE(b.client.otherPlayers().empty());
}

TEST(RelayClient, RefusedRoomRequestsReportTheirCodeAndLeaveTheClientInTheLobby) {
  platform::InProcessRelay relay;
  Device a(relay), b(relay), c(relay);
  for (Device* d : {&a, &b, &c}) d->client.Connect("1");
  StepAll({&a, &b, &c});
  c.client.JoinLobby();
  StepAll({&a, &b, &c});

  // No room with this name exists. The failed join puts the client back in the lobby state it came
  // from, not into a disconnected one.
  ASSERT_TRUE(c.client.JoinRoom("000000"));
  StepAll({&a, &b, &c});
  EXPECT_TRUE(c.heard.Saw("join failed 32758"));
  EXPECT_EQ(c.client.state(), RelayClientState::JoinedLobby);

  a.client.CreateRoom("1", 2);
  StepAll({&a, &b, &c});
  b.client.JoinRoom("1");
  StepAll({&a, &b, &c});
  // The room was created for two players and now holds a and b, so c is the third and must be
  // turned away without a hearing that anyone entered.
  c.client.JoinRoom("1");
  StepAll({&a, &b, &c});
  EXPECT_TRUE(c.heard.Saw("join failed " + std::to_string(relay::RelayErrorCode::kRoomFull)));
  EXPECT_FALSE(a.heard.Saw("entered " + std::to_string(c.client.localPlayer().id)));
}

TEST(RelayClient, RequestsTheStateDoesNotAllowAreRefusedAndSendNothing) {
  platform::InProcessRelay relay;
  Device a(relay);
  // Before Connect, requests for the lobby, a room or a call return false at once.
  EXPECT_FALSE(a.client.JoinLobby());
  EXPECT_FALSE(a.client.CreateRoom("1", 2));
  EXPECT_FALSE(a.client.SendCall({0, "RpcPlayerReady", {}}));
  EXPECT_FALSE(a.client.Connect(""));
  ASSERT_TRUE(a.client.Connect("1"));
  // The first attempt has not been answered yet, as the world was not stepped, and a second one is
  // refused meanwhile.
  EXPECT_FALSE(a.client.Connect("1"));
  a.Step();
  // Now the state permits creating a room, so these two refusals come from the arguments: a space
  // in the name, and a size of 3.
  EXPECT_FALSE(a.client.CreateRoom("bad name", 2));
  EXPECT_FALSE(a.client.CreateRoom("1", 3));
  ASSERT_TRUE(a.client.CreateRoom("1", 2));
  a.Step();
  EXPECT_FALSE(a.client.SendCall({0, "Rpc Player", {}}));
  EXPECT_FALSE(a.client.SendCall({0, "Rpc", {std::vector<std::int32_t>(300, 1)}}));
  // The relay saw no frame it had to refuse, which shows that the client itself stopped the bad
  // requests above.
  EXPECT_EQ(relay.counts().framesRefused, 0u);
}

TEST(RelayClient, ARelayThatDropsEveryoneIsReportedWithItsCause) {
  platform::InProcessRelay relay;
  Device a(relay);
  a.client.Connect("1");
  a.Step();
  relay.DropAll();
  a.Step();
  EXPECT_TRUE(a.heard.Saw("disconnected DisconnectByServerLogic"));
  EXPECT_EQ(a.client.state(), RelayClientState::Disconnected);
  // and it may connect again
  ASSERT_TRUE(a.client.Connect("1"));
  a.Step();
  EXPECT_TRUE(a.client.IsConnectedAndReady());
}

TEST(RelayClient, AClientGoneBeforeItsAnswersArriveIsNotCalled) {
  platform::InProcessRelay relay;
  TestWorld world;
  RelayCallbackRecorder heard;
  {
    // The inner scope destroys the client while the answer to Connect is still queued in the
    // world, which lives on.
    RelayClient client(world.runtime().mainThread(), world.runtime().log(), [&relay] { return relay.NewLink(); });
    client.AddCallbackTarget(&heard);
    client.Connect("1");
  }
  // Running the queue now must not reach the recorder through the destroyed client. The relay must
  // also have let go of its player, hence the count of 0.
  world.Step(2);
  EXPECT_TRUE(heard.lines.empty());
  EXPECT_EQ(relay.counts().players, 0u);
}

}  // namespace
