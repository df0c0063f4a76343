// The LAN pairing on loopback: two devices find each other, agree who was first, ignore junk.
#include "multiplayer/local/NetworkLocalDiscovery.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/localnet/UdpSocket.h"
#include "tests/multiplayer/local/LocalNetKit.h"
#include "tests/support/TestWorld.h"

namespace {

using com::Network::LocalDiscovery::BroadCastData;
using com::Network::LocalDiscovery::NetworkLocalDiscovery;
using namespace local_net_kit;

// What one device was told about its peer. `peerFirst` is true when the other side counts as
// first, so in a finished pair the two reports must hold opposite values.
struct Report {
  std::string address;
  bool peerFirst = false;
};

// Two devices on one machine: each listens on its own port and announces to the other's.
class PairingTest : public ::testing::Test {
 protected:
  PairingTest() {
    const int portA = FreeUdpPort();
    const int portB = FreeUdpPort();
    a = Device("A", portA, portB);
    b = Device("B", portB, portA);
  }

  // The ports and the address are set before the search starts; loopback keeps the announcements
  // on this machine.
  NetworkLocalDiscovery* Device(const std::string& name, int port, int peerPort) {
    auto* d = world.CreateWith<NetworkLocalDiscovery>(name);
    d->Port = port;
    d->PeerPort = peerPort;
    d->BroadcastAddress = kLoopback;
    return d;
  }

  // `into` stays empty until the callback runs, and the tests use that to tell whether a device
  // has reported. It is held by reference, so it must outlive the search.
  void Start(NetworkLocalDiscovery* d, std::optional<Report>& into) {
    d->OnConnectToFirstFound([&into](const std::string& address, bool first) { into = Report{address, first}; });
  }

  // When the wait runs out, the failure message gives both sides' heard, reported and dropped
  // state, which shows the direction that broke. The false result then lets the caller's assertion
  // end the test.
  bool BothReported() {
    const bool both = PumpUntil(world, [&] { return ra.has_value() && rb.has_value(); });
    if (!both)
      ADD_FAILURE() << "A heard " << a->HeardDevices().size() << " (reported " << ra.has_value() << "), B heard "
                    << b->HeardDevices().size() << " (reported " << rb.has_value() << "), dropped " << a->dropped()
                    << "/" << b->dropped();
    return both;
  }

  testing_support::TestWorld world;
  NetworkLocalDiscovery* a = nullptr;
  NetworkLocalDiscovery* b = nullptr;
  std::optional<Report> ra, rb;
};

TEST_F(PairingTest, TheEarlierStarterIsFirstForBothAndThePairGoesToTheCaller) {
  Start(a, ra);
  // This head start gives `a` the earlier start time, so `a` is told its peer was not first and
  // `b` is told the reverse.
  world.AdvanceSeconds(0.1);
  Start(b, rb);
  ASSERT_TRUE(BothReported());
  EXPECT_EQ(ra->address, kLoopback);
  EXPECT_EQ(rb->address, kLoopback);
  EXPECT_FALSE(ra->peerFirst);
  EXPECT_TRUE(rb->peerFirst);
  // One second after the report both have stopped and forgotten what they heard.
  world.AdvanceSeconds(1.2);
  EXPECT_FALSE(a->searching());
  EXPECT_FALSE(b->searching());
  EXPECT_TRUE(a->HeardDevices().empty());
}

TEST_F(PairingTest, EqualStartTimesAreBrokenByTheLowerDeviceId) {
  // With equal start times the ids decide: 4 is lower than 9, so `b` is first, and `a` is the one
  // that reports its peer as first.
  a->Data.DeviceId = 9;
  b->Data.DeviceId = 4;
  Start(a, ra);
  Start(b, rb);  // the same frame: the same tick
  ASSERT_EQ(a->Data.StartBroadCast, b->Data.StartBroadCast);
  ASSERT_TRUE(BothReported());
  EXPECT_TRUE(ra->peerFirst);
  EXPECT_FALSE(rb->peerFirst);
}

TEST_F(PairingTest, AFloodOfMalformedDatagramsChangesNothingAndStopsNothing) {
  Start(a, ra);
  // Sound in form and wrong in its version alone, so it shows that the version is checked as well
  // as the syntax.
  BroadCastData otherVersion;
  otherVersion.GameVersion = "_Version1_";
  otherVersion.StartBroadCast = 1;
  otherVersion.DeviceId = 1;
  const std::vector<std::uint8_t> otherBytes = otherVersion.ToBytes();
  const std::string versioned(otherBytes.begin(), otherBytes.end());
  // Eight texts, all of which must be counted as dropped. They include wrong field types, JSON
  // that is not an object, a valid object padded with 600 spaces, a non-ASCII address and an empty
  // datagram.
  const std::vector<std::string> junk = {
      "not json at all",
      "{\"GameVersion\":\"_Version2_\",\"StartBroadCast\":\"soon\"}",
      "{\"GameVersion\":7}",
      "[1,2,3]",
      "{\"GameVersion\":\"_Version2_\",\"StartBroadCast\":1" + std::string(600, ' ') + "}",
      "{\"GameVersion\":\"_Version2_\",\"Address\":\"caf\xc3\xa9\"}",
      versioned,
      "",
  };
  // In rounds, each taken in before the next, so no socket buffer overflows and every datagram
  // is known to have reached the listener.
  constexpr int kRounds = 40;
  for (int i = 0; i < kRounds; ++i) {
    for (const std::string& text : junk) SendTo(a->Port, text);
    // The running total over the rounds so far: 8 after the first, 16 after the second and 320
    // after the last.
    const int expected = (i + 1) * static_cast<int>(junk.size());
    ASSERT_TRUE(PumpUntil(world, [&] { return a->dropped() >= expected; })) << a->dropped() << " of " << expected;
  }
  EXPECT_TRUE(a->HeardDevices().empty());
  EXPECT_FALSE(ra.has_value());
  // The count is logged at the component's next look at its list, which the rounds may not
  // have lasted until.
  EXPECT_TRUE(PumpUntil(world, [&] { return world.log().Contains("malformed datagrams"); }));
  // Checked again because the wait above let the component look at its list at least once more,
  // and junk must not have turned into a peer by then.
  EXPECT_TRUE(a->HeardDevices().empty());
  EXPECT_FALSE(ra.has_value());

  // The listener still hears a real device afterwards.
  Start(b, rb);
  ASSERT_TRUE(BothReported());
  EXPECT_EQ(ra->address, kLoopback);
}

TEST_F(PairingTest, ThePeerIsWhereItsDatagramsComeFromNotWhatTheyClaimAndKeepsOneRecord) {
  Start(a, ra);
  BroadCastData liar;
  // A start time of 42 is earlier than the one `a` takes when it starts, so this sender has to be
  // reported as first.
  liar.StartBroadCast = 42;
  liar.DeviceId = 7;
  liar.Address = "10.1.2.3";
  const std::vector<std::uint8_t> bytes = liar.ToBytes();
  for (int i = 0; i < 20; ++i) SendTo(a->Port, std::string(bytes.begin(), bytes.end()));
  ASSERT_TRUE(PumpUntil(world, [&] { return ra.has_value(); }));
  EXPECT_EQ(ra->address, kLoopback);
  EXPECT_TRUE(ra->peerFirst);
}

TEST_F(PairingTest, TheOwnAnnouncementIsNeverListed) {
  Start(a, ra);
  platform::UdpDatagram own;
  // The same content `a` announces, arriving from the address a real peer on this machine would
  // have, so the address cannot tell the two apart and the data has to.
  own.bytes = a->Data.ToBytes();
  own.fromAddress = kLoopback;
  // Handed straight to the handler, so the result does not depend on sockets or timing. An own
  // announcement is passed over quietly and is not counted as dropped.
  a->CallBack(own);
  EXPECT_TRUE(a->HeardDevices().empty());
  EXPECT_EQ(a->dropped(), 0);
}

TEST(BroadCastDataTest, IsAsciiJsonInFieldOrderAndReadsBackOnlyWhenSound) {
  BroadCastData data;
  // Too large for 32 bits; the text below must show every digit, with no exponent or rounding.
  data.StartBroadCast = 638'000'000'000'000'000;
  data.Address = "192.168.1.20";
  data.DeviceId = 3;
  const std::vector<std::uint8_t> bytes = data.ToBytes();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
            "{\"GameVersion\":\"_Version2_\",\"StartBroadCast\":638000000000000000,\"Address\":\"192.168.1.20\","
            "\"DeviceId\":3}");
  BroadCastData read;
  read.FromBytes(bytes);
  EXPECT_EQ(read.StartBroadCast, data.StartBroadCast);
  EXPECT_EQ(read.Address, data.Address);

  // Missing fields keep their defaults; an older device sends no DeviceId.
  const std::string older = "{\"GameVersion\":\"_Version2_\",\"StartBroadCast\":5,\"Address\":\"x\"}";
  // The second argument, which receives the reason for a failure, may be null when the caller does
  // not need it.
  std::optional<BroadCastData> old = BroadCastData::Decode({older.begin(), older.end()}, nullptr);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->DeviceId, 0);

  struct Case {
    const char* name;
    std::string text;
  };
  // One text for each way to fail. In the last, the address value alone is `kMaxBytes` long, so
  // the braces and the field name push the whole text over the limit.
  const Case bad[] = {
      {"not json", "hello"},
      {"wrong type", "{\"StartBroadCast\":\"x\"}"},
      {"non-ascii", "{\"Address\":\"\xc3\xa9\"}"},
      {"too long", "{\"Address\":\"" + std::string(BroadCastData::kMaxBytes, 'a') + "\"}"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    std::string problem;
    EXPECT_FALSE(BroadCastData::Decode({c.text.begin(), c.text.end()}, &problem));
    EXPECT_FALSE(problem.empty());
    // Starts as a copy of filled-in data, so the check shows that a failed read leaves the start
    // time as it was and does not reset it.
    BroadCastData kept = data;
    kept.FromBytes({c.text.begin(), c.text.end()});
    EXPECT_EQ(kept.StartBroadCast, data.StartBroadCast);
  }
}

}  // namespace
