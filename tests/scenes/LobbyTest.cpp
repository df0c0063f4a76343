// The network lobby in the real scenes: the network menu, the wait screen, its countdowns and the
// quick match that plays the computer as an online opponent.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/BotNameList.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyGui.h"
#include "multiplayer/LobbyManager.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "scenes/GameAssets.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

// Raises lobby events on the shared hub, or taps the menu's buttons, and follows the wait screen,
// its timer and the error screen by their object names. The timer is sampled each frame with the
// time of every change, so both the sequence and the pace of a countdown can be checked. The last
// test goes through two whole quick matches: waiting, the computer stepping in, the battle, and
// the return to the menu. The hub and settings outlive a scene change, so values set in one match
// are still there in the next.
constexpr const char* kConnectError = "Could not connect. \nPlease try again";

// The main menu of a developer run, with the run-long lobby beside it.
class LobbyTest : public scenes_test::MenuWorld {
 protected:
  LobbyTest() : MenuWorld(SceneConstsName::MainMenu) {
    // The menu gets two frames to settle, and its own loading is then forgotten, so loads holds
    // what the test itself causes.
    world.Step(2);
    loads.clear();
  }

  engine::Runtime& rt() { return world.runtime(); }
  LobbySystemNotofier& hub() { return rt().Module<scenes::GameAssets>().lobby; }
  GameSettingsSystem& settings() { return rt().Module<scenes::GameAssets>().gameSettings; }
  UserStats::Data::UserData& user() {
    return rt().Module<UserStats::Common::UserStatInstaller>().handler()->UserData();
  }
  bool Shown(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    return go && go->activeInHierarchy();
  }
  std::string Label(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  struct Shown_ {
    std::string text;
    double at;  // seconds from the start of the watch
  };
  // Each text the timer shows over the next `seconds` (the first as it stands), with when it came.
  std::vector<Shown_> TimerTexts(double seconds, const std::function<bool()>& stop = {}) {
    // Starting with the current text keeps the list from being empty, so out.back() below is valid
    // from the first frame.
    std::vector<Shown_> out{{Label("LobbyTimer"), 0}};
    const double start = world.now();
    world.RunUntil(
        [&] {
          if (Label("LobbyTimer") != out.back().text) out.push_back({Label("LobbyTimer"), world.now() - start});
          // The stop condition is asked after the text has been recorded, so a change in the final
          // frame is kept. Without one the watch lasts the full time.
          return stop && stop();
        },
        seconds);
    return out;
  }
  static std::vector<std::string> Texts(const std::vector<Shown_>& shown) {
    std::vector<std::string> out;
    for (const auto& s : shown) out.push_back(s.text);
    return out;
  }
  int Logged(const std::string& line) {
    int n = 0;
    // The whole message must be equal, and each match adds 1.
    for (const auto& e : world.log().Entries()) n += e.message == line;
    return n;
  }
};

TEST_F(LobbyTest, EachWaitEventOpensTheWaitScreenWithItsPhaseText) {
  struct Case {
    const char* name;
    std::function<void(LobbySystemNotofier&)> raise;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"create", [](LobbySystemNotofier& h) { h.CreateMatchWait(true); }, "Looking for an opponent..."},
      {"join", [](LobbySystemNotofier& h) { h.JoinMatchWait(true); }, "Joining the game..."},
      {"opponent joins", [](LobbySystemNotofier& h) { h.PlayerJoitWait(true); }, "An opponent has joined!"},
      {"start", [](LobbySystemNotofier& h) { h.StartGameWait(true); }, "The battle is about to begin!"},
  };
  // With LastGame at LOCAL these waits are not taken for a quick match, which would bring in the
  // computer and load a battle by itself.
  hub().LastGame = NET_GAME_TYPE::LOCAL;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.raise(hub());
    world.AdvanceSeconds(0.5);
    EXPECT_TRUE(Shown("LobbyWait"));
    EXPECT_EQ(Label("LobbyInfo"), c.text);
    // Each case closes its own wait, so the next one has to open the screen again.
    hub().Cancel();
    world.AdvanceSeconds(1);
    EXPECT_FALSE(Shown("LobbyWait")) << "a cancel closes the wait";
  }

  // A request nobody serves, and wait events while a rematch reloads the battle, open nothing.
  hub().CreateMatchCmd("room");
  // The flag is set after the ordinary cases, since it suppresses the very events they depend on.
  settings().RevengeRestart = true;
  hub().CreateMatchWait(true);
  hub().StartGameWait(true);
  world.AdvanceSeconds(0.5);
  EXPECT_FALSE(Shown("LobbyWait"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LobbyTest, TheStartWaitCountsDownFromThreeAndAnnouncesItsEndOnce) {
  int announced = 0;
  auto sub = hub().OnToChangeScene.Subscribe([&] { ++announced; });
  hub().LastGame = NET_GAME_TYPE::LOCAL;
  hub().StartGameWait(true);
  // One frame puts the "3" on the label before the watch takes its first text.
  world.Step();
  // The "0" appears at 4 s, and the watch ends 0.9 s later, just before the announcement is due.
  const auto shown = TimerTexts(4.9);
  ASSERT_EQ(Texts(shown), (std::vector<std::string>{"3", "2", "1", "0"}));
  EXPECT_NEAR(shown[1].at, 1, 0.05);
  EXPECT_NEAR(shown[2].at, 2, 0.05);
  EXPECT_NEAR(shown[3].at, 4, 0.05) << "1 stands for two seconds";
  EXPECT_EQ(announced, 0);
  // Runs well past the end, so a second announcement or a count below 0 would show.
  world.AdvanceSeconds(3);
  EXPECT_EQ(announced, 1) << "the mode that opened the wait loads the battle, told once";
  EXPECT_EQ(Label("LobbyTimer"), "0");
  EXPECT_EQ(loads, std::vector<std::string>{}) << "only a quick match loads the battle itself";
}

TEST_F(LobbyTest, ANoGameTimeOutCancelsBansTheNetworkMenuAndShowsTheConnectionError) {
  Tap("OnlineButton");
  world.AdvanceSeconds(0.5);
  ASSERT_TRUE(Shown("NetworkMenu"));
  hub().LastGame = NET_GAME_TYPE::LOCAL;
  hub().CreateMatchWait(true);
  world.AdvanceSeconds(2);
  hub().ConnectionTimeOut();
  world.AdvanceSeconds(1);
  // The ban is asked of the class and not of an object, so it does not depend on which screens are
  // open.
  EXPECT_TRUE(LobbyManager::IsStartForbidden());
  EXPECT_FALSE(Shown("LobbyWait"));
  EXPECT_TRUE(Shown("LobbyError"));
  EXPECT_EQ(Label("LobbyErrorText"), kConnectError) << "the cause is not the player's message";

  // The first cancel after a time-out lifts the ban again.
  Tap("LobbyCloseButton");
  world.AdvanceSeconds(1);
  EXPECT_FALSE(LobbyManager::IsStartForbidden());
  EXPECT_FALSE(Shown("LobbyError"));
  EXPECT_TRUE(Shown("NetworkMenu"));
}

TEST_F(LobbyTest, EveryErrorShowsItsOwnTextNeverTheLastOne) {
  struct Case {
    const char* name;
    std::function<void(LobbySystemNotofier&)> raise;
    std::string text;
    bool wrongPin;
  };
  // Cases next to each other have different texts, so one left over from the previous error would
  // be noticed. Both room errors say the room was not found, but just the first marks the code as
  // wrong.
  const std::vector<Case> cases = {
      {"wrong pin", [](LobbySystemNotofier& h) { h.ErrorDisconnect_Photon(32758); }, "The room was not found", true},
      {"lost", [](LobbySystemNotofier& h) { h.ConnectionLost(); }, kConnectError, false},
      {"version", [](LobbySystemNotofier& h) { h.ErrorDisconnect("Game should have same version"); },
       "Game should have same version", false},
      {"room error", [](LobbySystemNotofier& h) { h.ErrorDisconnect_Photon(32760); },
       "The room was not found. \nPlease try again", false},
      {"closed", [](LobbySystemNotofier& h) { h.CloseConnection(); }, kConnectError, false},
  };
  hub().LastGame = NET_GAME_TYPE::LOCAL;
  auto* gui = rt().FindObjectOfType<LobbyGui>();
  ASSERT_NE(gui, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new wait is opened over the previous error, so each error is raised while a timer is
    // running.
    hub().CreateMatchWait(true);
    world.AdvanceSeconds(1.5);
    c.raise(hub());
    // Read without a frame in between: the timer stops in the same call that raises the error.
    EXPECT_EQ(gui->timerScale(), 0) << "the timer stops";
    world.AdvanceSeconds(1);
    EXPECT_FALSE(Shown("LobbyWait"));
    EXPECT_TRUE(Shown("LobbyError"));
    EXPECT_EQ(Label("LobbyErrorText"), c.text);
    EXPECT_EQ(gui->isWrongCode(), c.wrongPin);
  }
  // After the battle has finished a lost connection shows nothing.
  Tap("LobbyCloseButton");
  world.AdvanceSeconds(1);
  // Set after the error screen has been closed, so a screen appearing now could come from nothing
  // but the new connection loss.
  settings().GameFinish = true;
  hub().ConnectionLost();
  world.AdvanceSeconds(1);
  EXPECT_FALSE(Shown("LobbyError"));
}

TEST_F(LobbyTest, TwoQuickMatchesFromTheOnlineButtonPlayTheComputerAsAnOnlineOpponent) {
  const BotNameList names =
      *BotNameList::Load(engine::DataTables(rt().assetDir(), rt().log()), BotNameList::kDefaultPath, rt().log());
  // The bot's name is drawn from the shipped list, so the test checks membership and not one
  // particular name.
  const std::set<std::string> known(names.Names.begin(), names.Names.end());
  user().SkinID = 1;
  user().UserName = "Ahab";

  for (int match = 0; match < 2; ++match) {
    SCOPED_TRACE(match);
    // The second match starts from the network menu that the first one returned to, so the online
    // button is not needed again.
    if (match == 0) Tap("OnlineButton");
    // The first battle the game plays itself, the second the test plays through its buttons.
    run.autoplay = match == 0;
    run.battleOver = false;
    Tap("QuickPlayButton");
    // Cleared for each match, so the later check sees the loads of this match alone.
    loads.clear();
    EXPECT_EQ(Label("LobbyInfo"), "Looking for an opponent...");
    EXPECT_EQ(Label("LobbyPlayerName"), "Ahab");
    EXPECT_EQ(Label("LobbyEnemyName"), "");
    EXPECT_EQ(hub().LastGame, NET_GAME_TYPE::QUICK);
    EXPECT_TRUE(settings().IsFakeMulitplayer);

    // The wait counts up to 4; just after 4 s the computer steps in with a bot's name and a skin
    // other than the player's, and the countdown runs from the player's pre-match time (1 s).
    const auto wait = TimerTexts(4.3);
    // The first five texts are the wait counting up; the closing "1" is already the start of the
    // countdown after the computer has joined.
    ASSERT_EQ(Texts(wait), (std::vector<std::string>{"0", "1", "2", "3", "4", "1"}));
    EXPECT_NEAR(wait[4].at, 4, 0.05);
    EXPECT_NEAR(wait[5].at, 4, 0.1) << "the computer steps in just after 4 s";
    EXPECT_TRUE(Shown("EnemyAvatar"));
    EXPECT_FALSE(Shown("EnemyNone"));
    EXPECT_EQ(known.count(Label("LobbyEnemyName")), 1u) << Label("LobbyEnemyName");
    EXPECT_NE(user().EnemySkinID, user().SkinID);
    EXPECT_TRUE(settings().LocalGame());
    const double watch = world.now();
    // The log keeps the line from the first match, so the first match waits for one such line and
    // the second for two.
    const auto countdown = TimerTexts(4, [&] { return Logged("Load game") > match; });
    ASSERT_EQ(Texts(countdown), (std::vector<std::string>{"1", "0"}));
    // This watch begins about 0.3 s into the countdown, because the previous one ran 4.3 s and the
    // computer joined at about 4 s. The "0" due after 2 s is therefore seen at 1.7 s.
    EXPECT_NEAR(countdown[1].at, 1.7, 0.1) << "1 stands for two seconds from the countdown's start";
    // The watch ended at the request, so its length less the arrival of "0" is the time that "0"
    // stood.
    EXPECT_NEAR(world.now() - watch - countdown[1].at, 1, 0.05) << "the battle is asked for once 0 has stood 1 s";

    ASSERT_TRUE(InScene(SceneConstsName::Game));
    EXPECT_EQ(loads, (std::vector<std::string>{SceneConstsName::LoadingScene, SceneConstsName::Game}))
        << "asked for once";
    EXPECT_FALSE(Shown("LobbyWait")) << "the battle's start closes the wait";
    EXPECT_EQ(hub().LastGame, NET_GAME_TYPE::QUICK);

    if (match == 0) {
      // The limit is 1800 s of simulated time for the self-played battle.
      ASSERT_TRUE(world.RunUntil([&] { return run.battleOver; }, 1800));
    } else {
      ASSERT_TRUE(ReadyTheFleet());
      // The fleet is made ready first, and the loss is then announced on the player's hub, which
      // ends the battle without playing it out.
      rt().Module<scenes::GameAssets>().playerHub().PlayerLoose();
    }

    // Back from the result screen, the network menu is where the player left it.
    Wait("ResultMenuButton", 30);
    world.AdvanceSeconds(1);
    Tap("ResultMenuButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    world.AdvanceSeconds(0.5);
    EXPECT_TRUE(Shown("NetworkMenu"));
    EXPECT_FALSE(hub().OneMoreGame);
  }
  // One request for each match over the whole test; a repeated one would make the total higher.
  EXPECT_EQ(Logged("Load game"), 2);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
