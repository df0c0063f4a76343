// The local leaderboard: the top ten with invented rivals, the player's own entry, and its file.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/gameservices/LocalGameServices.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LeaderboardScoreData;
using platform::LocalGameServices;
using platform::ScoreCollection;
using platform::ScoreStart;
using platform::ScoreTimeSpan;
using platform::ServiceStatus;
using testing_support::ScratchDataDir;

// The hand-written board files below spell out the same id, so a change here must be made there
// too.
constexpr const char* kBoard = "board_total_points";

class LeaderboardTest : public ::testing::Test {
 protected:
  // Default settings answer a sign-in on the next frame, so a single Step is enough. A second call
  // in the same test acts as a restart, because both objects use dir_.
  std::unique_ptr<LocalGameServices> SignedIn() {
    auto services =
        std::make_unique<LocalGameServices>(world_.runtime(), platform::LocalGameServicesSettings{}, dir_.path());
    services->Configure({});
    services->Initialize();
    services->Activate();
    services->Authenticate([](bool, const std::string&) {});
    world_.Step();
    EXPECT_TRUE(services->localUser().authenticated);
    return services;
  }
  // A refused score and a missing answer both come back as false, so this suits tests that expect
  // success.
  bool Submit(LocalGameServices& services, std::int64_t value, const std::string& board = kBoard) {
    bool ok = false;
    services.ReportScore(value, board, [&](bool answer) { ok = answer; });
    world_.Step();
    return ok;
  }
  LeaderboardScoreData Load(LocalGameServices& services, ScoreStart start = ScoreStart::TopScores, int rows = 10,
                            ScoreCollection collection = ScoreCollection::Public,
                            ScoreTimeSpan span = ScoreTimeSpan::AllTime, const std::string& board = kBoard) {
    std::optional<LeaderboardScoreData> data;
    services.LoadScores(board, start, rows, collection, span, [&](const LeaderboardScoreData& d) { data = d; });
    world_.Step();
    EXPECT_TRUE(data);
    // A missing answer has already failed the check above. The empty fallback lets the test go on
    // without reading an optional that holds nothing.
    return data.value_or(LeaderboardScoreData{});
  }

  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

TEST_F(LeaderboardTest, TopTenShowsRivalsAroundThePlayersBestInRankOrder) {
  auto services = SignedIn();
  ASSERT_TRUE(Submit(*services, 5000));
  const LeaderboardScoreData data = Load(*services);
  EXPECT_EQ(data.status, ServiceStatus::Success);
  // Twelve rivals and the player make 13. The count covers the whole board, while the page holds
  // ten rows.
  EXPECT_EQ(data.approximateCount, 13u);
  ASSERT_EQ(data.scores.size(), 10u);
  for (std::size_t i = 0; i < data.scores.size(); ++i) {
    EXPECT_EQ(data.scores[i].rank, static_cast<std::int64_t>(i + 1));
    if (i > 0) {
      // Equal neighbours are allowed, because ties are settled by date and not by value.
      EXPECT_LE(data.scores[i].value, data.scores[i - 1].value);
    }
  }
  ASSERT_TRUE(data.playerScore);
  EXPECT_EQ(data.playerScore->userId, services->localUser().id);
  EXPECT_EQ(data.playerScore->value, 5000);
  // Four rivals hold more than 5000, so the player is fifth and sits at index 4 of the page.
  EXPECT_EQ(data.playerScore->rank, 5);
  EXPECT_EQ(data.scores[4].userId, services->localUser().id);
}

TEST_F(LeaderboardTest, APlayerBelowTheTopTenStillGetsHisOwnEntry) {
  auto services = SignedIn();
  // Ten points are fewer than any of the twelve rivals has, which puts the player at rank 13 and
  // outside the ten rows.
  ASSERT_TRUE(Submit(*services, 10));
  const LeaderboardScoreData data = Load(*services);
  ASSERT_EQ(data.scores.size(), 10u);
  for (const auto& score : data.scores) EXPECT_NE(score.userId, services->localUser().id);
  ASSERT_TRUE(data.playerScore);
  EXPECT_EQ(data.playerScore->rank, 13);
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreHasNoOwnEntry) {
  auto services = SignedIn();
  const LeaderboardScoreData data = Load(*services);
  // Having no score is not an error: the load succeeds and just leaves the player's own entry
  // empty.
  EXPECT_EQ(data.status, ServiceStatus::Success);
  EXPECT_EQ(data.scores.size(), 10u);
  EXPECT_FALSE(data.playerScore);
}

TEST_F(LeaderboardTest, TheBestScoreIsKeptAndEqualScoresRankByWhoGotThereFirst) {
  auto services = SignedIn();
  ASSERT_TRUE(Submit(*services, 3000));
  // The lower score is accepted and answered with success, but the stored 3000 stays.
  ASSERT_TRUE(Submit(*services, 1000));
  EXPECT_EQ(Load(*services).playerScore->value, 3000);
  // The strongest rival already holds 12400.
  ASSERT_TRUE(Submit(*services, 12400));
  // Equal to the best rival, who set his score earlier and so stays first. One point more, 12401,
  // takes the lead.
  EXPECT_EQ(Load(*services).playerScore->rank, 2);
  ASSERT_TRUE(Submit(*services, 12401));
  EXPECT_EQ(Load(*services).playerScore->rank, 1);
}

TEST_F(LeaderboardTest, BoardsAreKeptApartAndAcrossARestart) {
  {
    auto services = SignedIn();
    ASSERT_TRUE(Submit(*services, 4321));
    // Both boards go into the same file, so the reads after the restart also show that neither
    // score overwrote the other.
    ASSERT_TRUE(Submit(*services, 77, "board_other"));
  }
  auto services = SignedIn();
  EXPECT_EQ(Load(*services).playerScore->value, 4321);
  const LeaderboardScoreData other =
      Load(*services, ScoreStart::TopScores, 10, ScoreCollection::Public, ScoreTimeSpan::AllTime, "board_other");
  EXPECT_EQ(other.playerScore->value, 77);
}

TEST_F(LeaderboardTest, ADamagedFileIsReportedAndTheBoardStartsOverWithItsRivals) {
  // The file parses, but rows is a number instead of a list. The whole file counts as damaged
  // then, unlike the single bad rows in the next test.
  ScratchDataDir::WriteFile(dir_.path() / "leaderboard.json",
                            R"({"boards": [{"id": "board_total_points", "rows": 3}]})");
  auto services = SignedIn();
  EXPECT_TRUE(world_.log().Contains("damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "leaderboard.json.damaged"));
  const LeaderboardScoreData data = Load(*services);
  EXPECT_EQ(data.scores.size(), 10u);
  EXPECT_FALSE(data.playerScore);
}

TEST_F(LeaderboardTest, RowsWithBadDatesOrRepeatedUsersAreDropped) {
  // The first row of a repeated user wins even when a later one has a higher value, so "a" keeps
  // 10 and not 99. The row dated "yesterday" cannot be read as a date and is dropped alone.
  ScratchDataDir::WriteFile(dir_.path() / "leaderboard.json", R"({"boards": [{"id": "board_total_points", "rows": [
      {"userId": "a", "userName": "A", "value": 10, "date": "2026-05-01 10:00:00"},
      {"userId": "a", "userName": "A again", "value": 99, "date": "2026-05-01 10:00:00"},
      {"userId": "b", "userName": "B", "value": 20, "date": "yesterday"}]}]})");
  auto services = SignedIn();
  const LeaderboardScoreData data = Load(*services);
  // One row also means that a board read from the file is not topped up with rivals.
  ASSERT_EQ(data.scores.size(), 1u);
  EXPECT_EQ(data.scores[0].userId, "a");
  EXPECT_EQ(data.scores[0].value, 10);
}

TEST_F(LeaderboardTest, OtherCollectionsSpansAndStartsReadTheSameBoard) {
  auto services = SignedIn();
  ASSERT_TRUE(Submit(*services, 900));  // between the 9th (950) and 10th (540) rival
  const std::string me = services->localUser().id;

  const LeaderboardScoreData social = Load(*services, ScoreStart::TopScores, 10, ScoreCollection::Social);
  ASSERT_EQ(social.scores.size(), 1u) << "nobody else plays on this machine";
  EXPECT_EQ(social.scores[0].userId, me);

  // Five rows centred on rank 10 run from 8 to 12, which puts the player at index 2 with two rows
  // on each side.
  const LeaderboardScoreData centred = Load(*services, ScoreStart::PlayerCentered, 5);
  ASSERT_EQ(centred.scores.size(), 5u);
  EXPECT_EQ(centred.scores[2].userId, me);
  EXPECT_EQ(centred.scores[2].rank, 10);

  // Rivals set their scores 18 hours apart before the board was made; the player just now.
  const LeaderboardScoreData daily =
      Load(*services, ScoreStart::TopScores, 10, ScoreCollection::Public, ScoreTimeSpan::Daily);
  // The newest rival is 18 hours old and falls within the day, while the next, at 36 hours, does
  // not. With the player that makes two.
  EXPECT_EQ(daily.approximateCount, 2u);
  const LeaderboardScoreData weekly =
      Load(*services, ScoreStart::TopScores, 10, ScoreCollection::Public, ScoreTimeSpan::Weekly);
  // Nine rivals fit into the 168 hours of a week, since 9 times 18 is 162 and the tenth would need
  // 180. The player is the tenth entry.
  EXPECT_EQ(weekly.approximateCount, 10u);
}

struct BadRequest {
  const char* name;
  int rows;
  const char* board;
};

// Takes SignedIn and Load from the base fixture, so each request comes from a signed-in player and
// cannot fail for lack of a sign-in.
class BadScoreRequestTest : public LeaderboardTest, public ::testing::WithParamInterface<BadRequest> {};

TEST_P(BadScoreRequestTest, IsAnInvalidRequest) {
  auto services = SignedIn();
  const LeaderboardScoreData data = Load(*services, ScoreStart::TopScores, GetParam().rows, ScoreCollection::Public,
                                         ScoreTimeSpan::AllTime, GetParam().board);
  // The bad request is still answered through the callback, with a status that sets it apart from
  // NotAuthorized.
  EXPECT_EQ(data.status, ServiceStatus::InvalidRequest);
  EXPECT_TRUE(data.scores.empty());
}

// The two row counts lie outside the accepted range at either end. The other two cases ask for ten
// rows, a number that works elsewhere, so the board id alone is at fault: once empty, once with a
// blank inside.
INSTANTIATE_TEST_SUITE_P(Requests, BadScoreRequestTest,
                         ::testing::Values(BadRequest{"NoRows", 0, kBoard}, BadRequest{"TooManyRows", 26, kBoard},
                                           BadRequest{"EmptyBoard", 10, ""},
                                           BadRequest{"BoardWithBlank", 10, "my board"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
