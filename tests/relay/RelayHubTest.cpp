// The relay's room logic with in-memory peers: rooms by name, refusals, routing, leaving.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "relay/RelayHub.h"

namespace {

using namespace relay;

// Runs the hub's room logic with no sockets or waiting. A peer registers with the hub through
// Attach, and the id it gets back is how later messages name it. Requests go in already decoded
// through HubRig, while the hub's answers come back as encoded frames that Peer decodes and keeps
// in arrival order. Answers are in place as soon as the call returns, so tests check them on the
// next line; only later room counts for the lobby need a Tick. Each test builds its own rig, so no
// rooms carry over.
struct Peer final : IRelayPeer {
  std::int32_t id = 0;
  std::vector<ServerMessage> got;
  // Empty until the hub closes this peer, so a false value means the connection is still open.
  std::optional<RelayDisconnectCause> closed;

  void Send(const Frame& frame) override {
    std::string error;
    // The first four bytes are the length prefix; the decoder takes only the body after it.
    auto m = DecodeServerMessage(std::span<const std::uint8_t>(frame).subspan(4), error);
    // On a bad frame this returns from Send alone: the failure is recorded, nothing is stored and
    // the test runs on.
    ASSERT_TRUE(m) << error;
    got.push_back(*m);
  }
  void Close(RelayDisconnectCause cause) override { closed = cause; }

  // Copies out the messages of one type in the order they arrived, skipping the others.
  template <class T>
  std::vector<T> All() const {
    std::vector<T> out;
    for (const auto& m : got) {
      if (const T* t = std::get_if<T>(&m)) out.push_back(*t);
    }
    return out;
  }
  // The newest message of type T. With none it records a failure and returns a default T, because
  // back() on an empty vector is undefined and ASSERT cannot be used in a function that returns a
  // value.
  template <class T>
  T Last() const {
    auto all = All<T>();
    EXPECT_FALSE(all.empty());
    return all.empty() ? T{} : all.back();
  }
};

struct HubRig {
  RelayHub hub;
  // A deque because emplace_back leaves existing elements where they are. The hub and the tests
  // hold references to earlier peers, which a growing vector would invalidate.
  std::deque<Peer> peers;

  Peer& Connect(const std::string& version = "1", RelayProperties properties = {}) {
    Peer& p = peers.emplace_back();
    p.id = hub.Attach(p);
    // Hello has to come first: a peer that sends a room request before it is closed with
    // ProtocolError.
    hub.OnMessage(p.id, client::Hello{version});
    // Nothing is sent for empty properties, so a plain peer starts with no messages but those its
    // Hello brings.
    if (!properties.empty()) hub.OnMessage(p.id, client::SetProperties{properties});
    return p;
  }
  // Skips encoding, so frame parsing plays no part here; the malformed-frame test goes through
  // OnFrame instead.
  void Say(Peer& p, const ClientMessage& m) { hub.OnMessage(p.id, m); }
};

TEST(RelayHub, TwoPlayersMeetInARoomByNameWithTheirProperties) {
  HubRig rig;
  Peer& a = rig.Connect("1", {{"Name", std::string("Ann")}, {"Skin", std::int32_t{2}}});
  Peer& b = rig.Connect("1", {{"Name", std::string("Bo")}, {"Skin", std::int32_t{5}}});
  EXPECT_EQ(a.Last<server::Welcome>().playerId, a.id);

  rig.Say(a, client::CreateRoom{"123456", 2});
  auto created = a.Last<server::RoomJoined>();
  EXPECT_TRUE(created.created);
  EXPECT_EQ(created.name, "123456");
  ASSERT_EQ(created.players.size(), 1u);

  // The joiner gets the whole player list, itself included, while the player already there gets
  // only a PlayerEntered for the newcomer.
  rig.Say(b, client::JoinRoom{"123456"});
  auto joined = b.Last<server::RoomJoined>();
  EXPECT_FALSE(joined.created);
  ASSERT_EQ(joined.players.size(), 2u);
  // The player who was in the room first is listed first.
  EXPECT_EQ(joined.players[0].id, a.id);
  EXPECT_EQ(std::get<std::string>(joined.players[0].properties.at("Name")), "Ann");
  auto entered = a.Last<server::PlayerEntered>();
  EXPECT_EQ(entered.player.id, b.id);
  EXPECT_EQ(std::get<std::int32_t>(entered.player.properties.at("Skin")), 5);
  EXPECT_EQ(rig.hub.counts().rooms, 1u);
}

TEST(RelayHub, RoomRequestsAreRefusedWithTheirCodes) {
  struct Case {
    const char* name;
    // Brings a fresh hub into the state that causes the refusal; the second argument is the peer
    // that will make the request.
    std::function<void(HubRig&, Peer&)> before;
    ClientMessage request;
    // The failure must say whether it answers a create or a join, as the client gets the same
    // message type for both.
    bool create;
    std::int32_t code;
  };
  // Rooms are kept apart by game version: room "1" made by a version "2" player does not exist for
  // a version "1" player, who gets the same code as for an unknown pin.
  const std::vector<Case> cases = {
      {"a pin that names no room", [](HubRig&, Peer&) {}, client::JoinRoom{"999999"}, false,
       RelayErrorCode::kRoomDoesNotExist},
      {"a third player",
       [](HubRig& rig, Peer&) {
         // Two others fill the room of two, which makes the requesting peer the third.
         Peer& x = rig.Connect();
         Peer& y = rig.Connect();
         rig.Say(x, client::CreateRoom{"1", 2});
         rig.Say(y, client::JoinRoom{"1"});
       },
       client::JoinRoom{"1"}, false, RelayErrorCode::kRoomFull},
      {"a name taken", [](HubRig& rig, Peer&) { rig.Say(rig.Connect(), client::CreateRoom{"1", 2}); },
       client::CreateRoom{"1", 2}, true, RelayErrorCode::kRoomAlreadyExists},
      {"a room of another game version", [](HubRig& rig, Peer&) { rig.Say(rig.Connect("2"), client::CreateRoom{"1", 2}); },
       client::JoinRoom{"1"}, false, RelayErrorCode::kRoomDoesNotExist},
      {"a second room while in one", [](HubRig& rig, Peer& me) { rig.Say(me, client::CreateRoom{"1", 2}); },
       client::CreateRoom{"2", 2}, true, RelayErrorCode::kInvalidRequest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, since several of them create a room named "1".
    HubRig rig;
    Peer& me = rig.Connect();
    c.before(rig, me);
    rig.Say(me, c.request);
    auto failed = me.Last<server::RequestFailed>();
    EXPECT_EQ(failed.create, c.create);
    EXPECT_EQ(failed.code, c.code);
    // A refused request is an answer, not an offence: the connection stays open.
    EXPECT_FALSE(me.closed);
  }
}

TEST(RelayHub, CallsReachOnlyTheOtherPlayerOfTheRoomInOrder) {
  HubRig rig;
  Peer& a = rig.Connect();
  Peer& b = rig.Connect();
  Peer& c = rig.Connect();
  Peer& d = rig.Connect();
  rig.Say(a, client::CreateRoom{"1", 2});
  rig.Say(b, client::JoinRoom{"1"});
  rig.Say(c, client::CreateRoom{"2", 2});
  rig.Say(d, client::JoinRoom{"2"});
  // The first argument counts 0 to 99, so the receiver's list shows any loss, repeat or change of
  // order.
  for (int i = 0; i < 100; ++i) rig.Say(a, client::SendCall{RelayCall{1, "RpcReceiveShoot", {std::int32_t{i}, std::int32_t{0}}}});

  auto calls = b.All<server::CallFrom>();
  // Stops here on a wrong count, because the loop below indexes up to 99.
  ASSERT_EQ(calls.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(calls[static_cast<std::size_t>(i)].sender, a.id);
    EXPECT_EQ(std::get<std::int32_t>(calls[static_cast<std::size_t>(i)].call.args[0]), i);
  }
  // The sender does not hear its own calls, and the second room hears nothing.
  EXPECT_TRUE(a.All<server::CallFrom>().empty());
  EXPECT_TRUE(c.All<server::CallFrom>().empty());
  EXPECT_TRUE(d.All<server::CallFrom>().empty());
}

TEST(RelayHub, APlayerWhoGoesIsPlayerLeftAndAnEmptyRoomIsFreed) {
  HubRig rig;
  Peer& a = rig.Connect();
  Peer& b = rig.Connect();
  rig.Say(a, client::CreateRoom{"1", 2});
  rig.Say(b, client::JoinRoom{"1"});
  // The connection goes without a LeaveRoom, yet the other player must be told just the same.
  rig.hub.Detach(b.id);
  EXPECT_EQ(a.Last<server::PlayerLeft>().playerId, b.id);
  rig.Say(a, client::SendCall{RelayCall{0, "RpcPlayerReady", {}}});  // no one to hear it
  rig.Say(a, client::LeaveRoom{});
  EXPECT_EQ(rig.hub.counts().rooms, 0u);
  Peer& c = rig.Connect();
  // Creating the same name again works only if the empty room really gave it up; otherwise this
  // would be refused as already existing.
  rig.Say(c, client::CreateRoom{"1", 2});
  EXPECT_TRUE(c.Last<server::RoomJoined>().created);
}

TEST(RelayHub, AMalformedFrameClosesOnlyItsConnectionAndReachesNoOne) {
  HubRig rig;
  Peer& a = rig.Connect();
  Peer& b = rig.Connect();
  rig.Say(a, client::CreateRoom{"1", 2});
  rig.Say(b, client::JoinRoom{"1"});
  // The bool is the only argument, so its value is the last byte of the frame and can be spoiled
  // through back().
  Frame bad = EncodeFrame(client::SendCall{RelayCall{0, "Rpc", {true}}});
  bad.back() = 7;  // a bool that is not one
  rig.hub.OnFrame(b.id, std::span<const std::uint8_t>(bad).subspan(4));
  // An unset optional equals no cause, so this checks both that the peer was closed and why.
  EXPECT_EQ(b.closed, RelayDisconnectCause::ProtocolError);
  EXPECT_TRUE(a.All<server::CallFrom>().empty());
  EXPECT_FALSE(a.closed);
  EXPECT_EQ(rig.hub.counts().framesRefused, 1u);

  // Attached by hand because Connect would send the Hello that this peer must leave out.
  Peer& early = rig.peers.emplace_back();
  early.id = rig.hub.Attach(early);
  rig.hub.OnMessage(early.id, client::JoinRoom{"1"});
  EXPECT_EQ(early.closed, RelayDisconnectCause::ProtocolError);
}

TEST(RelayHub, TheLobbyHearsHowManyRoomsAreOpen) {
  HubRig rig;
  Peer& waiting = rig.Connect();
  rig.Say(waiting, client::JoinLobby{});
  EXPECT_EQ(waiting.got.size(), 3u);  // welcome, lobby joined, room list
  EXPECT_EQ(waiting.Last<server::RoomList>().openRooms, 0);

  Peer& a = rig.Connect();
  rig.Say(a, client::CreateRoom{"1", 2});
  // Creating the room does not have to reach the lobby by itself; the new count is looked for
  // after a Tick.
  rig.hub.Tick();
  EXPECT_EQ(waiting.Last<server::RoomList>().openRooms, 1);
  // The second player fills the room. It still exists but is no longer open, so the count goes
  // from 1 back to 0.
  rig.Say(rig.Connect(), client::JoinRoom{"1"});
  rig.hub.Tick();
  EXPECT_EQ(waiting.Last<server::RoomList>().openRooms, 0);
  std::size_t heard = waiting.got.size();
  rig.hub.Tick();  // nothing changed
  EXPECT_EQ(waiting.got.size(), heard);
}

}  // namespace
