// Analytics events: names, parameters and moments of the mode, match, board and button events.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/time/DateTime.h"
#include "platform/analytics/AnalyticsTypes.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserData.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/GameSettingsSystem.h"
#include "shell/analytics/AnalyseBoardAnimation.h"
#include "shell/analytics/AnalyseGameTypePlay.h"
#include "shell/analytics/AnalyseUIButtons.h"
#include "shell/analytics/AnalyticsHandler.h"
#include "shell/analytics/TimeAnalitics.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::AnalyticsParameters;
using platform::AnalyticsResult;
using testing_support::RecordedAnalyticsEvent;

// A world with the engine analytics fake bound where the game looks for it.
class AnalyticsEventsTest : public ::testing::Test {
 protected:
  // The injector is given a plain pointer to the fake, so every later look-up of IAnalytics
  // through this runtime reaches `analytics`. The binding has to be in place before the test body
  // runs, because the senders and components look the service up through the runtime.
  AnalyticsEventsTest() { w.runtime().injector().Bind<platform::IAnalytics>(&analytics); }
  // A destructor body runs before the members are destroyed, so the injector lets go of the fake
  // while both still exist. In the test that unbinds the service itself this is a second Unbind.
  ~AnalyticsEventsTest() override { w.runtime().injector().Unbind<platform::IAnalytics>(); }

  engine::Runtime& runtime() { return w.runtime(); }
  TimeAnalitics& recorder() { return TimeAnalitics::Instance(w.runtime()); }
  const std::vector<RecordedAnalyticsEvent>& events() const { return analytics.events(); }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : analytics.events()) out.push_back(e.name);
    return out;
  }
  // The one event sent since the last call; fails the test when there is not exactly one.
  std::optional<RecordedAnalyticsEvent> TakeOnly() {
    // The result stays empty unless exactly one event is new, so callers check it with ASSERT_TRUE
    // before they read it. With seen_ at 3 and 5 events recorded the difference is 2: the
    // expectation fails and nullopt comes back.
    std::optional<RecordedAnalyticsEvent> out;
    EXPECT_EQ(events().size() - seen_, 1u) << "events since the last look";
    if (events().size() == seen_ + 1) out = events().back();
    // The mark moves on even after a failure, so one surplus event fails only this call and not
    // the ones that follow.
    seen_ = events().size();
    return out;
  }

  // Must stay declared before `analytics`, which is built from this world's runtime and is
  // destroyed before it.
  testing_support::TestWorld w;
  testing_support::FakeAnalytics analytics{w.runtime()};

 private:
  // How many events TakeOnly has already accounted for. Reading events() directly does not move
  // it, so a test that mixes both ways must take the events it wants to skip.
  std::size_t seen_ = 0;
};

// The parameters without the measured session time, which tests compare with a tolerance.
AnalyticsParameters WithoutSessionTime(AnalyticsParameters p) {
  // Erasing keeps the order of the remaining pairs, so comparing the result with an expected list
  // also checks the order of the parameters.
  std::erase_if(p, [](const auto& kv) { return kv.first == "sessionTime"; });
  return p;
}

TEST_F(AnalyticsEventsTest, SenderLogsWhetherTheServiceTookTheEventAndNeverRetries) {
  struct Case {
    AnalyticsResult result;
    const char* logged;
  };
  for (Case c : {Case{AnalyticsResult::Ok, "True"}, Case{AnalyticsResult::InvalidData, "False"},
                 Case{AnalyticsResult::TooManyItems, "False"}, Case{AnalyticsResult::NotSent, "False"}}) {
    SCOPED_TRACE(std::string(platform::ToString(c.result)));
    // Clearing per case lets the counts below be exact: one line with the expected word and none
    // with the other.
    w.log().Clear();
    analytics.result = c.result;
    const std::size_t before = events().size();
    AnalyticsHandler::SendAnalyticsEvents(runtime(), "Custom", {{"k", 1}});
    // Frames pass before the count is taken, so that a resend on a later frame would show up as a
    // second event.
    w.Step(5);
    EXPECT_EQ(events().size(), before + 1);
    EXPECT_EQ(w.log().Count(c.logged), 1);
    // Building a std::string makes this compare characters; two `const char*` operands would
    // compare addresses.
    EXPECT_EQ(w.log().Count(c.logged == std::string("True") ? "False" : "True"), 0);
  }
}

TEST_F(AnalyticsEventsTest, SenderWithoutAServiceLogsFalseAndDoesNotThrow) {
  // The fake still exists but can no longer be found through the injector, which is why it records
  // nothing below.
  runtime().injector().Unbind<platform::IAnalytics>();
  EXPECT_NO_THROW(AnalyticsHandler::SendAnalyticsEvents(runtime(), "Custom"));
  EXPECT_TRUE(w.log().Contains("False"));
  EXPECT_TRUE(events().empty());
}

TEST_F(AnalyticsEventsTest, ParameterlessEventsOfButtonsAndWeapons) {
  struct Case {
    const char* event;
    // std::function lets the button methods, which need an object, and the free-standing
    // AnalyticsHandler calls share one table.
    std::function<void(engine::Runtime&)> send;
  };
  AnalyseUIButtons* buttons = w.CreateWith<AnalyseUIButtons>("Buttons");
  const std::vector<Case> cases = {
      {"LeaderBoardButtonClick", [&](engine::Runtime&) { buttons->ClickLeaderBoard(); }},
      {"AchievmentsButtonClick", [&](engine::Runtime&) { buttons->ClickAchievement(); }},
      {"Press bomb", &AnalyticsHandler::PressBomb},
      {"Drag bomb", &AnalyticsHandler::DragBomb},
      {"BombingUsed", &AnalyticsHandler::BombingUsed},
      {"BombingSelected", &AnalyticsHandler::BombingSelected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    c.send(runtime());
    // Each send must add exactly one event, so a button that also triggered another event would
    // fail here and not in a later case.
    auto e = TakeOnly();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, c.event);
    EXPECT_TRUE(e->parameters.empty());
  }
}

TEST_F(AnalyticsEventsTest, EachModeChoiceRecordsTheModeAndSendsMPGameSelected) {
  EXPECT_EQ(recorder().currentGame(), "none");
  struct Case {
    // A pointer to member lets one loop drive all the selectors on the same recorder. Each choice
    // therefore starts from the previous mode, which shows that it replaces the old one.
    void (TimeAnalitics::*select)();
    const char* mode;
  };
  for (Case c : {Case{&TimeAnalitics::SelectedSingleMode, "Single"}, Case{&TimeAnalitics::SelectedQuick, "Quick"},
                 Case{&TimeAnalitics::SelectedWifi, "Wifi"}, Case{&TimeAnalitics::SelectPin, "Pin"},
                 Case{&TimeAnalitics::SelectedBluetooth, "Bluetooth"},
                 Case{&TimeAnalitics::SelectedInvitation, "Invitation"}}) {
    SCOPED_TRACE(c.mode);
    (recorder().*c.select)();
    EXPECT_EQ(recorder().currentGame(), c.mode);
    auto e = TakeOnly();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "MPGameSelected");
    EXPECT_EQ(e->parameters, (AnalyticsParameters{{"gameType", std::string(c.mode)}}));
  }
}

TEST_F(AnalyticsEventsTest, OneRecorderPerRuntimeKeepsTheModeAcrossMatches) {
  recorder().SelectedQuick();
  EXPECT_EQ(&TimeAnalitics::Instance(runtime()), &recorder());
  // A second runtime gets its own recorder, so the Quick chosen in the first world does not leak
  // into this one.
  testing_support::TestWorld other;
  EXPECT_EQ(TimeAnalitics::Instance(other.runtime()).currentGame(), "none");
  recorder().StartGame(false);
  recorder().EndGame(true, 10, 2);
  // No mode is chosen again before this start. The event still says Quick because ending a match
  // leaves the mode alone, and the argument true arrives as isReplay 1.
  recorder().StartGame(true);
  EXPECT_EQ(events().back().parameters, (AnalyticsParameters{{"gameType", std::string("Quick")}, {"isReplay", 1}}));
}

TEST_F(AnalyticsEventsTest, MatchEndReportsOutcomeScoreAndDifficultyInOrder) {
  struct Case {
    const char* name;
    bool win;
    int score;
    // Levels 1, 2 and 3 become easy, medium and hard. Only -1, the exit through the menu, drops
    // the key; other values such as 0, 4 and -2 are reported as "none".
    int botLevel;
    std::optional<std::string> difficulty;  // nullopt: the key is left out
  };
  const std::vector<Case> cases = {
      {"won on the hardest level", true, 140, 3, "hard"},
      {"lost on easy", false, 20, 1, "easy"},
      {"medium", true, 0, 2, "medium"},
      {"unknown level zero", true, 5, 0, "none"},
      {"unknown level four", false, 5, 4, "none"},
      {"left through the menu", false, 0, -1, std::nullopt},
      {"negative other than -1", false, 0, -2, "none"},
  };
  recorder().SelectedSingleMode();
  // Choosing the mode sends an event of its own. Taking it here keeps the count at one for the
  // first start in the loop.
  TakeOnly();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own start, since an end is reported only while a match is running.
    recorder().StartGame(false);
    TakeOnly();
    recorder().EndGame(c.win, c.score, c.botLevel);
    auto e = TakeOnly();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "MPGameFinished");
    // The list is compared in order, and the session time is left out because it is measured. The
    // bomb and radar counts are 0 as no weapon is used in these matches.
    AnalyticsParameters expected{{"gameType", std::string("Single")}, {"win", c.win ? 1 : 0}, {"bombsNum", 0},
                                 {"radarsNum", 0}, {"score", c.score}};
    if (c.difficulty) expected.emplace_back("difficulty", *c.difficulty);
    EXPECT_EQ(WithoutSessionTime(e->parameters), expected);
    // The one extra parameter is the session time. For the first case the expected list has 6
    // entries, difficulty included, so 7 are sent; for the menu exit it is 5 and 6.
    ASSERT_EQ(e->parameters.size(), expected.size() + 1);
    // The time sits between radarsNum at index 3 and score at index 5, a position that
    // WithoutSessionTime hides from the comparison above.
    EXPECT_EQ(e->parameters[4].first, "sessionTime");
    EXPECT_TRUE(std::holds_alternative<double>(e->parameters[4].second));
  }
}

TEST_F(AnalyticsEventsTest, OnlyTheFirstEndAfterAStartIsReported) {
  // An end without a start must send nothing, so callers may report an end without first asking
  // whether a match is running.
  recorder().EndGame(true, 10, 2);  // nothing started yet
  EXPECT_TRUE(events().empty());
  recorder().StartGame(false);
  recorder().EndGame(true, 10, 2);  // the battle's own end
  // The second end carries a different outcome, a loss with no score. Were it reported too, one
  // won match would also count as lost.
  recorder().EndGame(false, 0, -1);  // the menu exit afterwards
  EXPECT_EQ(names(), (std::vector<std::string>{"MPGameStarted", "MPGameFinished"}));
  EXPECT_FALSE(recorder().isStarted());
}

TEST_F(AnalyticsEventsTest, SessionTimeIsTheSimulatedTimeSinceTheStart) {
  w.AdvanceSeconds(3);  // the recorder must not count from the start of the run
  // The duration is checked against the monotonic clock, while startedGame() below is a moment on
  // the device clock. The recorder keeps both.
  const double startedAt = runtime().monotonic().Seconds();
  recorder().StartGame(false);
  EXPECT_EQ(recorder().startedGame(), runtime().deviceClock().Now());
  w.AdvanceSeconds(12.5);
  // The expected time is read back from the clock instead of being taken as 12.5, because
  // advancing the world may run slightly past the requested time.
  const double expected = runtime().monotonic().Seconds() - startedAt;
  ASSERT_GE(expected, 12.5 - 1e-6);
  recorder().EndGame(true, 1, 1);
  const auto* t = events().back().Find("sessionTime");
  ASSERT_NE(t, nullptr);
  EXPECT_NEAR(std::get<double>(*t), expected, 1e-9);
  // A time cut to whole seconds would equal its own floor, for example 12 instead of about 12.5.
  EXPECT_NE(std::get<double>(*t), std::floor(std::get<double>(*t))) << "the fraction is kept";
}

TEST_F(AnalyticsEventsTest, ADeviceClockChangedDuringTheMatchDoesNotBendTheSessionTime) {
  for (int hours : {-5, +5}) {
    SCOPED_TRACE(hours);
    recorder().StartGame(false);
    w.AdvanceSeconds(2);
    // Moves the device clock by five hours, 18000 seconds, in the middle of the match. A duration
    // taken from that clock would come out near -17996 or 18004 seconds. The LL suffix makes the
    // tick product 64 bits wide.
    w.clock().SetNow(runtime().deviceClock().Now().AddTicks(hours * 3600LL * engine::TimeSpan::kTicksPerSecond));
    w.AdvanceSeconds(2);
    recorder().EndGame(false, 0, -1);
    const double t = std::get<double>(*events().back().Find("sessionTime"));
    // Two advances of 2 seconds give 4. The upper bound leaves a little room for the advances to
    // overshoot, yet far less than the clock change.
    EXPECT_GE(t, 4.0 - 1e-6);
    EXPECT_LT(t, 4.2);
  }
}

// A battle screen over shared match settings, with the lobby's last game kind read from `lastGame`.
class GameTypePlayTest : public AnalyticsEventsTest {
 protected:
  AnalyseGameTypePlay* OpenBattle() {
    AnalyseGameTypePlay* out = nullptr;
    // The counter gives each battle a scene name of its own, Battle1, Battle2 and so on, so one
    // test can open several in a row.
    w.LoadScene("Battle" + std::to_string(++scenes_), [&](engine::Runtime& r, engine::Scene& scene) {
      // The settings are bound before the component is added, so they can be found from the moment
      // it starts. They belong to the fixture, and a flag set between two battles reaches the next
      // one.
      scene.container().Bind<GameSettingsSystem>(&settings);
      // The hook captures the fixture and reads lastGame when it is called, so a test sets the
      // value before opening the battle.
      out = r.CreateGameObject("Analytics")->AddComponent<AnalyseGameTypePlay>([this] { return lastGame; });
    });
    return out;
  }

  GameSettingsSystem settings;
  int lastGame = 0;

 private:
  int scenes_ = 0;
};

TEST_F(GameTypePlayTest, BattleStartSendsMPGameStartedThenTheGameTypeOfNetworkGames) {
  struct Case {
    // Kind 0 sends no type event even with Bluetooth on, and the flag matters only for kind 1,
    // where it decides between Local and Bluetooth. Kinds outside 0 to 3 count as having no type.
    int lastGame;
    bool isBlueTooth;
    const char* gameTypeEvent;  // null: none
  };
  for (Case c : {Case{0, false, nullptr}, Case{0, true, nullptr}, Case{1, false, "Local"}, Case{1, true, "Bluetooth"},
                 Case{2, false, "Quick"}, Case{2, true, "Quick"}, Case{3, false, "AndroidCenter"},
                 Case{4, false, nullptr}, Case{-1, false, nullptr}}) {
    SCOPED_TRACE(testing::Message() << "lastGame " << c.lastGame << " bluetooth " << c.isBlueTooth);
    // Battles are opened one after another without an end between them, so each case looks only at
    // the events added from this index on.
    const std::size_t before = events().size();
    lastGame = c.lastGame;
    settings.IsBlueTooth = c.isBlueTooth;
    ASSERT_NE(OpenBattle(), nullptr);
    ASSERT_GE(events().size(), before + 1);
    EXPECT_EQ(events()[before].name, "MPGameStarted");
    EXPECT_TRUE(recorder().isStarted());
    if (!c.gameTypeEvent) {
      EXPECT_EQ(events().size(), before + 1);
      continue;
    }
    ASSERT_EQ(events().size(), before + 2);
    EXPECT_EQ(events()[before + 1].name, c.gameTypeEvent);
    // The key here is "GameType" with a capital G, unlike the "gameType" of the mode and match
    // events.
    EXPECT_EQ(events()[before + 1].parameters,
              (AnalyticsParameters{{"GameType", std::string(c.gameTypeEvent)}, {"UserPlatform", std::string("Android")}}));
  }
}

TEST_F(GameTypePlayTest, RematchRestartIsAReplayOfTheSameMode) {
  recorder().SelectedQuick();
  lastGame = 2;
  OpenBattle();
  // Index 0 holds the MPGameSelected of the mode choice, index 1 the start, and index 2 the Quick
  // type event.
  EXPECT_EQ(events()[1].parameters, (AnalyticsParameters{{"gameType", std::string("Quick")}, {"isReplay", 0}}));
  recorder().EndGame(true, 30, 2);
  // The replay flag of the start event comes from this setting, not from the recorder having seen
  // an earlier match.
  settings.RevengeRestart = true;
  const std::size_t before = events().size();
  OpenBattle();
  ASSERT_GT(events().size(), before);
  EXPECT_EQ(events()[before].name, "MPGameStarted");
  EXPECT_EQ(events()[before].parameters, (AnalyticsParameters{{"gameType", std::string("Quick")}, {"isReplay", 1}}));
}

TEST_F(GameTypePlayTest, EveryEnableIsANewBattleStart) {
  AnalyseGameTypePlay* play = OpenBattle();
  play->SetEnabled(false);
  // Switching the component back on sends a second start with no new scene, so code that toggles
  // it also starts another match in the statistics.
  play->SetEnabled(true);
  EXPECT_EQ(analytics.EventsNamed("MPGameStarted").size(), 2u);
}

TEST_F(GameTypePlayTest, WithoutALobbyHookTheBattleCountsAsAgainstTheComputer) {
  w.LoadScene("Plain", [&](engine::Runtime& r, engine::Scene& scene) {
    scene.container().Bind<GameSettingsSystem>(&settings);
    // Added without the hook, the component behaves as it does for lastGame 0: the start is sent
    // and no type event follows.
    r.CreateGameObject("Analytics")->AddComponent<AnalyseGameTypePlay>();
  });
  EXPECT_EQ(names(), (std::vector<std::string>{"MPGameStarted"}));
}

// The board animation event over a profile whose stored record the test sets.
class BoardAnimationTest : public AnalyticsEventsTest {
 protected:
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  testing_support::MemoryUserStatsData store;
  // The handler is built from the four members above it, so they must stay declared first.
  UserStats::Common::UserStatsHandler handler{score, gold, streak, store, true, {}, &w.runtime().log()};
};

TEST_F(BoardAnimationTest, StartSendsTheEventOfTheStoredAnimationOnce) {
  struct Case {
    int stored;
    const char* event;
  };
  for (Case c : {Case{0, "BoardAnim0"}, Case{1, "BoardAnim1"}, Case{2, "BoardAnim2"}, Case{3, "BoardAnim3"},
                 Case{4, "UmknownBoard"}, Case{-1, "UmknownBoard"}, Case{10, "UmknownBoard"}}) {
    SCOPED_TRACE(c.stored);
    // The record is set before the scene loads, because the component reads it once as it starts.
    handler.UserData().BoardAnimationType = c.stored;
    w.LoadScene("Menu" + std::to_string(c.stored), [&](engine::Runtime& r, engine::Scene& scene) {
      scene.container().Bind<UserStats::Common::UserStatsHandler>(&handler);
      r.CreateGameObject("Analytics")->AddComponent<AnalyseBoardAnimation>();
    });
    // One frame would let the component start; the further frames show that the event is not sent
    // again.
    w.Step(3);
    auto e = TakeOnly();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, c.event);
    // The raw stored number is sent even when the name falls back, so 10 arrives as UmknownBoard
    // with BoardType 10.
    EXPECT_EQ(e->parameters, (AnalyticsParameters{{"BoardType", c.stored}, {"UserPlatform", std::string("Android")}}));
  }
}

}  // namespace
