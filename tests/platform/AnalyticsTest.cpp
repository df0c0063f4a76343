// The local engine and mobile analytics (JSON lines in the data directory) and their fakes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalMobileAnalytics.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::AnalyticsParameters;
using platform::AnalyticsResult;
using platform::DependencyStatus;
using testing_support::Answer;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;
using Json = nlohmann::ordered_json;

// Runs the local analytics against a scratch directory and checks the files they leave behind,
// then drives the fakes through scripted answers. Each test builds its own TestWorld, which
// supplies the runtime, the device time and the log that damage reports go to. A second analytics
// object on the same directory stands for the next run of the game, so whatever it knows must have
// come from disk. Callbacks normally wait for the world to be stepped, which is why many tests
// check that nothing has arrived before they step. This helper parses a log line by line, and a
// line that is not valid JSON throws and fails the test.
std::vector<Json> Lines(const ScratchDataDir& dir, const std::string& name) {
  std::vector<Json> out;
  std::string text = dir.Read(name);
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    out.push_back(Json::parse(text.substr(start, end - start)));
    start = end + 1;
  }
  return out;
}

TEST(LocalAnalytics, AnAcceptedEventIsOneJsonLineWithTheDeviceTimeAndItsParametersInOrder) {
  // The start time given here comes back in the expected line as "2026-06-01 18:30:05", with month
  // and day padded to two digits.
  TestWorld world(1, engine::DateTime(2026, 6, 1, 18, 30, 5));
  ScratchDataDir dir;
  platform::LocalAnalytics analytics(world.runtime(), dir.path());

  const AnalyticsParameters parameters{{"gameType", std::string("Single")}, {"win", 1}, {"sessionTime", 95.5}};
  EXPECT_EQ(analytics.CustomEvent("MPGameFinished", parameters), AnalyticsResult::Ok);
  EXPECT_EQ(analytics.CustomEvent("LeaderBoardButtonClick", {}), AnalyticsResult::Ok);

  const auto lines = Lines(dir, "analytics_events.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  // Comparing the dumped text also checks the order of the keys. That works because Json is
  // ordered_json; the default nlohmann type sorts its keys and would put name before time and
  // sessionTime before win.
  EXPECT_EQ(
      lines[0].dump(),
      R"({"time":"2026-06-01 18:30:05","name":"MPGameFinished","parameters":{"gameType":"Single","win":1,"sessionTime":95.5}})");
  // An event without parameters still carries an empty object, so a reader of the log need not
  // handle a missing key.
  EXPECT_EQ(lines[1]["parameters"], Json::object());
}

struct RefusedCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
  // letters, digits or underscores.
  const char* name;
  std::string event;
  AnalyticsParameters parameters;
  AnalyticsResult result;
};

class LocalAnalyticsRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(LocalAnalyticsRefuses, AnEventItCannotTakeAndWritesNothing) {
  TestWorld world;
  ScratchDataDir dir;
  platform::LocalAnalytics analytics(world.runtime(), dir.path());
  EXPECT_EQ(analytics.CustomEvent(GetParam().event, GetParam().parameters), GetParam().result);
  // A refused event must not even create the file, so the checks have to come before the log is
  // opened for writing.
  EXPECT_FALSE(dir.Exists("analytics_events.jsonl"));
}

// The keys k0, k1 and so on all differ, so a long list is refused for its length and not for a
// repeated key.
AnalyticsParameters ManyParameters(int n) {
  AnalyticsParameters p;
  for (int i = 0; i < n; ++i) p.emplace_back("k" + std::to_string(i), i);
  return p;
}

// Each case breaks a single rule and is otherwise acceptable, so the result points at that rule:
// 101 characters is too long for a name, and 26 parameters are too many. NaN and infinity are
// refused because JSON has no way to write them as numbers.
INSTANTIATE_TEST_SUITE_P(
    Events, LocalAnalyticsRefuses,
    testing::Values(RefusedCase{"EmptyName", "", {}, AnalyticsResult::InvalidData},
                    RefusedCase{"OverlongName", std::string(101, 'e'), {}, AnalyticsResult::InvalidData},
                    RefusedCase{"EmptyKey", "Press bomb", {{"", 1}}, AnalyticsResult::InvalidData},
                    RefusedCase{"RepeatedKey", "ShopOpen", {{"type", 1}, {"type", 2}}, AnalyticsResult::InvalidData},
                    RefusedCase{
                        "NotANumber", "MPGameFinished", {{"sessionTime", std::nan("")}}, AnalyticsResult::InvalidData},
                    RefusedCase{"Infinite",
                                "MPGameFinished",
                                {{"sessionTime", std::numeric_limits<double>::infinity()}},
                                AnalyticsResult::InvalidData},
                    RefusedCase{"TooMany", "ShopOpen", ManyParameters(26), AnalyticsResult::TooManyItems}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalAnalytics, EventsOfEarlierRunsStayAndADamagedLogIsSetAsideForANewOne) {
  TestWorld world;
  ScratchDataDir dir;
  // The temporary is gone at the end of the statement, so this line and the next act as two
  // separate runs. Two lines in the log prove that the second run appended and did not start
  // afresh.
  platform::LocalAnalytics(world.runtime(), dir.path()).CustomEvent("BoardAnim1", {{"BoardType", 1}});
  platform::LocalAnalytics(world.runtime(), dir.path()).CustomEvent("BoardAnim2", {{"BoardType", 2}});
  ASSERT_EQ(Lines(dir, "analytics_events.jsonl").size(), 2u);

  // A crash in the middle of a write leaves a torn last line.
  dir.Write("analytics_events.jsonl", dir.Read("analytics_events.jsonl") + R"({"time":"2026-06-01 12)");
  // The log now ends in a fragment without a closing brace. The next run has to notice that before
  // adding its own event, or the new text would be glued to the torn line.
  platform::LocalAnalytics(world.runtime(), dir.path()).CustomEvent("BoardAnim3", {{"BoardType", 3}});

  EXPECT_TRUE(world.log().Contains("is damaged"));
  EXPECT_TRUE(dir.Exists("analytics_events.jsonl.damaged"));
  const auto lines = Lines(dir, "analytics_events.jsonl");
  // One line only: the two earlier events are not carried over into the new log.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "BoardAnim3");
}

TEST(LocalAnalytics, InvalidUtf8InATextIsStoredReplacedSoTheLogStaysReadable) {
  TestWorld world;
  ScratchDataDir dir;
  platform::LocalAnalytics analytics(world.runtime(), dir.path());
  // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on such text by default.
  // The event is accepted all the same, with the bad byte stored as U+FFFD, which is EF BF BD in
  // UTF-8.
  EXPECT_EQ(analytics.CustomEvent("ShopItemClicked", {{"type", std::string("Bomb\xff")}}), AnalyticsResult::Ok);
  EXPECT_EQ(Lines(dir, "analytics_events.jsonl")[0]["parameters"]["type"], "Bomb\xEF\xBF\xBD");
}

TEST(LocalAnalytics, ThePersonalDataPageIsTheEventLogAndAnswersOnTheNextFrame) {
  TestWorld world;
  ScratchDataDir dir;
  platform::LocalAnalytics analytics(world.runtime(), dir.path());
  std::string url, reason;
  analytics.RequestDataPrivacyUrl([&](const std::string& u) { url = u; }, [&](const std::string& r) { reason = r; });
  // Still empty straight after the call: the answer must not arrive inside the request itself.
  EXPECT_EQ(url, "");
  world.Step();
  EXPECT_EQ(url, "file://" + (dir / "analytics_events.jsonl").string());

  // With an empty directory path there is no event log to point to, so the request ends in the
  // failure callback with a reason.
  platform::LocalAnalytics nowhere(world.runtime(), {});
  nowhere.RequestDataPrivacyUrl([&](const std::string& u) { url = "unexpected " + u; },
                                [&](const std::string& r) { reason = r; });
  world.Step();
  EXPECT_NE(reason, "");
}

TEST(LocalMobileAnalytics, TheCollectionSwitchIsKeptAcrossRunsAndSignInsAreLoggedOnlyWhileOn) {
  TestWorld world;
  ScratchDataDir dir;
  {
    // The inner scope ends the first run, so the object built after it can learn that collection
    // is off only from the directory.
    platform::LocalMobileAnalytics mobile(world.runtime(), dir.path());
    EXPECT_TRUE(mobile.collectionEnabled()) << "on for a fresh install";
    mobile.LogSignIn();
    mobile.SetCollectionEnabled(false);
    mobile.LogSignIn();
  }
  platform::LocalMobileAnalytics restarted(world.runtime(), dir.path());
  EXPECT_FALSE(restarted.collectionEnabled());
  restarted.LogSignIn();

  const auto lines = Lines(dir, "mobile_analytics_events.jsonl");
  // Three sign-ins were made, one while on, one after switching off and one after the restart.
  // Only the first is written.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["name"], "login");
}

TEST(LocalMobileAnalytics, ADamagedSwitchFileIsReportedAndCollectionIsOn) {
  TestWorld world;
  ScratchDataDir dir;
  // This is well-formed JSON with the wrong type, a text where a boolean belongs. It counts as
  // damage just like a broken file: it is set aside, reported and replaced by the default, which
  // is on.
  dir.Write("mobile_analytics.json", R"({"collectionEnabled": "no"})");
  platform::LocalMobileAnalytics mobile(world.runtime(), dir.path());
  EXPECT_TRUE(mobile.collectionEnabled());
  EXPECT_TRUE(dir.Exists("mobile_analytics.json.damaged"));
  EXPECT_TRUE(world.log().Contains("is damaged"));
}

TEST(LocalMobileAnalytics, TheDependencyCheckFindsTheServiceAvailableOnTheNextFrame) {
  TestWorld world;
  ScratchDataDir dir;
  platform::LocalMobileAnalytics mobile(world.runtime(), dir.path());
  std::optional<DependencyStatus> status;
  mobile.CheckDependencies([&](DependencyStatus s) { status = s; });
  EXPECT_FALSE(status);
  world.Step();
  // An empty optional never equals a value, so this also fails if no answer came.
  EXPECT_EQ(status, DependencyStatus::Available);
}

TEST(FakeAnalytics, RecordsEveryEventWithTheScriptedResult) {
  TestWorld world;
  testing_support::FakeAnalytics fake(world.runtime());
  EXPECT_EQ(fake.CustomEvent("MPGameSelected", {{"gameType", std::string("Quick")}}), AnalyticsResult::Ok);
  // The scripted result applies to the calls that follow; the event recorded before keeps its Ok.
  fake.result = AnalyticsResult::NotSent;
  EXPECT_EQ(fake.CustomEvent("MPGameStarted", {{"isReplay", 1}}), AnalyticsResult::NotSent);

  ASSERT_EQ(fake.events().size(), 2u);
  // Find gives a pointer to the value, and std::get throws if that value is not a text, so the
  // stored type is checked as well.
  EXPECT_EQ(std::get<std::string>(*fake.events()[0].Find("gameType")), "Quick");
  EXPECT_EQ(fake.EventsNamed("MPGameStarted")[0].result, AnalyticsResult::NotSent);
  EXPECT_EQ(fake.events()[1].Find("gameType"), nullptr);
}

TEST(FakeAnalytics, ThePersonalDataPageAnswersLaterFailsOrNeverAsScripted) {
  TestWorld world;
  testing_support::FakeAnalytics fake(world.runtime());
  std::string url, reason;
  auto ask = [&] {
    fake.RequestDataPrivacyUrl([&](const std::string& u) { url = u; }, [&](const std::string& r) { reason = r; });
  };

  // The answer is due after one second: at 0.5 it must still be missing, at 1.1 it must be there.
  fake.privacyAnswer = Answer::After(1);
  ask();
  world.AdvanceSeconds(0.5);
  EXPECT_EQ(url, "");
  world.AdvanceSeconds(0.6);
  EXPECT_EQ(url, fake.privacyUrl);

  fake.privacyAnswer = Answer::Failure("no network");
  ask();
  world.Step();
  EXPECT_EQ(reason, "no network");

  fake.privacyAnswer = Answer::Never();
  // The address from the first answer is still in url and has to be cleared, or the check that
  // nothing came would fail.
  url.clear();
  ask();
  world.AdvanceSeconds(10);
  EXPECT_EQ(url, "");
  // Calls are counted when made, so the request that is never answered counts too.
  EXPECT_EQ(fake.calls().Count("RequestDataPrivacyUrl"), 3);
}

TEST(FakeMobileAnalytics, TheDependencyCheckMayCompleteOnAnotherThread) {
  TestWorld world;
  testing_support::FakeMobileAnalytics fake(world.runtime());
  const std::thread::id mainThread = std::this_thread::get_id();

  fake.dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
  fake.dependencyAnswer = Answer::Now().FromOtherThread();
  std::thread::id completedOn;
  std::optional<DependencyStatus> status;
  fake.CheckDependencies([&](DependencyStatus s) {
    completedOn = std::this_thread::get_id();
    status = s;
  });
  // No Step is needed, since the worker thread runs the callback itself. The join is what makes it
  // legal to read completedOn and status, which are plain variables written by that thread.
  fake.responder().JoinThreads();
  EXPECT_EQ(status, DependencyStatus::UnavailableUpdateRequired);
  EXPECT_NE(completedOn, mainThread);

  fake.dependencyAnswer = Answer::Now();
  fake.CheckDependencies([&](DependencyStatus) { completedOn = std::this_thread::get_id(); });
  world.Step();
  // completedOn held the worker's id until now, so this fails if the second answer never came.
  EXPECT_EQ(completedOn, mainThread);
}

TEST(FakeMobileAnalytics, SignInsCountOnlyWhileCollectionIsOn) {
  TestWorld world;
  testing_support::FakeMobileAnalytics fake(world.runtime());
  fake.LogSignIn();
  fake.SetCollectionEnabled(false);
  fake.LogSignIn();
  EXPECT_EQ(fake.collectedSignIns(), 1);
  EXPECT_EQ(fake.collectionEnabled(), false);
  // The record of calls keeps all three, including the sign-in that was not collected, so a test
  // can tell "not asked" from "asked while off".
  EXPECT_EQ(fake.calls().Operations(), (std::vector<std::string>{"LogSignIn", "SetCollectionEnabled", "LogSignIn"}));
}

}  // namespace
