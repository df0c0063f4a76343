// The local iOS game services and key-value cloud store.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/ios/LocalIosGameServices.h"
#include "platform/ios/LocalIosKeyValueStore.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::IosKeyValueChange;
using platform::IosKeyValueChangeReason;
using platform::IosLeaderboardRequest;
using platform::IosLeaderboardResult;
using platform::LocalIosGameServices;
using platform::LocalIosKeyValueStore;
using testing_support::ScratchDataDir;

class IosGameServicesTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalIosGameServices> Make(platform::LocalIosSettings settings = {}) {
    return std::make_unique<LocalIosGameServices>(world_.runtime(), std::move(settings), dir_.path());
  }
  // Returns an empty optional if one frame brings no answer, so callers comparing with true or
  // false also catch a missing callback.
  std::optional<bool> Report(LocalIosGameServices& services, const std::string& id, double percent) {
    std::optional<bool> answer;
    services.ReportAchievement(id, percent, [&](bool ok) { answer = ok; });
    // On an optional this tests whether there is an answer, not whether the answer was true.
    EXPECT_FALSE(answer) << "answers come on a later frame";
    world_.Step();
    return answer;
  }
  std::optional<IosLeaderboardResult> Load(LocalIosGameServices& services, IosLeaderboardRequest request) {
    std::optional<IosLeaderboardResult> result;
    // Kept apart from the result because the platform may answer with an empty optional. Without
    // the flag, that would look the same as no callback.
    bool answered = false;
    services.LoadLeaderboard(request, [&](const std::optional<IosLeaderboardResult>& r) {
      answered = true;
      result = r;
    });
    world_.Step();
    EXPECT_TRUE(answered);
    return result;
  }

  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

TEST_F(IosGameServicesTest, TheSystemSignsThePlayerInUnlessTheSettingSaysNot) {
  auto services = Make({"Nemo", true});
  EXPECT_TRUE(services->localPlayer().authenticated);
  EXPECT_EQ(services->localPlayer().displayName, "Nemo");
  EXPECT_TRUE(services->localPlayer().playerId.starts_with("ios-local-"));

  // Shares the folder with the first object, so the signed-out state comes from the setting and
  // not from an empty folder.
  auto signedOut = Make({"", false});
  EXPECT_FALSE(signedOut->localPlayer().authenticated);
  EXPECT_EQ(Report(*signedOut, "ach", 100), false);
  // A signed-out load is still answered with a result. Its success flag carries the refusal.
  std::optional<IosLeaderboardResult> result = Load(*signedOut, {"board"});
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->success);
}

TEST_F(IosGameServicesTest, AchievementsAreKeptAcrossARestart) {
  {
    auto services = Make();
    EXPECT_EQ(Report(*services, "ios_ach_win_10", 100), true);
    EXPECT_EQ(Report(*services, "ios_ach_kill_50", 25), true);
    // A lower percentage is accepted but does not lower what is stored: after 25 and then 5, the
    // restarted services still show 25.
    EXPECT_EQ(Report(*services, "ios_ach_kill_50", 5), true);
  }
  auto services = Make();
  EXPECT_TRUE(services->achievements().Find("ios_ach_win_10")->unlocked);
  EXPECT_DOUBLE_EQ(services->achievements().Find("ios_ach_kill_50")->percent, 25);
}

TEST_F(IosGameServicesTest, ALeaderboardRangeGivesThoseRanksAndThePlayersOwnScoreWhenHeHasOne) {
  std::string me;
  {
    auto services = Make();
    me = services->localPlayer().playerId;
    // Starts at rank 3 and asks for four places, so ranks 3, 4, 5 and 6 come back.
    std::optional<IosLeaderboardResult> result =
        Load(*services, {"board", platform::IosPlayerScope::Global, platform::IosTimeScope::AllTime, 3, 4});
    ASSERT_TRUE(result && result->success);
    ASSERT_EQ(result->scores.size(), 4u);
    EXPECT_EQ(result->scores.front()->rank, 3);
    EXPECT_EQ(result->scores.back()->rank, 6);
    EXPECT_FALSE(result->localPlayerScore) << "nothing on this side reports a score";
  }
  // A developer puts the player on the board by hand; the board file keeps it.
  nlohmann::ordered_json board =
      nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(dir_.path() / "leaderboard.json"));
  // The load above created the board file, so the first board in it is the one requested there.
  // The row must carry the player's stored id, because that is what ties it to him after the
  // restart.
  board["boards"][0]["rows"].push_back(
      {{"userId", me}, {"userName", "Me"}, {"value", 8000}, {"date", "2026-06-01 09:00:00"}});
  ScratchDataDir::WriteFile(dir_.path() / "leaderboard.json", board.dump());
  auto services = Make();
  std::optional<IosLeaderboardResult> result = Load(*services, {"board"});
  ASSERT_TRUE(result && result->localPlayerScore);
  EXPECT_EQ(result->localPlayerScore->value, 8000);
  // Two rivals stand above 8000, which puts the player third. The default request starts at rank
  // 1, so rank 3 is index 2 in the list.
  EXPECT_EQ(result->localPlayerScore->rank, 3);
  EXPECT_EQ(result->scores[2]->player.playerId, me);
}

TEST_F(IosGameServicesTest, AnInvalidRangeFails) {
  auto services = Make();
  // Each request breaks one rule: ranks start at 1, a length of 0 asks for nothing, 101 places are
  // too many, and the board needs an id.
  for (IosLeaderboardRequest request :
       {IosLeaderboardRequest{"board", {}, {}, 0, 10}, IosLeaderboardRequest{"board", {}, {}, 1, 0},
        IosLeaderboardRequest{"board", {}, {}, 1, 101}, IosLeaderboardRequest{""}}) {
    std::optional<IosLeaderboardResult> result = Load(*services, request);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    EXPECT_TRUE(result->scores.empty());
  }
}

TEST_F(IosGameServicesTest, ADamagedLeaderboardFileIsReportedAndStartsOver) {
  ScratchDataDir::WriteFile(dir_.path() / "leaderboard.json", "{{{{");
  auto services = Make();
  // The damage is logged when the services are built, before any board is requested.
  EXPECT_TRUE(world_.log().Contains("damaged"));
  std::optional<IosLeaderboardResult> result = Load(*services, {"board"});
  ASSERT_TRUE(result && result->success);
  // A full page shows that the board was filled again with rivals after the damaged file was given
  // up.
  EXPECT_EQ(result->scores.size(), 10u);
}

class IosKeyValueStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalIosKeyValueStore> Make() {
    return std::make_unique<LocalIosKeyValueStore>(world_.runtime(), dir_.path());
  }

  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

TEST_F(IosKeyValueStoreTest, ValuesReachTheFileWhenTheStoreSynchronisesAndSurviveARestart) {
  {
    auto store = Make();
    store->SetString("TotalScore", "1200");
    // SetString changes the value in memory only. The file appears with Synchronize.
    EXPECT_FALSE(std::filesystem::exists(dir_.path() / "key-value-store.json"));
    EXPECT_TRUE(store->Synchronize());
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "key-value-store.json"));
    // Nothing synchronises after this line, so the value reaches the file through the store's
    // destruction at the end of the block.
    store->SetString("TotalGold", "40");  // written when the store goes
  }
  auto store = Make();
  EXPECT_EQ(store->GetString("TotalScore"), "1200");
  EXPECT_EQ(store->GetString("TotalGold"), "40");
  EXPECT_EQ(store->GetString("Missing"), std::nullopt);
}

TEST_F(IosKeyValueStoreTest, WritesBeyondTheStoresLimitsAreRefused) {
  auto store = Make();
  store->SetString("", "x");
  // One character over the limit. The 64-character key below is accepted, which fixes the boundary
  // from both sides.
  store->SetString(std::string(65, 'k'), "x");
  store->SetString("big", std::string(LocalIosKeyValueStore::kMaxTotalBytes, 'v'));
  EXPECT_EQ(store->GetString(""), std::nullopt);
  EXPECT_EQ(store->GetString(std::string(65, 'k')), std::nullopt);
  EXPECT_EQ(store->GetString("big"), std::nullopt);
  store->SetString(std::string(64, 'k'), "fits");
  EXPECT_EQ(store->GetString(std::string(64, 'k')), "fits");
  // Each refused write logs once, and the write that fits adds nothing to the count.
  EXPECT_EQ(world_.log().Count("refused"), 3);
}

TEST_F(IosKeyValueStoreTest, AnExternalChangeIsAnnouncedOnTheNextFrameWithItsReasonAndKeys) {
  auto store = Make();
  std::vector<IosKeyValueChange> heard;
  engine::Subscription subscription = store->externalChange().Subscribe([&](const IosKeyValueChange& c) {
    heard.push_back(c);
    // Checked inside the handler, because a read after the frame could not show whether the values
    // or the notice came first.
    EXPECT_EQ(store->GetString("TotalScore"), "5000") << "the values are in before the notice";
  });
  store->SimulateExternalChange(IosKeyValueChangeReason::ServerChange, {{"TotalScore", "5000"}, {"WinInRow", "3"}});
  EXPECT_TRUE(heard.empty());
  world_.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].reason, IosKeyValueChangeReason::ServerChange);
  EXPECT_EQ(heard[0].changedKeys, (std::vector<std::string>{"TotalScore", "WinInRow"}));
  // Another device's values are already synchronised here.
  auto reread = Make();
  // The first store is still alive and was not told to synchronise, so the simulated change must
  // have written the file itself.
  EXPECT_EQ(reread->GetString("WinInRow"), "3");
}

TEST_F(IosKeyValueStoreTest, ADamagedFileIsReportedAndTheStoreStartsEmpty) {
  // The JSON parses, but the key is a number where a string is needed, so the entry's types have
  // to be checked too.
  ScratchDataDir::WriteFile(dir_.path() / "key-value-store.json", R"({"values": [{"key": 1, "value": "x"}]})");
  auto store = Make();
  EXPECT_TRUE(world_.log().Contains("damaged"));
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "key-value-store.json.damaged"));
  // The damaged file does not block the store: new values can be set, and the next Synchronize
  // writes a readable file.
  store->SetString("a", "b");
  EXPECT_TRUE(store->Synchronize());
  EXPECT_EQ(Make()->GetString("a"), "b");
}

}  // namespace
