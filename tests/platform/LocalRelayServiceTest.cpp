// The game's relay: the embedded default hosts on loopback when nothing answers, else connects.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/relay/LocalRelayService.h"
#include "tests/support/LoopbackProcess.h"
#include "tests/support/RelayCallbackRecorder.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalRelayService;
using testing_support::FreeLoopbackPort;
using testing_support::RelayCallbackRecorder;
using testing_support::TestWorld;

// Steps the worlds (their main-thread queues) until the condition holds, for at most 5 s of socket time.
bool StepUntil(std::initializer_list<TestWorld*> worlds, const std::function<bool()>& condition) {
  // The steady clock measures real time, which sockets need, and it does not jump when the system
  // clock is adjusted.
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < end) {
    // Worlds are stepped before the condition is tested, so callbacks queued on their main threads
    // have run by the time it looks at their effects. Passing just one world leaves the queue of
    // the other untouched.
    for (TestWorld* w : worlds) w->Step();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(LocalRelayService, TheFirstGameHostsOnLoopbackAndTheSecondPlaysThroughIt) {
  const std::uint16_t port = FreeLoopbackPort();
  TestWorld first, second;
  // With no address named, the service tries to host on the given port. The construction order
  // matters: the first object takes the port, so the second finds a relay answering there and
  // becomes its guest.
  auto host = std::make_unique<LocalRelayService>(first.runtime(), std::nullopt, port);
  LocalRelayService guest(second.runtime(), std::nullopt, port);
  EXPECT_TRUE(host->hosting());
  EXPECT_FALSE(guest.hosting());
  EXPECT_EQ(guest.address(), (platform::RelayAddress{"127.0.0.1", port}));
  EXPECT_TRUE(first.log().Contains("Relay: hosting on 127.0.0.1:" + std::to_string(port)));

  RelayCallbackRecorder guestHeard;
  guest.client().AddCallbackTarget(&guestHeard);
  host->client().Connect("1");
  guest.client().Connect("1");
  // Both worlds must be stepped here, since each client gets its answers through the main-thread
  // queue of its own runtime.
  ASSERT_TRUE(StepUntil({&first, &second}, [&] {
    return host->client().IsConnectedAndReady() && guest.client().IsConnectedAndReady();
  }));
  host->client().CreateRoom("123456", 2);
  ASSERT_TRUE(StepUntil({&first, &second}, [&] { return host->client().InRoom(); }));
  guest.client().JoinRoom("123456");
  // The room has to list the guest before the call is sent, because a call goes to the players
  // already there.
  ASSERT_TRUE(StepUntil({&first, &second}, [&] { return host->client().otherPlayers().size() == 1; }));
  host->client().SendCall({0, "RpcPlayerReady", {}});
  // Stepping the second world alone is enough: the call is already on its way, and the recorder is
  // filled from the guest's queue.
  ASSERT_TRUE(StepUntil({&second}, [&] { return guestHeard.calls.size() == 1; }));

  // The hosting game quits: the other game loses its relay.
  host.reset();
  // The relay lived inside the host service, so destroying that service closes the guest's
  // connection too.
  EXPECT_TRUE(StepUntil({&second}, [&] { return !guest.client().IsConnected(); }));
}

TEST(LocalRelayService, ANamedRelayIsUsedAsGivenAndNothingIsHosted) {
  TestWorld world;
  const std::uint16_t port = FreeLoopbackPort();
  // Nothing listens on this free port. A named address is never replaced by an embedded relay, so
  // the connection attempt has to fail with the cause checked below.
  LocalRelayService service(world.runtime(), platform::RelayAddress{"127.0.0.1", port});
  EXPECT_FALSE(service.hosting());
  RelayCallbackRecorder heard;
  service.client().AddCallbackTarget(&heard);
  service.client().Connect("1");
  EXPECT_TRUE(StepUntil({&world}, [&] { return heard.Saw("disconnected ExceptionOnConnect"); }));
}

TEST(RelayAddress, ReadsHostAndPortAndRefusesTheRest) {
  std::string error;
  EXPECT_EQ(platform::ParseRelayAddress("127.0.0.1:7000", error), (platform::RelayAddress{"127.0.0.1", 7000}));
  EXPECT_EQ(platform::ParseRelayAddress("relay-1.example:65535", error), (platform::RelayAddress{"relay-1.example", 65535}));
  // The last argument lets port 0 through; without it the same port is refused, as "host:0" in the
  // list below shows.
  EXPECT_EQ(platform::ParseRelayAddress("h:0", error, true), (platform::RelayAddress{"h", 0}));
  // These cover a missing host, a missing port, a port of 0, one past the 16-bit limit (65535 +
  // 1), trailing text after the digits, and characters not accepted in a host name.
  for (const char* bad : {"", "host", ":7000", "host:", "host:0", "host:65536", "host:7x", "a b:1", "h;rm:1"}) {
    SCOPED_TRACE(bad);
    // Cleared on each pass, so that a message left by the previous address cannot satisfy the
    // check on this one.
    error.clear();
    EXPECT_FALSE(platform::ParseRelayAddress(bad, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
