// The local game browser on the fake clock: when it listens, what it lists, when entries expire,
// the refresh button, hosting and joining, and the drop-down form of the list.
#include "multiplayer/local/LocalNetworkMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/bluetooth/BleAirPump.h"
#include "multiplayer/bluetooth/BlueToothDiscovery.h"
#include "multiplayer/bluetooth/BlueToothPlayer.h"
#include "multiplayer/local/FakeLoader.h"
#include "multiplayer/local/LocalDiscovery.h"
#include "multiplayer/local/LocalServerList.h"
#include "platform/ble/LocalBle.h"
#include "platform/local/PlaceholderWidgets.h"
#include "shell/GameSettingsSystem.h"
#include "tests/multiplayer/local/LocalNetKit.h"
#include "tests/support/TestWorld.h"

namespace {

namespace pw = platform::placeholder_widgets;
using namespace local_net_kit;

constexpr const char* kKey = "Tuvrik_Version2_";
constexpr const char* kGameButton = "TestGameButton";

// "Boat" becomes "Tuvrik_Version2_/Boat_Version2_/": the key, a slash, the name with its version
// marker and a closing slash.
std::string Announcement(const std::string& name) { return std::string(kKey) + "/" + name + "_Version2_/"; }

class LocalGameBrowserTest : public ::testing::Test {
 protected:
  LocalGameBrowserTest() {
    engine::Runtime& rt = world.runtime();
    // Without a parent the factory has nowhere to put the button and returns null.
    rt.RegisterPrefab(kGameButton, [](engine::Runtime&, engine::GameObject* parent) -> engine::GameObject* {
      return parent ? &pw::AddButton(*parent, "Game", platform::Placement::Centered({200, 50}), "button", "")
                           ->gameObject()
                    : nullptr;
    });
    lobby = world.CreateWith<LobbyManager>("Lobby");
    lobby->m_lobbyNotifier = &hub;
    lobby->m_gameSettings = &settings;
    subscription = hub.OnErrorConnect.Subscribe([this](const std::string& e) { errors.push_back(e); });

    panel = world.Create("LocalNetworkMenu");
    // Kept inactive while it is put together, so the components added below have their fields and
    // their links to one another set before Open wakes them.
    panel->SetActive(false);
    discovery = panel->AddComponent<LocalDiscovery>();
    discovery->broadcastData = kKey;  // the configured key, taken as the key when the panel wakes
    // Two different ports, one to listen on and one to announce to. The hosting test gives the
    // second port to another discovery as its listening port and hears the announcement there.
    discovery->broadcastPort = FreeUdpPort();
    discovery->broadcastPeerPort = FreeUdpPort();
    discovery->broadcastAddress = kLoopback;
    servers = panel->AddComponent<LocalServerList>();
    servers->GamesSettings = &settings;
    servers->_localDiscovery = discovery;
    dropdown = pw::AddImage(*panel, "Servers", platform::Placement::Centered({200, 50}), "dropdown")
                   ->gameObject()
                   .AddComponent<engine::Dropdown>();
    // The entry for this device is in place from the start, so the first game found takes index 1.
    dropdown->AddOptions({LocalServerList::m_thisDeviceName});
    servers->m_serverList = dropdown;
    menu = panel->AddComponent<LocalNetworkMenu>();
    menu->lobbyManager = lobby;
    menu->DiscoveryServise = discovery;
    menu->GameSettingsSystem_ = &settings;
    menu->LocalName = pw::AddLabel(*panel, "LocalName", platform::Placement::Stretched(), "", 20, {});
    menu->ButtonsPanel = pw::AddElement(*panel, "ButtonsPanel", platform::Placement::Stretched());
    menu->buttonPrefab = kGameButton;
    refresh = pw::AddElement(*panel, "Refresh", platform::Placement::Centered({100, 40}));
    loader = panel->AddComponent<FakeLoader>();
    loader->LocalNetworkMenu_ = menu;
    loader->Btn = refresh;
    world.Step();
  }

  // The step after activation gives the woken components one frame before the test continues.
  void Open() {
    panel->SetActive(true);
    world.Step();
  }
  // What the local network would have delivered to the filter.
  void Hear(const std::string& text, const std::string& from = "127.0.0.2") { discovery->OnReceivedBroadcast(from, text); }
  // Reads the labels from the panel's children and not from the menu's own list, so a test can
  // check that what is shown agrees with what is stored. Children without a text are skipped.
  std::vector<std::string> Buttons() {
    std::vector<std::string> out;
    for (engine::Transform* child : menu->ButtonsPanel->transform().children())
      if (auto* text = child->gameObject().GetComponentInChildren<engine::Text>(true))
        out.push_back(text->text);
    return out;
  }

  // The hubs outlive the world, whose objects let go of them as it goes.
  LobbySystemNotofier hub;
  GameSettingsSystem settings;
  testing_support::TestWorld world;
  std::vector<std::string> errors;
  // Declared after `hub` and `errors`, so it is destroyed before the event it listens to and the
  // list it writes into.
  engine::Subscription subscription;
  LobbyManager* lobby = nullptr;
  engine::GameObject* panel = nullptr;
  LocalDiscovery* discovery = nullptr;
  LocalServerList* servers = nullptr;
  engine::Dropdown* dropdown = nullptr;
  LocalNetworkMenu* menu = nullptr;
  engine::GameObject* refresh = nullptr;
  FakeLoader* loader = nullptr;
};

TEST_F(LocalGameBrowserTest, ListensOnlyFromReadyAndListsEachNameOnceWithItsFirstAddress) {
  Open();
  // Sent before the ready delay has passed, so it is not listed, neither now nor later.
  Hear(Announcement("Early"));
  EXPECT_EQ(menu->GetAmountOfButtons(), 0);
  world.AdvanceSeconds(LocalNetworkMenu::kReadyDelay);
  EXPECT_TRUE(discovery->isClient());
  Hear(Announcement("Boat"), "127.0.0.2");
  Hear(Announcement("Boat"), "127.0.0.3");
  Hear(std::string(kKey) + "/NoMarker/");
  world.Step();
  ASSERT_EQ(menu->GetAmountOfButtons(), 1);
  EXPECT_EQ(menu->games()[0].Name, "Boat");
  EXPECT_EQ(menu->games()[0].Address, "127.0.0.2");
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Boat"});

  // Closing the browser forgets everything and stops listening.
  panel->SetActive(false);
  world.Step();
  EXPECT_EQ(menu->GetAmountOfButtons(), 0);
  EXPECT_FALSE(discovery->running());
}

TEST_F(LocalGameBrowserTest, AGameHeardOnceGoesBetweenTwoAndAHalfAndFourAndAHalfSecondsLater) {
  Open();
  world.AdvanceSeconds(0.5);
  // The offsets move the announcement to different points between two refreshes, since how long an
  // entry lasts depends on where in that cycle it was heard.
  for (double offset : {0.0, 0.7, 1.3}) {
    SCOPED_TRACE(offset);
    world.AdvanceSeconds(offset);
    Hear(Announcement("Once"));
    const double heard = world.now();
    ASSERT_TRUE(world.RunUntil([&] { return menu->GetAmountOfButtons() == 0; }, 10));
    const double gone = world.now() - heard;
    EXPECT_GT(gone, LocalNetworkMenu::kExpireAfter);
    // An old entry goes at the first refresh after its limit. With the 2.5 s limit and 2 s between
    // refreshes, a game that is 2.4 s old at one refresh stays until the next, when it is 4.4 s
    // old. The extra 0.1 allows for the length of a frame.
    EXPECT_LE(gone, LocalNetworkMenu::kExpireAfter + LocalNetworkMenu::kRefreshEvery + 0.1);
    // One more frame, so the panel's buttons have caught up with the emptied list before they are
    // read.
    world.Step();
    EXPECT_TRUE(Buttons().empty());
  }
  // Heard every second, a game stays.
  Hear(Announcement("Often"));
  // Eight seconds is well past the longest life of an entry heard once, so the game survives
  // because a repeated announcement renews its time, even though it adds no second entry.
  for (int i = 0; i < 8; ++i) {
    world.AdvanceSeconds(1);
    Hear(Announcement("Often"));
  }
  EXPECT_EQ(menu->GetAmountOfButtons(), 1);
}

TEST_F(LocalGameBrowserTest, TheRefreshButtonPulsesAfterFourSecondsWithoutAGameAndGoesWithTheFirst) {
  Open();
  // The two advances end at about 3.9 and 4.1 seconds, one on either side of the four-second mark.
  world.AdvanceSeconds(3.9);
  EXPECT_FALSE(refresh->activeSelf());
  world.AdvanceSeconds(0.2);
  ASSERT_TRUE(refresh->activeSelf());
  // Up to 1.1 and back, again and again.
  float low = 2, high = 0;
  // `low` and `high` start at 2 and 0, outside the range of the pulse, so the first frame replaces
  // both. Sixty frames have to take in the top and the bottom of the swing for the two checks
  // below to hold.
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    low = std::min(low, refresh->transform().localScale().x);
    high = std::max(high, refresh->transform().localScale().x);
  }
  EXPECT_NEAR(high, FakeLoader::kPulseScale, 0.01);
  EXPECT_NEAR(low, 1, 0.01);

  Hear(Announcement("Boat"));
  world.Step();
  EXPECT_FALSE(refresh->activeSelf());
  // The waiting time goes back to zero along with the button, so time already waited does not
  // count towards showing it again.
  EXPECT_EQ(loader->timeToShowBtn, 0);
}

TEST_F(LocalGameBrowserTest, HostingAnnouncesTheNameWithoutSlashesOnLoopback) {
  Open();
  world.AdvanceSeconds(0.5);
  // Slashes separate the parts of an announcement, so one inside the name would cut it short.
  // "My/Boat/" loses both and goes out as "MyBoat" with the version marker behind it.
  menu->LocalName->text = "My/Boat/";
  menu->OnServerStart();
  EXPECT_EQ(discovery->broadcastData, std::string(kKey) + "/MyBoat_Version2_/");
  EXPECT_TRUE(discovery->isServer());

  // A second browser's filter hears this one's announcement as a game named "MyBoat".
  std::string heard;
  LocalDiscovery* other = world.Create("Other")->AddComponent<LocalDiscovery>();
  // Set directly, whereas the fixture's discovery takes its key from `broadcastData` on waking.
  // Without the same key the filter would not pass the announcement on.
  other->KeyString = kKey;
  other->broadcastPort = discovery->broadcastPeerPort;
  // Subscribed before listening starts, so the first announcement cannot slip by.
  engine::Subscription s = other->m_OnReceiveAction.Subscribe([&](const std::string&, const std::string& name) {
    heard = name;
  });
  ASSERT_TRUE(other->StartAsClient());
  // This announcement crosses real sockets, so the wait is measured in real time; stepping the
  // fake clock alone could run out before the datagram arrives.
  ASSERT_TRUE(PumpUntil(world, [&] { return !heard.empty(); }));
  // The filter removes the key and the slashes but leaves the version marker on the name. The
  // marker is gone by the time the menu lists a game.
  EXPECT_EQ(heard, "MyBoat_Version2_");
}

TEST_F(LocalGameBrowserTest, JoiningTakesTheListedAddressAndOtherwiseThisDevice) {
  Open();
  world.AdvanceSeconds(0.5);
  Hear(Announcement("Boat"), "127.0.0.7");
  // Switched on after the game was heard over the network: the entry then has a known address, and
  // joining takes the Bluetooth path, which writes that address to the log.
  settings.IsBlueTooth = true;
  ASSERT_EQ(menu->ButtonsPanel->transform().children().size(), 1u);
  engine::GameObject* button = &menu->ButtonsPanel->transform().children()[0]->gameObject();
  button->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_TRUE(world.log().Contains("Start bluetooth connection: 127.0.0.7"));
  // With no button there is no listed game to look up, so the address falls back to this device.
  menu->OnJoinStart(nullptr);
  EXPECT_TRUE(world.log().Contains("Start bluetooth connection: 127.0.0.1"));
}

TEST_F(LocalGameBrowserTest, TheDropDownKeepsThisDeviceFirstSelectsTheFirstGameAndReportsOtherVersions) {
  Open();
  servers->ClearAllServers();
  EXPECT_EQ(servers->GetServerAddress(), "127.0.0.1");
  servers->OnReceivedBroadcastNetwork("127.0.0.4", "Tuvrik Bay_Version2_");
  servers->OnReceivedBroadcastNetwork("127.0.0.5", "Tuvrik Cove_Version2_");
  servers->OnReceivedBroadcastNetwork("127.0.0.6", "Tuvrik Bay_Version2_");
  servers->OnReceivedBroadcastNetwork("127.0.0.6", "Someone else_Version2_");
  ASSERT_EQ(dropdown->options.size(), 3u);
  EXPECT_EQ(dropdown->options[0].text, LocalServerList::m_thisDeviceName);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(servers->GetServerAddress(), "127.0.0.4");
  EXPECT_TRUE(errors.empty());

  // This name has no version marker, so it is reported as another version instead of being listed.
  servers->OnReceivedBroadcastNetwork("127.0.0.4", "Tuvrik Old");
  EXPECT_EQ(errors.size(), 1u);
  Hear("Tuvrik_Version1_/Old/");
  EXPECT_EQ(errors.size(), 1u) << "a text without the configured key is not the filter's";
  // The shorter key is contained in the same text, which now passes the filter, reaches the
  // version check and raises the second error.
  discovery->KeyString = "Tuvrik";
  Hear("Tuvrik_Version1_/Old/");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], LocalServerList::UPDATE_VERSION);
  EXPECT_EQ(errors[1], LocalServerList::UPDATE_VERSION);
}

}  // namespace

// In Bluetooth mode the browser lists what its scan hears: a host advertising nearby on the
// simulated air shows as one button and in the drop-down; closing the browser lets go of the scan.
TEST_F(LocalGameBrowserTest, InBluetoothModeAHostAdvertisingNearbyIsListedFromTheScan) {
  using com::Network::Bluetooth::BlueToothDiscovery;
  platform::ble::LocalBle& ble = world.runtime().Module<platform::ble::LocalBle>();
  // A second device on the same simulated radio as the game's own, so the two can hear each other
  // without hardware.
  platform::ble::SimulatedBleDevice hostRadio{ble.radio, &world.runtime().log()};
  // The host gets a hub of its own, so its events do not mix with those of the browser under test.
  LobbySystemNotofier hostHub;
  world.CreateWith<BleAirPump>("Air");
  auto* scanner = world.CreateWith<BlueToothDiscovery>("Discovery");
  scanner->plugin = &ble.device;
  scanner->m_lobbyNotifier = &hub;
  lobby->blueToothDiscovery = scanner;
  auto* host = world.CreateWith<BlueToothDiscovery>("HostDiscovery");
  host->plugin = &hostRadio;
  host->m_lobbyNotifier = &hostHub;
  auto* hostPeer = world.CreateWith<BlueToothPlayer>("HostPeer");
  hostPeer->plugin = &hostRadio;
  hostPeer->m_lobbyNotifier = &hostHub;
  world.Step();
  host->StartServer("Hal", 1, "Sea Wolf_Version2_", hostPeer, nullptr);
  // Opening the browser waits for the advertising to begin, so the time limit below measures the
  // scan and not the host's start.
  ASSERT_TRUE(world.RunUntil([&] { return hostRadio.advertising(); }, 5));

  // Set before the panel opens, so the browser starts out on the scan and not on the network.
  settings.IsBlueTooth = true;
  Open();
  ASSERT_TRUE(world.RunUntil([&] { return menu->GetAmountOfButtons() == 1; }, 5));
  EXPECT_EQ(menu->games()[0].Name, "Sea Wolf");
  EXPECT_EQ(menu->games()[0].Address, hostRadio.address());
  EXPECT_EQ(servers->games(), 1u) << "the drop-down hears the same scan";
  // Still listed across the 2 s rescans while the host keeps advertising.
  world.AdvanceSeconds(5);
  EXPECT_EQ(Buttons(), std::vector<std::string>{"Sea Wolf"});

  panel->SetActive(false);
  world.Step();
  EXPECT_EQ(menu->GetAmountOfButtons(), 0);
  EXPECT_EQ(servers->games(), 0u);
  // The host's objects go before the radio and the hub they hold.
  world.runtime().Destroy(&host->gameObject());
  world.runtime().Destroy(&hostPeer->gameObject());
  // The destruction takes effect within a frame. `hostRadio` and `hostHub` are locals that end
  // with this body, while the world belongs to the fixture and lives longer.
  world.Step();
}
