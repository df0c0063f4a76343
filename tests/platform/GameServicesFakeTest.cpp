// The scriptable game-services fake: every way an answer can come, and the record of calls.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>

#include "tests/support/FakeGameServices.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::FakeGameServices;
using testing_support::Reply;
using SignInAnswer = FakeGameServices::SignInAnswer;

// Scripts the fake's answers and checks when, where and with what content they arrive. A Reply
// decides the timing, an optional second argument decides the content, and Next serves one call
// while Always serves all calls that have no such one-off script. Apart from Inline, which answers
// inside the call, answers wait until the world is stepped and then run on the main thread. The
// callbacks copy what they are told into this record, and the tests look at it before and after
// moving the world's clock.
struct Heard {
  bool success = false;
  std::string error;
  double at = -1;
  std::thread::id thread;
};

class FakeGameServicesTest : public ::testing::Test {
 protected:
  // Starts a sign-in; the answer, if any, lands in heard_.
  void SignIn() {
    fake_.Authenticate([this](bool ok, const std::string& error) {
      heard_ = Heard{ok, error, world_.now(), std::this_thread::get_id()};
    });
  }

  // Must be declared before fake_, which is built from its runtime. Destruction runs the other way
  // round, so the fake goes while the runtime still exists.
  testing_support::TestWorld world_;
  FakeGameServices fake_{world_.runtime()};
  // Empty means no answer has come yet, which is different from an answer that reports failure.
  std::optional<Heard> heard_;
};

struct Timing {
  const char* name;
  Reply reply;
  bool inside;        // answered before the call returned
  double answeredBy;  // game seconds; negative: never
};

class FakeTimingTest : public FakeGameServicesTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(FakeTimingTest, AnswersWhenScriptedAndOnlyOnTheMainThread) {
  const Timing& t = GetParam();
  fake_.signIn.Always(t.reply);
  SignIn();
  EXPECT_EQ(heard_.has_value(), t.inside);
  // Stops 0.1 seconds before the answer is due: 0.9 for After(1), 6.9 for After(7). A time of 0
  // would give -0.1 and is raised to 0. Cases that never answer get 30 seconds in which to prove
  // it.
  world_.AdvanceSeconds(t.answeredBy < 0 ? 30 : std::max(t.answeredBy - 0.1, 0.0));
  // These two kinds are finished here: the silent ones must still be silent, and the inline one
  // was answered before the call returned.
  if (t.answeredBy < 0 || t.inside) {
    EXPECT_EQ(heard_.has_value(), t.inside);
    return;
  }
  // An answer due at 0 may already be in, so being too early is checked only for real delays.
  if (t.answeredBy > 0) {
    EXPECT_FALSE(heard_) << "too early";
  }
  // Takes the clock 0.1 seconds past the due time, for example from 6.9 to 7.1.
  world_.AdvanceSeconds(0.2);
  ASSERT_TRUE(heard_);
  EXPECT_TRUE(heard_->success);
  // Holds for the FromThread case too: the reply starts on another thread but is delivered on this
  // one.
  EXPECT_EQ(heard_->thread, std::this_thread::get_id());
  EXPECT_TRUE(fake_.localUser().authenticated);
}

INSTANTIATE_TEST_SUITE_P(Replies, FakeTimingTest,
                         ::testing::Values(Timing{"Now", Reply::Now(), false, 0},
                                           Timing{"Inline", Reply::Inline(), true, 0},
                                           Timing{"AfterOneSecond", Reply::After(1), false, 1},
                                           Timing{"AfterSevenSeconds", Reply::After(7), false, 7},
                                           Timing{"FromAnotherThread", Reply::FromThread(), false, 0},
                                           Timing{"Never", Reply::Never(), false, -1},
                                           Timing{"HeldAndNotReleased", Reply::Hold(), false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeGameServicesTest, AFailureAnswerLeavesThePlayerSignedOut) {
  // Applies to the next sign-in only; the standing answer, which nothing here has changed, is a
  // success.
  fake_.signIn.Next(Reply::After(2), SignInAnswer{false, "sign-in timed out"});
  SignIn();
  world_.AdvanceSeconds(2.1);
  ASSERT_TRUE(heard_);
  EXPECT_FALSE(heard_->success);
  EXPECT_EQ(heard_->error, "sign-in timed out");
  EXPECT_FALSE(fake_.localUser().authenticated);
  // The one-off script is used up: the next sign-in takes the standing answer.
  heard_.reset();
  SignIn();
  world_.Step();
  EXPECT_TRUE(heard_ && heard_->success);
}

TEST_F(FakeGameServicesTest, AThrowingCallNeverAnswersButIsRecorded) {
  fake_.signIn.Next(Reply::Throw("client missing"));
  EXPECT_THROW(SignIn(), std::runtime_error);
  world_.AdvanceSeconds(1);
  EXPECT_FALSE(heard_);
  // The call is counted although it threw, so a test can still see that the game tried.
  EXPECT_EQ(fake_.signIn.calls(), 1);
  // Setting a text here makes Activate throw; sign-in has its own script for that.
  fake_.activateThrows = "no client";
  EXPECT_THROW(fake_.Activate(), std::runtime_error);
  EXPECT_EQ(fake_.callOrder, (std::vector<std::string>{"Authenticate", "Activate"}));
}

TEST_F(FakeGameServicesTest, AHeldAnswerComesWhenReleasedWithWhatTheTestSays) {
  fake_.signIn.Always(Reply::Hold());
  SignIn();
  SignIn();
  world_.AdvanceSeconds(10);
  EXPECT_FALSE(heard_);
  // Held answers pile up, one for each call, and wait to be released separately.
  EXPECT_EQ(fake_.signIn.held(), 2u);
  // The answer given at release replaces the scripted one for this call only.
  ASSERT_TRUE(fake_.signIn.ReleaseNext(SignInAnswer{false, "late"}));
  EXPECT_FALSE(heard_) << "a released answer still comes through the queue";
  world_.Step();
  ASSERT_TRUE(heard_);
  EXPECT_EQ(heard_->error, "late");
  // Released without an answer of its own, the second call gets the standing success, which
  // overwrites the failure in heard_.
  fake_.signIn.ReleaseAll();
  world_.Step();
  EXPECT_TRUE(heard_->success);
  // Nothing is held any more, and ReleaseNext says so by returning false.
  EXPECT_FALSE(fake_.signIn.ReleaseNext());
}

TEST_F(FakeGameServicesTest, AnswersOfAFakeThatIsGoneAreDropped) {
  bool called = false;
  {
    // The scope ends with two answers outstanding, one due in a second and one with default
    // timing. The two seconds that follow would deliver both if the fake's end did not cancel
    // them.
    FakeGameServices shortLived(world_.runtime());
    shortLived.signIn.Always(Reply::After(1));
    shortLived.Authenticate([&](bool, const std::string&) { called = true; });
    shortLived.ReportScore(5, "b", [&](bool) { called = true; });
  }
  world_.AdvanceSeconds(2);
  EXPECT_FALSE(called);
}

TEST_F(FakeGameServicesTest, ReportsFollowTheModelAndEveryArgumentIsRecorded) {
  std::vector<bool> answers;
  // Made before signing in, so it is answered with false; the four reports made after the sign-in
  // are answered with true.
  fake_.ReportProgress("ach_a", 50, [&](bool ok) { answers.push_back(ok); });
  world_.Step();
  SignIn();
  world_.Step();
  fake_.ReportProgress("ach_a", 100, [&](bool ok) { answers.push_back(ok); });
  // A lower value is accepted and recorded but does not undo progress: the achievement stays at
  // 100. Scores work the same way below, where 900 after 1500 leaves the best at 1500.
  fake_.ReportProgress("ach_a", 20, [&](bool ok) { answers.push_back(ok); });
  fake_.ReportScore(1500, "board", [&](bool ok) { answers.push_back(ok); });
  fake_.ReportScore(900, "board", [&](bool ok) { answers.push_back(ok); });
  world_.Step();
  EXPECT_EQ(answers, (std::vector<bool>{false, true, true, true, true}));
  EXPECT_DOUBLE_EQ(fake_.achievements["ach_a"], 100);
  EXPECT_EQ(fake_.bestScores["board"], 1500);
  // The report refused before the sign-in is in the record too, so the one with 20 percent has
  // index 2.
  ASSERT_EQ(fake_.progressCalls.size(), 3u);
  EXPECT_DOUBLE_EQ(fake_.progressCalls[2].percent, 20);
  EXPECT_EQ(fake_.scoreCalls[1].value, 900);
}

TEST_F(FakeGameServicesTest, ScoresAndUserNamesAnswerFromTheModelAtDeliveryTime) {
  // Holding the answer leaves room to change the model after the request has been made.
  fake_.scores.Always(Reply::Hold());
  std::optional<platform::LeaderboardScoreData> data;
  fake_.LoadScores("board", platform::ScoreStart::TopScores, 10, platform::ScoreCollection::Public,
                   platform::ScoreTimeSpan::AllTime, [&](const auto& d) { data = d; });
  // Added after LoadScores was called, yet expected in the answer: the fake reads its model on
  // delivery, not when asked.
  fake_.scoreData.scores.push_back({"p1", 300, 1, {}});
  fake_.scoreData.approximateCount = 1;
  fake_.scores.ReleaseNext();
  world_.Step();
  ASSERT_TRUE(data);
  ASSERT_EQ(data->scores.size(), 1u) << "the answer is what the model says when it arrives";
  EXPECT_FALSE(data->playerScore);
  const auto& call = fake_.loadScoresCalls.at(0);
  EXPECT_EQ(call.boardId, "board");
  EXPECT_EQ(call.rowCount, 10);
  EXPECT_EQ(call.timeSpan, platform::ScoreTimeSpan::AllTime);

  fake_.userNames = {{"p1", "Ann"}};
  std::vector<platform::UserProfile> profiles;
  fake_.LoadUsers({"p1", "p2"}, [&](const auto& p) { profiles = p; });
  world_.Step();
  // p2 has no name in the model and is left out of the answer, so callers cannot match profiles to
  // ids by position.
  ASSERT_EQ(profiles.size(), 1u);
  EXPECT_EQ(profiles[0].userName, "Ann");
}

TEST_F(FakeGameServicesTest, SavedGamesStoreOnlyWhatACommitsAnswerDelivers) {
  platform::ISavedGames* games = fake_.savedGames();
  ASSERT_NE(games, nullptr);
  fake_.saved.SetText("game_save_name", "old");
  std::optional<platform::SavedGameMetadata> opened;
  games->Open("game_save_name", platform::SavedGameSource::ReadCacheOrNetwork,
              platform::SavedGameConflict::LongestPlaytime, [&](auto, const auto& g) { opened = g; });
  world_.Step();
  ASSERT_TRUE(opened);
  std::string read;
  games->Read(*opened, [&](auto, const std::vector<std::uint8_t>& d) { read.assign(d.begin(), d.end()); });
  world_.Step();
  EXPECT_EQ(read, "old");

  // One-off scripts are used in the order they were added: the first commit is held, the second is
  // never answered.
  fake_.saved.commit.Next(Reply::Hold());
  fake_.saved.commit.Next(Reply::Never());
  games->Commit(*opened, {'n', 'e', 'w'}, [](auto, const auto&) {});
  games->Commit(*opened, {'l', 'o', 's', 't'}, [](auto, const auto&) {});
  world_.AdvanceSeconds(5);
  // Both commits have been made, but neither has been answered, so the stored text is unchanged.
  EXPECT_EQ(fake_.saved.Text("game_save_name"), "old");
  fake_.saved.commit.ReleaseNext();
  world_.Step();
  // Only the released commit is stored. "lost" never arrives, although both calls are in the
  // record.
  EXPECT_EQ(fake_.saved.Text("game_save_name"), "new");
  EXPECT_EQ(fake_.saved.commitCalls.size(), 2u);
  EXPECT_EQ(fake_.saved.openCalls[0].conflict, platform::SavedGameConflict::LongestPlaytime);

  fake_.savedGamesAvailable = false;
  // A null pointer is how the fake says that saved games are not available, so a caller has to
  // check before using it.
  EXPECT_EQ(fake_.savedGames(), nullptr);
}

TEST_F(FakeGameServicesTest, AnAnswerFromAnotherThreadRunsOnTheMainThreadWithTheModelAtThatTime) {
  fake_.saved.read.Always(Reply::FromThread());
  fake_.saved.SetText("g", "cloud");
  std::thread::id where;
  std::string read;
  // Only the name is filled in, and that is enough for the fake to find the stored text without an
  // Open first.
  platform::SavedGameMetadata game;
  game.name = "g";
  fake_.saved.Read(game, [&](auto, const std::vector<std::uint8_t>& d) {
    where = std::this_thread::get_id();
    read.assign(d.begin(), d.end());
  });
  // The reply starts on another thread, but before the world is stepped nothing may have reached
  // the callback.
  EXPECT_TRUE(read.empty());
  world_.Step();
  EXPECT_EQ(read, "cloud");
  EXPECT_EQ(where, std::this_thread::get_id());
}

}  // namespace
