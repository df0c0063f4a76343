// The game's own Bluetooth LE link and the networking wrapper over it, on one simulated air.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "multiplayer/bluetooth/BleAirPump.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "multiplayer/bluetooth/BluetoothNetworking.h"
#include "multiplayer/bluetooth/Networking.h"
#include "platform/ble/LocalBle.h"
#include "tests/support/TestWorld.h"

namespace {

using Velquor::Networking;

// This device's radio and two more on its air, each with a link component.
struct Air {
  // Declared first because the members below are initialised from it: the module is fetched from
  // its runtime, and both extra devices use that module's radio and the world's log.
  testing_support::TestWorld world;
  platform::ble::LocalBle& ble = world.runtime().Module<platform::ble::LocalBle>();
  platform::ble::SimulatedBleDevice one{ble.radio, &world.runtime().log()}, two{ble.radio, &world.runtime().log()};
  Air() { world.CreateWith<BleAirPump>("Air"); }
  // Creates an object with a link on the given radio. The link keeps only a pointer, so the radio
  // must outlive it; the plugin is set before Initialize so that the link starts up with its radio
  // in place.
  Networking* Link(const char* name, platform::ble::IBlePlugin& radio) {
    engine::GameObject* o = world.Create(name);
    auto* link = o->AddComponent<Networking>();
    link->plugin = &radio;
    link->Initialize(nullptr, nullptr);
    return link;
  }
};

TEST(BluetoothLink, TheCentralConnectsAMatchingDeviceOnceAndStopsOnlyOnceItIsGone) {
  Air air;
  Networking* central = air.Link("Central", air.ble.device);
  Networking* first = air.Link("First", air.one);
  Networking* stranger = air.Link("Stranger", air.two);
  air.world.Step();
  // Network name and client name are joined with a colon when advertised, so this device appears
  // as "Tuvrik:One" and matches the central's "Tuvrik", while "Other:Two" does not.
  first->StartClient("Tuvrik", "One", nullptr, nullptr);
  stranger->StartClient("Other", "Two", nullptr, nullptr);
  std::vector<std::string> ready;
  central->StartServer(
      "Tuvrik", [&](const Networking::Device& d) { ready.push_back(d->Name); }, nullptr,
      [](const Networking::Device&, const std::string&, const Networking::Bytes&) {});
  central->StartServer("Else", nullptr, nullptr, nullptr);  // a running central changes nothing
  ASSERT_TRUE(air.world.RunUntil([&] { return ready.size() == 1; }, 10));
  // Leaves time for many more adverts from the device already connected; none of them may add a
  // second entry to ready.
  air.world.AdvanceSeconds(3);
  EXPECT_EQ(ready, std::vector<std::string>{"Tuvrik:One"}) << "the stranger's name does not begin with the network's";
  EXPECT_EQ(central->NetworkDeviceList().size(), 1u) << "reported every advert interval, listed once";

  int stopped = 0;
  central->StopServer([&] { ++stopped; });
  EXPECT_EQ(stopped, 0) << "a connected device is disconnected first";
  ASSERT_TRUE(air.world.RunUntil([&] { return stopped == 1; }, 10));
  EXPECT_FALSE(central->serverStarted());
  EXPECT_TRUE(central->NetworkDeviceList().empty());
  // The count is checked with no step in between, so the completion has to run inside the call
  // itself.
  central->StopServer([&] { ++stopped; });
  EXPECT_EQ(stopped, 2) << "with nothing connected the stop is done at once";

  // Stopped without a completion, the central can start again.
  central->StartServer("Tuvrik", [&](const Networking::Device& d) { ready.push_back(d->Name); }, nullptr,
                       [](const Networking::Device&, const std::string&, const Networking::Bytes&) {});
  central->StopServer(nullptr);
  EXPECT_FALSE(central->serverStarted());
}

TEST(BluetoothLink, IdsCompareWithoutLetterCase) {
  // The two ids differ only in the case of their letters.
  EXPECT_TRUE(Networking::IsEqual("37200002-7638-4216-b629-96ad40f79aa1", "37200002-7638-4216-B629-96AD40F79AA1"));
  EXPECT_NE(Networking::GetCharacteristic("37200001-7638-4216-b629-96ad40f79aa1", "37200002-7638-4216-b629-96ad40f79aa1"),
            nullptr);
  EXPECT_EQ(Networking::GetCharacteristic("2220", "2221"), nullptr);
}

TEST(BluetoothLink, TheWrapperSearchesFourSecondsThenAdvertisesThreeSecondsLaterUnlessADeviceIsReady) {
  // Each pass builds a new Air, so no connection or advertising carries over from one case to the
  // other.
  for (bool other : {false, true}) {
    SCOPED_TRACE(other ? "another device advertises" : "nobody else");
    Air air;
    auto* peer = air.world.CreateWith<BlueToothPlayer>("Peer");
    // Bound before the wrapper is created, so that the injector can already supply this device's
    // radio.
    air.world.runtime().injector().Bind<platform::ble::IBlePlugin>(&air.ble.device);
    auto* wrapper = air.world.Create("Wrapper")->AddComponent<BluetoothNetworking>();
    Networking* advertiser = air.Link("Advertiser", air.one);
    air.world.Step();
    if (other) advertiser->StartClient(BluetoothNetworking::NetworkName, "Client", nullptr, nullptr);
    wrapper->StartGame(peer, nullptr);
    // Just past the search window. By now a device heard in it must have made this side a
    // connected server; with nobody there, the peer must not be a server that is set up.
    air.world.AdvanceSeconds(BluetoothNetworking::kSearchTime + 0.1);
    EXPECT_EQ(wrapper->isConnected(), other);
    EXPECT_EQ(peer->IsSetUp() && peer->IsServer(), other) << "a ready device makes this side the host";
    air.world.AdvanceSeconds(BluetoothNetworking::kAdvertiseDelay);
    // Only the side that found nobody turns to advertising; a side that already hosts must stay
    // quiet.
    EXPECT_EQ(air.ble.device.advertising(), !other);
    if (!other) {
      EXPECT_EQ(air.ble.device.advertisedName(), "Tuvrik:Client");
    }
  }
}

}  // namespace
