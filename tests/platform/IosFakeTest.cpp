// The scriptable iOS fakes: leaderboard answers, achievement reports, external changes.
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "tests/support/FakeIosGameServices.h"
#include "tests/support/FakeIosKeyValueStore.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::IosKeyValueChange;
using platform::IosKeyValueChangeReason;
using platform::IosLeaderboardResult;
using testing_support::FakeIosGameServices;
using testing_support::FakeIosKeyValueStore;
using testing_support::Reply;

TEST(FakeIosGameServicesTest, TheLeaderboardAnswerIsScriptedDownToAMissingAnswer) {
  testing_support::TestWorld world;
  FakeIosGameServices fake(world.runtime());
  IosLeaderboardResult result;
  // The second place holds no score, as a platform answer may. The fake has to pass it on without
  // closing the gap.
  result.scores = {platform::IosScore{{"p1", "Ann"}, 900, 1, {}}, std::nullopt};
  result.localPlayerScore = platform::IosScore{{"fake-ios-player", "Me"}, 400, 7, {}};
  fake.leaderboardResult = result;
  // Next scripts a single call. The first load takes this empty answer, and the second falls back
  // to leaderboardResult.
  fake.leaderboard.Next(Reply::Now(), std::optional<IosLeaderboardResult>{});  // dropped by the platform

  std::vector<std::optional<IosLeaderboardResult>> answers;
  // Asks for ten places starting at rank 1. Each answer is appended, so the position in the list
  // shows which load it belongs to.
  auto load = [&] { fake.LoadLeaderboard({"board", {}, {}, 1, 10}, [&](const auto& r) { answers.push_back(r); }); };
  load();
  load();
  world.Step();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[0]);
  ASSERT_TRUE(answers[1]);
  EXPECT_FALSE(answers[1]->scores[1]) << "an empty place stays empty";
  EXPECT_EQ(answers[1]->localPlayerScore->value, 400);
  // Calls are recorded even when their answer is scripted to be missing, so the second load is at
  // index 1.
  EXPECT_EQ(fake.leaderboardCalls.at(1).rangeLength, 10);
}

TEST(FakeIosGameServicesTest, ReportsSucceedOnlyForASignedInPlayerAndCanComeLate) {
  testing_support::TestWorld world;
  FakeIosGameServices fake(world.runtime());
  std::vector<bool> answers;
  // The delay applies to the next report alone, so "b" is answered on the following frame while
  // "a" is still waiting.
  fake.report.Next(Reply::After(7));
  fake.ReportAchievement("a", 100, [&](bool ok) { answers.push_back(ok); });
  // Signing out after "a" was sent shows when the state is read. The fake looks at the player when
  // an answer is delivered, so "a" still succeeds once he is signed in again.
  fake.player.authenticated = false;
  fake.ReportAchievement("b", 100, [&](bool ok) { answers.push_back(ok); });
  world.Step();
  EXPECT_EQ(answers, std::vector<bool>{false});
  fake.player.authenticated = true;
  // Goes just past the seven-second mark of the held-back report.
  world.AdvanceSeconds(7.1);
  EXPECT_EQ(answers, (std::vector<bool>{false, true})) << "the late answer reflects its own moment";
  EXPECT_DOUBLE_EQ(fake.achievements["a"], 100);
  EXPECT_EQ(fake.reportCalls.size(), 2u);
}

TEST(FakeIosKeyValueStoreTest, AnExternalChangeArrivesWhenReleasedOrFromAnotherThreadOnTheMainThread) {
  testing_support::TestWorld world;
  FakeIosKeyValueStore fake(world.runtime());
  std::vector<IosKeyValueChange> heard;
  std::vector<std::thread::id> threads;
  engine::Subscription subscription = fake.externalChange().Subscribe([&](const IosKeyValueChange& c) {
    heard.push_back(c);
    threads.push_back(std::this_thread::get_id());
  });

  // A held change does not arrive with time, so the three seconds below bring nothing. It waits
  // for ReleaseNext.
  fake.changes.Next(Reply::Hold());
  fake.PushExternalChange(IosKeyValueChangeReason::InitialSyncChange, {{"TotalScore", "700"}});
  world.AdvanceSeconds(3);
  EXPECT_TRUE(heard.empty());
  // The values travel with the change, so they cannot be read before it arrives.
  EXPECT_EQ(fake.GetString("TotalScore"), std::nullopt) << "nothing has arrived yet";
  fake.changes.ReleaseNext();
  world.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].reason, IosKeyValueChangeReason::InitialSyncChange);
  EXPECT_EQ(fake.GetString("TotalScore"), "700");

  // The change starts on another thread, yet the subscriber must be called on the main one. The
  // thread id stored by the handler proves it.
  fake.changes.Next(Reply::FromThread());
  fake.PushExternalChange(IosKeyValueChangeReason::AccountChange, {{"a", "1"}, {"b", "2"}});
  world.Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].changedKeys, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(threads[1], std::this_thread::get_id());

  fake.SetString("k", "v");
  fake.synchronizeSucceeds = false;
  EXPECT_FALSE(fake.Synchronize());
  // The two pushed changes above do not count as calls to SetString. The failed Synchronize is
  // still counted below.
  EXPECT_EQ(fake.setCalls.size(), 1u);
  EXPECT_EQ(fake.synchronizeCalls, 1);
}

}  // namespace
