// The numbered pin rooms against a scripted room list: the smallest free number, once-only
// answers, and the manager in use.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/relay/PhotonPunPinCode.h"
#include "multiplayer/relay/PinRoomNumbers.h"
#include "multiplayer/relay/PunPinCode.h"
#include "tests/support/FakeRelayClient.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::FakeRelayClient;

// Room numbers run from 1 to 998. The second argument, 41 here, is the number to keep when none is
// free.
TEST(PinRoomNumbersTest, TheSmallestNumberNoRoomIsNamedBy) {
  std::vector<std::string> all;
  for (int n = 1; n <= 998; ++n) all.push_back(std::to_string(n));
  // Leaves out the last name, "998", so the highest number is the single free one.
  std::vector<std::string> allButLast(all.begin(), all.end() - 1);
  struct Case {
    const char* name;
    std::vector<std::string> rooms;
    int expected;
  };
  // In the third row only "1" and "2" count as numbers in range, so 3 is free. In the fourth
  // neither 0 nor 999 is in range, so the answer is 1. Just the last row can give 41, which shows
  // that the fallback is used only when the range is full.
  const Case cases[] = {
      {"no rooms", {}, 1},
      {"1, 2 and 5", {"1", "2", "5"}, 3},
      {"other names do not count", {"1", "two", "2x", "", "-3", "483920", "2"}, 3},
      {"numbers beyond the range do not count", {"0", "999", "1000"}, 1},
      {"only 998 is left", allButLast, 998},
      {"all taken: the previous number stands", all, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PinRoomNumbers::SmallestFree(c.rooms, 41), c.expected);
  }
}

// One answer of a manager to its caller: whether it worked, and the room number it concerns.
struct Outcome {
  bool success = false;
  int room = 0;
};

class NumberedPinRoomsTest : public ::testing::Test {
 protected:
  NumberedPinRoomsTest() : relay(world.runtime()) {}
  // The managers let go of the relay before it goes.
  ~NumberedPinRoomsTest() override { world.runtime().DestroyAllObjects(); }

  // The manager asks clientSource for its relay, so pointing it at the fake before the world steps
  // keeps the whole exchange inside the test.
  template <class T>
  T* Make() {
    T* rooms = world.CreateWith<T>("Rooms");
    rooms->clientSource = [this] { return &relay; };
    return rooms;
  }
  // Keeps each answer instead of the last one, so a callback that is called twice shows as a
  // second entry.
  auto Record() {
    return [this](bool success, int room) { outcomes.push_back({success, room}); };
  }

  // Comes first because the relay is built on its runtime; members are destroyed in reverse, so
  // the runtime also outlives the relay.
  testing_support::TestWorld world;
  FakeRelayClient relay;
  std::vector<Outcome> outcomes;
};

// Of the listed names 1, 2 and 5 count and "lobby-7" does not, so the room becomes "3".
TEST_F(NumberedPinRoomsTest, ACreatorTakesTheSmallestFreeNumberOfTheListedRooms) {
  relay.roomNames = std::vector<std::string>{"1", "2", "5", "lobby-7"};
  auto* pun = Make<PunPinCode>();
  pun->CreatePin("Ann", 2, Record());
  ASSERT_TRUE(world.RunUntil([&] { return !outcomes.empty(); }, 5));
  // The relay reports a creation and then a join. The extra steps leave time for the second
  // report, which must not produce a second answer.
  world.Step(3);
  EXPECT_EQ(relay.calls().Count("CreateRoom"), 1);
  EXPECT_EQ(relay.roomName(), "3");
  ASSERT_EQ(outcomes.size(), 1u) << "created and joined: answered once";
  EXPECT_TRUE(outcomes[0].success);
  EXPECT_EQ(outcomes[0].room, 3);
  EXPECT_FALSE(pun->active());
  EXPECT_EQ(relay.localPlayer().properties.size(), 2u);
}

// The only listed room is 4 and the wanted one is 17. The join is tried all the same, and the
// failure carries 17, the number the player asked for.
TEST_F(NumberedPinRoomsTest, AJoinerJoinsTheRoomOfItsNumberAndHearsAFailureOnce) {
  relay.roomNames = std::vector<std::string>{"4"};
  relay.roomAnswer = testing_support::Answer::Failure("no such room");
  auto* pun = Make<PunPinCode>();
  pun->ConnectPin("Bo", 1, 17, Record());
  ASSERT_TRUE(world.RunUntil([&] { return !outcomes.empty(); }, 5));
  world.Step(3);
  EXPECT_EQ(relay.calls().Count("JoinRoom"), 1);
  ASSERT_EQ(outcomes.size(), 1u);
  EXPECT_FALSE(outcomes[0].success);
  EXPECT_EQ(outcomes[0].room, 17);
}

TEST_F(NumberedPinRoomsTest, AManagerNotInUseIgnoresEveryRelayCallback) {
  relay.roomNames = std::vector<std::string>{};
  auto* pun = Make<PunPinCode>();
  pun->CreatePin("Ann", 0, Record());
  // Comes before any step of the world, so the creation is still waiting and must not connect
  // later, even after two seconds.
  pun->Disable();
  world.AdvanceSeconds(2);
  EXPECT_EQ(relay.calls().Count("Connect"), 0);
  // Called directly, as a late answer of the relay would do; none may reach the caller once the
  // manager is disabled.
  pun->OnRoomNamesUpdate({});
  pun->OnCreatedRoom();
  pun->OnJoinRoomFailed(32758, "gone");
  EXPECT_TRUE(outcomes.empty());
  EXPECT_FALSE(pun->IsAvailable());
}

TEST_F(NumberedPinRoomsTest, TheFreshConnectionManagerDisconnectsFirstAndCreatesTheFreeNumber) {
  relay.roomNames = std::vector<std::string>{"1"};
  // This connection is the test's own. It accounts for one of the two Connect calls counted below;
  // the other is the manager's, after its disconnect.
  relay.Connect("1");
  world.Step(2);
  ASSERT_TRUE(relay.IsConnected());
  auto* rooms = Make<PhotonPunPinCode>();
  rooms->CreatePin(Record());
  ASSERT_TRUE(world.RunUntil([&] { return !outcomes.empty(); }, 5));
  EXPECT_EQ(relay.calls().Count("Disconnect"), 1);
  EXPECT_EQ(relay.calls().Count("Connect"), 2);
  EXPECT_TRUE(rooms->IsAvailable());
  EXPECT_EQ(relay.roomName(), "2");
  EXPECT_TRUE(outcomes[0].success);
  EXPECT_EQ(outcomes[0].room, 2);
}

TEST_F(NumberedPinRoomsTest, LosingTheRelayInBattlePausesItAndReportsTheCause) {
  LobbySystemNotofier hub;
  std::vector<std::string> errors;
  engine::Subscription s = hub.OnErrorConnect.Subscribe([&](const std::string& e) { errors.push_back(e); });
  world.runtime().scenes().Register("Game", [](engine::Runtime&, engine::Scene&) {});
  world.LoadScene("Game");
  // The creation stays unanswered, so the connection is lost while the request is still open.
  relay.roomAnswer = testing_support::Answer::Never();
  relay.roomNames = std::vector<std::string>{};
  auto* pun = Make<PunPinCode>();
  pun->LobbySystem = &hub;
  pun->CreatePin("Ann", 0, Record());
  // Waits for the request itself, since no outcome will come to wait for.
  ASSERT_TRUE(world.RunUntil([&] { return relay.calls().Count("CreateRoom") == 1; }, 5));
  relay.DropConnection(platform::RelayDisconnectCause::ServerTimeout);
  world.Step(2);
  EXPECT_TRUE(GamePause::Pause);
  ASSERT_EQ(errors.size(), 1u);
  // The pause is static state and would otherwise still hold in the tests that follow.
  GamePause::Pause = false;
}

}  // namespace
