// Achievement progress on the local game services: what is kept, and how the file recovers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "platform/gameservices/LocalGameServices.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalGameServices;
using testing_support::ScratchDataDir;

// Signs a local game service in over a scratch directory and checks what its achievement store
// accepts, keeps and recovers. SignedIn takes a new service through Configure, Initialize,
// Activate and Authenticate, and Report sends one value and steps the world so the answer can
// arrive. Directory and world belong to the fixture, so a second SignedIn in the same test reads
// what the first service left on disk, which stands for a restart. Tests that plant a file write
// it before signing in.
class AchievementsTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalGameServices> SignedIn() {
    auto services =
        std::make_unique<LocalGameServices>(world_.runtime(), platform::LocalGameServicesSettings{}, dir_.path());
    services->Configure({});
    services->Initialize();
    services->Activate();
    bool in = false;
    services->Authenticate([&](bool ok, const std::string&) { in = ok; });
    world_.Step();
    EXPECT_TRUE(in);
    return services;
  }
  // Returns an empty optional when no answer came within one frame, so comparing the result with
  // true or false also fails on silence.
  std::optional<bool> Report(LocalGameServices& services, const std::string& id, double percent) {
    std::optional<bool> answer;
    // The callback writes to a local variable, so it has to run during the Step below and not
    // after this method returns.
    services.ReportProgress(id, percent, [&](bool ok) { answer = ok; });
    world_.Step();
    return answer;
  }
  std::filesystem::path file() const { return dir_.path() / "achievements.json"; }

  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

TEST_F(AchievementsTest, ProgressOnlyRisesAndUnlocksAtOneHundred) {
  auto services = SignedIn();
  EXPECT_EQ(Report(*services, "ach_win_10", 50), true);
  EXPECT_EQ(Report(*services, "ach_win_10", 30), true) << "a lower report is not an error";
  // The lower report of 30 was answered with true but leaves the stored 50 in place.
  EXPECT_DOUBLE_EQ(services->achievements().Find("ach_win_10")->percent, 50);
  EXPECT_FALSE(services->achievements().Find("ach_win_10")->unlocked);
  EXPECT_EQ(Report(*services, "ach_win_10", 100), true);
  EXPECT_TRUE(services->achievements().Find("ach_win_10")->unlocked);
  EXPECT_EQ(Report(*services, "ach_win_10", 10), true);
  EXPECT_TRUE(services->achievements().Find("ach_win_10")->unlocked) << "an unlock is never taken back";
}

TEST_F(AchievementsTest, ProgressIsKeptAcrossARestart) {
  {
    auto services = SignedIn();
    Report(*services, "ach_win_10", 100);
    Report(*services, "ach_kill_50", 40);
  }
  auto services = SignedIn();
  ASSERT_NE(services->achievements().Find("ach_win_10"), nullptr);
  EXPECT_TRUE(services->achievements().Find("ach_win_10")->unlocked);
  EXPECT_DOUBLE_EQ(services->achievements().Find("ach_kill_50")->percent, 40);
  EXPECT_EQ(services->achievements().unlockedCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "achievements.json.tmp"));
}

struct BadReport {
  // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  std::string id;
  double percent;
};

class BadReportTest : public AchievementsTest, public ::testing::WithParamInterface<BadReport> {};

TEST_P(BadReportTest, IsRefusedAndKeepsNothing) {
  auto services = SignedIn();
  EXPECT_EQ(Report(*services, GetParam().id, GetParam().percent), false);
  EXPECT_TRUE(services->achievements().all().empty());
}

// 100.5 sits just over the upper end, while 100 itself is accepted in the tests above. NaN needs
// its own case because it compares false with both ends of a range.
INSTANTIATE_TEST_SUITE_P(Reports, BadReportTest,
                         ::testing::Values(BadReport{"NotANumber", "ach", std::numeric_limits<double>::quiet_NaN()},
                                           BadReport{"Infinite", "ach", std::numeric_limits<double>::infinity()},
                                           BadReport{"Negative", "ach", -1}, BadReport{"AboveHundred", "ach", 100.5},
                                           BadReport{"EmptyId", "", 50}, BadReport{"IdWithBlank", "ach one", 50},
                                           BadReport{"IdTooLong", std::string(129, 'a'), 50}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DamagedFile {
  const char* name;
  const char* text;
};

class DamagedAchievementsTest : public AchievementsTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedAchievementsTest, IsReportedKeptAsideAndReplacedByACleanState) {
  ScratchDataDir::WriteFile(file(), GetParam().text);
  auto services = SignedIn();
  EXPECT_TRUE(services->achievements().all().empty());
  EXPECT_TRUE(world_.log().Contains("damaged"));
  ASSERT_TRUE(std::filesystem::exists(dir_.path() / "achievements.json.damaged"));
  EXPECT_EQ(ScratchDataDir::ReadFile(dir_.path() / "achievements.json.damaged"), GetParam().text);
  // The service goes on, and its next save is a sound file again.
  EXPECT_EQ(Report(*services, "ach_win_10", 100), true);
  // The first service is still alive here, so the new one can only see the unlock if it was
  // written to disk when reported, not at destruction.
  auto reread = SignedIn();
  EXPECT_TRUE(reread->achievements().Find("ach_win_10")->unlocked);
}

// Some texts fail to parse while others are valid JSON of the wrong shape, such as a list at the
// top; both kinds must take the same recovery path.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAchievementsTest,
    ::testing::Values(DamagedFile{"NotJson", "{\"achievements\": [ {\"id\": "}, DamagedFile{"Empty", ""},
                      DamagedFile{"TopLevelList", "[1, 2]"}, DamagedFile{"WrongType", R"({"achievements": 5})"},
                      DamagedFile{"WrongFieldType", R"({"achievements": [{"id": 7, "percent": "x"}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AchievementsTest, NonsenseEntriesAreDroppedAndTheRestKept) {
  ScratchDataDir::WriteFile(file(), R"({"version": 1, "achievements": [
      {"id": "good", "percent": 100, "unlocked": true},
      {"id": "over", "percent": 150},
      {"id": "good", "percent": 10},
      {"id": "", "percent": 10},
      {"id": "liar", "percent": 20, "unlocked": true}]})");
  auto services = SignedIn();
  // Five entries go in and two stay. For example, 150 is out of range, and the second "good" is a
  // duplicate whose 10 must not replace the earlier 100.
  ASSERT_EQ(services->achievements().all().size(), 2u);
  EXPECT_TRUE(services->achievements().Find("good")->unlocked);
  EXPECT_FALSE(services->achievements().Find("liar")->unlocked) << "an unlock below 100 % is not believed";
  EXPECT_EQ(world_.log().Count("dropped the entry"), 3);
}

TEST_F(AchievementsTest, ASaveCutShortLeavesTheLastCompleteFile) {
  {
    auto services = SignedIn();
    Report(*services, "ach_win_10", 100);
  }
  // Imitates a save that stopped halfway: the unfinished text sits in the temporary file beside
  // the complete one, which must win at the next start.
  ScratchDataDir::WriteFile(dir_.path() / "achievements.json.tmp", "{\"achievements\": [{\"id\": \"half");
  auto services = SignedIn();
  EXPECT_TRUE(services->achievements().Find("ach_win_10")->unlocked);
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "achievements.json.tmp"));
}

}  // namespace
