// The network menu's online modes in the real main menu on the in-process relay: pin rooms made and
// joined through the popups and typed digits, and invitation links received and checked.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/NetworkSelectionUI.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/invite/GameCenterMatchMaker.h"
#include "multiplayer/invite/InvitationLinks.h"
#include "multiplayer/invite/SteamInvitationHandler.h"
#include "multiplayer/pin/PinViewController.h"
#include "platform/links/LocalDynamicLinks.h"
#include "scenes/GameAssets.h"
#include "shell/GameSettingsSystem.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/multiplayer/RelayMatchWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using Common::SceneConstsName;
using multiplayer_test::RelayMatchWorld;

// The real main menu on the in-process relay, `settle` seconds after it loaded.
struct OnlineMenu {
  // The link service is bound before the settling time passes, so the menu finds it while it runs.
  // With `settle` at 0 the caller gets the menu in its first moments.
  explicit OnlineMenu(double settle) : game(false, false), links(game.runtime()) {
    game.runtime().injector().Bind<platform::IDynamicLinks>(&links);
    // The event carries true when a wait opens. Adding the bool counts openings only, as a false
    // adds 0.
    waits = game.assets().lobby.OnCreateMatchWait.Subscribe([this](bool on) { createWaits += on; });
    joins = game.assets().lobby.OnJoinMatchCmd.Subscribe([this](const std::string& id) { joinCommands.push_back(id); });
    game.world().AdvanceSeconds(settle);
  }
  // `links` is destroyed before `game`, so without this the injector would keep a pointer to a
  // dead service.
  ~OnlineMenu() { game.runtime().injector().Unbind<platform::IDynamicLinks>(); }

  engine::Runtime& rt() { return game.runtime(); }
  // An object under an inactive parent counts as hidden, even if it is active itself.
  bool Shown(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    return go && go->activeInHierarchy();
  }
  // Waits up to five seconds for the element, since popups open with a delay. The ASSERT leaves
  // only this helper: after a failed tap the test itself goes on.
  void Tap(const std::string& name) {
    ASSERT_TRUE(game.world().RunUntil([&] { return Shown(name); }, 5)) << name;
    testing_support::TapElement(game.world(), *rt().Find(name));
  }
  std::string Label(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // The half seconds let each popup finish opening before the next tap lands on it.
  void OpenPinChoice() {
    Tap("OnlineButton");
    game.world().AdvanceSeconds(0.5);
    Tap("PinPlayButton");
    game.world().AdvanceSeconds(0.5);
  }
  // Goes through the input module as the keyboard does, so the entry's own filter and its join at
  // six digits are part of the test.
  void Type(const std::string& text) {
    rt().Module<engine::Input>().TypeText(text);
    game.world().Step(2);
  }
  // Searches the log since the start of the menu, so a text is only proof if nothing earlier in
  // the test could have written it.
  bool Logged(const std::string& part) {
    for (const auto& e : game.world().log().Entries())
      if (e.message.find(part) != std::string::npos) return true;
    return false;
  }

  // Counts the entries above plain information. Tests compare the count before and after a step,
  // so problems logged earlier do not matter.
  int Problems() {
    int n = 0;
    for (const auto& e : game.world().log().Entries()) n += e.level != engine::LogLevel::Info;
    return n;
  }

  RelayMatchWorld game;
  platform::LocalDynamicLinks links;
  int createWaits = 0;
  std::vector<std::string> joinCommands;
  // Last in the struct, so they end first, while the counters and the hub they use still exist.
  engine::Subscription waits, joins;
};

// Four seconds let the menu settle before the first tap.
class OnlineModes : public ::testing::Test, protected OnlineMenu {
 protected:
  OnlineModes() : OnlineMenu(4) {}
};

// Follows a room from its creation to the battle: the label gives the pin, the relay must know the
// room by that pin, and the rival joins with it.
TEST_F(OnlineModes, ACreatedPinIsSixDigitsShownSpacedAndItsPopupClosesWhenTheFriendJoins) {
  OpenPinChoice();
  Tap("PinCreateButton");
  ASSERT_TRUE(game.world().RunUntil([&] { return PinViewController::Instance->isToCreatePin(); }, 5));
  const std::string shown = Label("PinCodeText");
  // Six digits with a space between each pair make 11 characters: digits at the even positions,
  // spaces at the odd ones.
  ASSERT_EQ(shown.size(), 11u) << shown;
  std::string pin;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i % 2) {
      EXPECT_EQ(shown[i], ' ');
    } else {
      pin += shown[i];
    }
  }
  const int number = std::stoi(pin);
  EXPECT_GE(number, 100000);
  // The upper bound is exclusive, so 999998 is the highest pin that passes.
  EXPECT_LT(number, 999999);
  EXPECT_EQ(game.assets().lobby.LastGame, NET_GAME_TYPE::LOCAL);
  EXPECT_TRUE(game.device->InRoom());
  // The spaces belong to the label only; the room is named by the bare digits.
  EXPECT_EQ(game.device->roomName(), pin);

  // The room waits empty: the popup stays and no wait opens.
  game.world().AdvanceSeconds(3);
  EXPECT_TRUE(Shown("PinCreate"));
  EXPECT_EQ(createWaits, 0);
  // The wait opens when the rival arrives, not when the room is made, so createWaits goes from 0
  // to 1 only after this join.
  ASSERT_TRUE(game.PeerJoins("Rival", 2, pin));
  game.world().AdvanceSeconds(0.5);
  EXPECT_EQ(createWaits, 1);
  EXPECT_FALSE(Shown("PinCreate"));
  EXPECT_FALSE(Shown("PinChoose"));
  EXPECT_TRUE(game.InBattle()) << "the creator's room starts the battle";
}

TEST_F(OnlineModes, TypedDigitsJoinAtTheSixthWithTheWholeText) {
  // The friend's room exists: a peer made it.
  game.peer->SetLocalPlayerProperties({{"Name", std::string("Rival")}, {"Skin", std::int32_t{1}}});
  // The order matters on the relay: properties first, then the connection, and the room only once
  // the peer is connected and ready.
  game.peer->Connect("1");
  ASSERT_TRUE(game.world().RunUntil([&] { return game.peer->IsConnectedAndReady(); }, 5));
  game.peer->CreateRoom("246810", 2);
  ASSERT_TRUE(game.world().RunUntil([&] { return game.peer->InRoom(); }, 5));

  OpenPinChoice();
  Tap("PinJoinButton");
  game.world().AdvanceSeconds(0.5);
  ASSERT_TRUE(Shown("PinConnect"));
  Type("2a4");  // letters are not digits
  // The entry puts a space after each digit, the last one too, unlike the label of a created pin.
  EXPECT_EQ(Label("PinEntryText"), "2 4 ");
  Type("681");
  EXPECT_EQ(Label("PinEntryText"), "2 4 6 8 1 ");
  // A second of quiet shows that no join is merely delayed: the entry holds 24681, one digit
  // short.
  game.world().AdvanceSeconds(1);
  EXPECT_EQ(createWaits, 0) << "five digits never join";
  // The sixth digit joins with no button pressed. The wait is open and the entry is empty after
  // the two steps of Type.
  Type("0");
  EXPECT_EQ(createWaits, 1);
  EXPECT_EQ(Label("PinEntryText"), "");
  ASSERT_TRUE(game.world().RunUntil([&] { return game.device->InRoom(); }, 5));
  EXPECT_EQ(game.device->roomName(), "246810");
  EXPECT_EQ(game.assets().lobby.LastGame, NET_GAME_TYPE::LOCAL);
  EXPECT_TRUE(game.InBattle());
}

// No peer makes a room here, so the join must end in the error popup, whose play-again button
// leads back to the pin entry.
TEST_F(OnlineModes, APinThatNamesNoRoomShowsTheWrongCodeAndPlayAgainOpensAnEmptyEntry) {
  OpenPinChoice();
  Tap("PinJoinButton");
  game.world().AdvanceSeconds(0.5);
  // All seven arrive in one go, so the count passes six without the entry stopping there. The log
  // below shows the join used 1357913, not the first six.
  Type("1357913");  // a paste of seven joins with all seven
  ASSERT_TRUE(game.world().RunUntil([&] { return Shown("LobbyError"); }, 10));
  EXPECT_EQ(Label("LobbyErrorText"), "The room was not found") << "the room error text";
  EXPECT_TRUE(Logged("Join room 1357913"));
  game.world().AdvanceSeconds(1);  // the error popup drops in
  Tap("LobbyPlayAgainButton");
  ASSERT_TRUE(game.world().RunUntil([&] { return Shown("PinConnect"); }, 5));
  EXPECT_EQ(Label("PinEntryText"), "");
  // An empty label alone would not prove that the entry listens again; a typed digit does.
  Type("2");
  EXPECT_EQ(Label("PinEntryText"), "2 ") << "the entry has the keyboard again";
}

// Invitation creates and joins share one two-second guard on the monotonic clock; the pin join has
// none. The create is the network menu's invite button, tapped in the menu's first two seconds; the
// second request is what the menu's join (a received invitation) or the pin entry asks of it.
TEST(InvitationRepeatGuard, ARequestSoonAfterTheLastAcceptedOneIsIgnoredSilently) {
  // Join stands for a received invitation, which the guard covers; PinJoin stands for the pin
  // entry, which it does not.
  enum class Then { Join, PinJoin };
  struct Case {
    const char* name;
    double after;       // seconds after the create
    double clockHours;  // the device clock moved by the person meanwhile
    Then then;
    bool passes;
  };
  // The span is two seconds after the accepted create, so 1.5 is refused and 2.1 passes. The last
  // two rows repeat these times with the device clock moved: a day forward must not end the guard
  // early, and an hour back must not prolong it.
  const Case cases[] = {
      {"a join 1.5 s after the create", 1.5, 0, Then::Join, false},
      {"a join 2.1 s after the create", 2.1, 0, Then::Join, true},
      {"a pin join at once after the create", 0.1, 0, Then::PinJoin, true},
      {"a join 1.5 s after, the device clock set a day on", 1.5, 24, Then::Join, false},
      {"a join 2.1 s after, the device clock set an hour back", 2.1, -1, Then::Join, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new menu for each case, with no settling time, so neither an earlier request nor the
    // elapsed time carries over.
    OnlineMenu menu(0);
    engine::Runtime& rt = menu.rt();
    menu.Tap("OnlineButton");
    menu.Tap("InvitePlayButton");
    menu.game.world().Step();
    const double created = rt.monotonic().Seconds();
    // The menu is younger than the guard's span here. A guard that took the start of the clock for
    // an earlier request would refuse this first one.
    ASSERT_LT(created, NetworkSelectionUI::kRepeatGuard) << "the first request comes before the guard's span";
    ASSERT_TRUE(menu.Logged("OnInviteCreate: ")) << "the first request after the start passes";
    ASSERT_EQ(menu.createWaits, 1);

    auto& clock = menu.game.world().clock();
    // Moves only the calendar time, while the guard is measured on the monotonic clock.
    clock.SetNow(clock.LocalNow().AddHours(c.clockHours));
    // Some time has already passed since the create, so only the rest is advanced. With 1.5 wanted
    // and 0.1 gone, that is 1.4 seconds.
    menu.game.world().AdvanceSeconds(c.after - (rt.monotonic().Seconds() - created));
    auto* selection = rt.FindObjectOfType<NetworkSelectionUI>();
    ASSERT_NE(selection, nullptr);
    // Set as a received link would leave it. A join has to clear it even when the guard refuses
    // the request, which the last check of the loop confirms.
    menu.game.assets().gameSettings.InvitationArg = "friendsroom";
    // Taken just before the request, so that a refusal that logs a warning or an error shows as a
    // difference.
    const int problems = menu.Problems();
    const std::string room = c.then == Then::Join ? "friendsroom" : "246810";
    if (c.then == Then::Join)
      selection->JoinMatch(room);
    else
      selection->PinJoin(room);
    menu.game.world().AdvanceSeconds(1);
    // The create opened one wait; an accepted request opens the second, and a refused one leaves
    // the count at 1.
    EXPECT_EQ(menu.createWaits, c.passes ? 2 : 1);
    EXPECT_EQ(menu.Logged("Join room " + room), c.passes);
    if (!c.passes) {
      EXPECT_EQ(menu.Problems(), problems) << "nothing is said of it";
    }
    if (c.then == Then::Join) {
      EXPECT_TRUE(menu.game.assets().gameSettings.InvitationArg.empty());
    }
  }
}

// The id has to come out the same whatever surrounds it: escaped or plain, as a path or a query,
// with the link's parameters in any of the listed orders.
TEST(InvitationLinksTable, PrepareIdFindsTheRoomIdInEveryLinkForm) {
  using L = InvitationLinks;
  const std::string id = "k3x9qa0c2m7z1b8w4n6p";
  // The site root, the room id and the version marker make up the deep link; the long forms below
  // carry it as their `link` parameter.
  const std::string deep = L::kSiteRoot + id + L::kVersionMarker;
  const std::string apn = L::kAndroidPackage, ibi = L::kIosBundleId, image = L::ImageUrl(), domain = L::kLinkDomain;
  platform::DynamicLinkParts parts{deep, domain, ibi, apn, image};
  testing_support::TestWorld world;
  platform::LocalDynamicLinks service(world.runtime());
  struct Case {
    const char* name;
    std::string link;
  };
  // The preview image and the package names also hold text that could be taken for an id, so the
  // rows put them before and after the deep link. The last row has an id of another shape, with a
  // hyphen and an underscore that must survive.
  const std::vector<Case> cases = {
      {"deep link", deep},
      {"deep link escaped", platform::LocalDynamicLinks::Escape(deep)},
      {"long link of the service", service.BuildLongLink(parts)},
      {"room id query", L::kSiteRoot + "?roomID=" + id + L::kVersionMarker},
      {"long link, preview first", domain + "?si=" + image + "&afl=&amv=0&apn=" + apn + "&ibi=" + ibi +
                                       "&ifl=&ipfl=&link=" + deep},
      {"long link, site root then id", domain + "/?afl=&amv=0&apn=" + apn + "&ibi=" + ibi + "&ifl=&ipfl=&link=" +
                                           platform::LocalDynamicLinks::Escape(deep) + "&si=" + image},
      {"long link, bundle first", domain + "/?ibi=" + ibi + "&si=" + image + "&apn=" + apn + "&amv=0&link=" + deep},
      {"short preview", deep + "&si=invite_icon.png"},
      {"a legacy id: device id and two digits", L::kSiteRoot + "a1b2-c3d4_e5" + "42" + L::kVersionMarker},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string got = GameCenterMatchMaker::PrepareId(c.link);
    // The expected id is chosen by the word "legacy" in the row's name, so renaming that row
    // changes what it is compared with.
    if (std::string(c.name).find("legacy") != std::string::npos)
      EXPECT_EQ(got, "a1b2-c3d4_e542");
    else
      EXPECT_EQ(got, id);
  }
  // Tokens: fresh each time, of the id alphabet, saying nothing of the device.
  std::set<std::string> tokens;
  for (int i = 0; i < 50; ++i) {
    const std::string token = L::NewRoomToken();
    EXPECT_TRUE(L::IsValidRoomId(token)) << token;
    EXPECT_EQ(token.size(), L::kTokenLength);
    tokens.insert(token);
  }
  // A set drops duplicates, so a size of 50 means that no token came twice.
  EXPECT_EQ(tokens.size(), 50u);
  // An empty text, a space, a path, a line end and a letter outside ASCII: each must fail, because
  // the id becomes a room name.
  for (const char* bad : {"", "a b", "room/../x", "r\n", "ü"}) EXPECT_FALSE(L::IsValidRoomId(bad)) << bad;
  // The length limit lies between these two: 64 characters are accepted, 65 are not.
  EXPECT_FALSE(L::IsValidRoomId(std::string(65, 'a')));
  EXPECT_TRUE(L::IsValidRoomId(std::string(64, 'a')));
}

// The first part delivers links that must change nothing, then a valid one brings the device into
// the friend's room, and at last the used link comes again during the battle.
TEST_F(OnlineModes, AReceivedLinkReloadsTheMenuAndJoinsItsRoomOnceAndBadLinksAreIgnored) {
  using L = InvitationLinks;
  const std::string room = "friendsroom20chars00";
  // The friend made the room.
  game.peer->SetLocalPlayerProperties({{"Name", std::string("Rival")}, {"Skin", std::int32_t{1}}});
  game.peer->Connect("1");
  ASSERT_TRUE(game.world().RunUntil([&] { return game.peer->IsConnectedAndReady(); }, 5));
  game.peer->CreateRoom(room, 2);
  ASSERT_TRUE(game.world().RunUntil([&] { return game.peer->InRoom(); }, 5));

  // Ignored: no version marker, a room id that is no id, this device's own link.
  links.Deliver(L::kSiteRoot + room);
  // Unescaped, %2F is a slash, so the id would read ../../etc. The version marker is present,
  // which leaves the id as the reason to ignore the link.
  links.Deliver(L::kSiteRoot + "..%2F..%2Fetc" + L::kVersionMarker);
  // Eighty characters of a permitted letter: only the length, above the limit of 64, rules this
  // one out.
  links.Deliver(L::kSiteRoot + std::string(80, 'r') + L::kVersionMarker);
  const std::string own = GameCenterMatchMaker::GetLink(&links);
  links.Deliver(own);
  // Time for a wrongly accepted link to reload the menu or send a join before the checks.
  game.world().AdvanceSeconds(1);
  EXPECT_EQ(game.scene(), SceneConstsName::MainMenu);
  EXPECT_TRUE(joinCommands.empty());
  EXPECT_EQ(std::count(SteamInvitationHandler::previousLinks().begin(), SteamInvitationHandler::previousLinks().end(),
                       InvitationLinks::UrlDecode(own)),
            0)
      << "the own link is not even counted as used";

  // The friend's long link, as the service builds it (tuvrik:// as the desktop opens it works too).
  platform::DynamicLinkParts parts{L::kSiteRoot + room + L::kVersionMarker, L::kLinkDomain, L::kIosBundleId,
                                   L::kAndroidPackage, L::ImageUrl()};
  const std::string link = links.BuildLongLink(parts);
  // Starts from a known value, since the flag is static and an earlier test may have left it set.
  LobbyManager::NoCancelAction = false;
  links.Deliver("tuvrik://" + link.substr(std::string("https://").size()));
  // The wait is long because the link first reloads the menu, and the join follows only after
  // that.
  ASSERT_TRUE(game.world().RunUntil([&] { return game.device->InRoom(); }, 15));
  EXPECT_EQ(game.device->roomName(), room);
  ASSERT_FALSE(joinCommands.empty());
  EXPECT_EQ(joinCommands.front(), room);
  EXPECT_TRUE(game.assets().gameSettings.InvitationArg.empty());
  ASSERT_TRUE(game.InBattle());
  EXPECT_FALSE(LobbyManager::NoCancelAction) << "the battle's exits work again";

  // The same link in a battle, and again later: ignored.
  const std::size_t commands = joinCommands.size();
  // This time in its https form. Neither a further join command nor a change of scene may follow,
  // so a link cannot pull the player out of a running battle.
  links.Deliver(link);
  game.world().AdvanceSeconds(1);
  EXPECT_EQ(joinCommands.size(), commands);
  EXPECT_EQ(game.scene(), SceneConstsName::Game);
}

}  // namespace
