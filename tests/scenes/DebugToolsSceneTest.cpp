// The developer overlay and the developer statistics screen of the main menu, in a developer
// build and in the release configuration.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/DebugGuiHost.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Text.h"
#include "platform/spreadsheet/LocalSpreadsheetSource.h"
#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "profile/UserStats/Common/DebugUserStats.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "shell/balance/BalanceImport.h"
#include "shell/debug/UiDebug.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using Common::SceneConstsName;

// Enters the main menu with a chosen debug flag and build kind, then works the developer overlay
// and statistics screen through a recording GUI. Tests click buttons by label, step the world so
// the click takes effect, and compare the profile's counters before and after. The derived fixture
// adds balance sheets and authorised credentials in a scratch directory, so that the update button
// has something to import.
class DebugToolsTest : public scenes_test::MenuWorld {
 protected:
  // Into the menu with the stored debug flag as given and the build's kind.
  void IntoMenu(bool debugFlag, bool developerBuild) {
    // Flag and build kind are set before the tap that leads into the menu, so they are in place
    // when the menu scene is built.
    world.runtime().preferences().SetInt(UiDebug::kDebugKey, debugFlag ? 1 : 0);
    run.developerBuild = developerBuild;
    Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    world.Step();
  }
  engine::RecordingDebugGui& Gui() { return world.runtime().Module<engine::DebugGuiHost>().recording(); }
  UserStats::Common::UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  std::string Overlay() { return world.runtime().Find("UiDebug")->GetComponent<engine::Text>()->text; }
};

TEST_F(DebugToolsTest, TheOverlaySettlesOnTheFrameRateAndShowsTheStoredFlag) {
  IntoMenu(true, true);
  world.AdvanceSeconds(5);
  // The 5 s before this give the frame rate display time to settle at the world's 30 frames a
  // second.
  EXPECT_EQ(Overlay(), "Version: 1.0.800|30fps|DEBUG ON");
  UiDebug::SetIS_DEBUG(world.runtime(), false);
  world.Step();
  EXPECT_EQ(Overlay(), "Version: 1.0.800|30fps|DEBUG OFF");
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(world.runtime().preferences().GetInt(UiDebug::kDebugKey, -1), 0) << "stored at once";
}

TEST_F(DebugToolsTest, InADeveloperBuildWithTheFlagOnTheStatisticsScreenAddsPointsAndWins) {
  IntoMenu(true, true);
  ASSERT_NE(world.runtime().FindObjectOfType<UserStats::Common::DebugUserStats>(), nullptr);
  for (const char* label :
       {"Hit", "Kill1", "Kill2", "Kill3", "Kill4", "Win", "Update Config", "Reset data", "Back To Menu"})
    EXPECT_TRUE(Gui().HasButton(label)) << label;
  const int points = Profile().TotalScore();
  const int wins = Profile().GetUserStat("TotalWin");
  Gui().Click("Kill4");
  world.Step();
  // The expected gain is asked of the profile, so the test holds for whatever KILL_4 is worth in
  // the shipped table.
  EXPECT_EQ(Profile().TotalScore(), points + Profile().GetScoreReward("KILL_4"));
  Gui().Click("Win");
  world.Step();
  EXPECT_EQ(Profile().GetUserStat("TotalWin"), wins + 1);
  // A further frame makes the screen draw its labels again with the counters as they stand after
  // the win.
  world.Step();
  EXPECT_TRUE(Gui().Shows("Total win: " + std::to_string(wins + 1)));
  EXPECT_TRUE(Gui().Shows("TotalScore: " + std::to_string(Profile().TotalScore())));
}

TEST_F(DebugToolsTest, NoDeveloperToolIsReachableWithoutTheFlagOrInTheReleaseConfiguration) {
  struct Case {
    const char* what;
    bool flag, developerBuild;
  };
  // Each case lacks one of the two conditions, so passing both shows that neither the flag nor the
  // developer build is enough alone.
  for (const Case& c : {Case{"developer build, flag off", false, true}, Case{"release, flag on", true, false}}) {
    SCOPED_TRACE(c.what);
    world.runtime().preferences().SetInt(UiDebug::kDebugKey, c.flag ? 1 : 0);
    run.developerBuild = c.developerBuild;
    world.runtime().scenes().LoadScene(SceneConstsName::MainMenu);
    // The agreement is tapped when no load has been recorded yet or its button is present. A later
    // pass may reach the menu without it, and tapping a button that is not there would not work.
    if (loads.empty() || world.runtime().Find("AgreeButton")) Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    world.AdvanceSeconds(1);
    EXPECT_EQ(world.runtime().FindObjectOfType<UserStats::Common::DebugUserStats>(true), nullptr);
    for (const char* label : {"Win", "Kill1", "Update Config", "Reset data"}) EXPECT_FALSE(Gui().HasButton(label)) << label;
  }
}

// The developer's balance spreadsheet "Balance" as CSV files, and his credentials (outside the
// game's data, named by the environment as on his machine) authorised for it.
class UpdateConfigTest : public DebugToolsTest {
 protected:
  // Prepares a complete authorisation before the menu opens. The credentials file must exist and
  // the environment must name it before Load; the approval then gives a code, the code is
  // exchanged for tokens, and the tokens are stored back into the same file.
  UpdateConfigTest() {
    // KILL_1 has no row here, and the gold rows below stand in descending order. The tests rely on
    // both: one for ids that keep their value, the other for sorting.
    Sheet("Score", "Id,Points\nHIT,12\nKILL_3,44\n");
    Sheet("Gold", "Score,Amount\n1000,100\n500,50\n");
    dir.Write("sheets.json", R"({"clientId": "client-7f3a9c", "clientSecret": "secret-b81d22", "spreadsheet": "Balance"})");
    // The environment belongs to the whole process, which is why the destructor removes the
    // variable again.
    setenv("TUVRIK_SHEETS_CREDENTIALS", (dir / "sheets.json").c_str(), 1);
    engine::Logger& log = world.runtime().log();
    auto credentials = platform::SpreadsheetCredentials::Load(log, engine::DataTables::ShippedAssetDir());
    platform::LocalSpreadsheetSource source(world.runtime(), BalanceImport::SourceOptions(dir / "sheets"));
    platform::OAuthParameters p = credentials->Parameters();
    // The approval's code must be in the parameters before ExchangeCode is called with them.
    p.accessCode = *source.ApproveAuthorization(p).value;
    auto tokens = source.ExchangeCode(p);
    secrets = {p.clientSecret, tokens.value->accessToken, tokens.value->refreshToken};
    // StoreTokens answers with an error text, and an empty one means the tokens were stored.
    EXPECT_EQ(platform::SpreadsheetCredentials::StoreTokens(dir / "sheets.json", *tokens.value,
                                                           engine::DataTables::ShippedAssetDir()),
              "");
    // The menu's import reads from the same directory the source above was authorised for.
    run.balanceSheets = dir / "sheets";
  }
  ~UpdateConfigTest() override { unsetenv("TUVRIK_SHEETS_CREDENTIALS"); }

  void Sheet(const std::string& name, const std::string& csv) { dir.Write("sheets/Balance/" + name + ".csv", csv); }
  std::vector<UserStats::Gold::GoldStat> Gold() {
    return world.runtime().Module<UserStats::Common::UserStatInstaller>().goldConfig()->GetCopyOfConfig();
  }
  void NoSecretLogged() {
    // Looks for each secret anywhere inside each message, so one embedded in a longer line is
    // found as well.
    for (const auto& entry : world.log().Entries())
      for (const std::string& secret : secrets) EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
  }

  testing_support::ScratchDataDir dir;
  std::vector<std::string> secrets;
};

TEST_F(UpdateConfigTest, UpdateConfigRefillsTheScoreAndGoldTablesTheProfileCountsWith) {
  IntoMenu(true, true);
  const int kill1 = Profile().GetScoreReward("KILL_1");
  Gui().Click("Update Config");
  world.Step();
  EXPECT_EQ(Profile().GetScoreReward("HIT"), 12);
  EXPECT_EQ(Profile().GetScoreReward("KILL_3"), 44);
  EXPECT_EQ(Profile().GetScoreReward("KILL_1"), kill1) << "an id without a row keeps its value";
  // The sheet's columns are Score, Amount while a GoldStat lists the amount first: the row
  // "500,50" becomes {50, 500} and moves ahead of {100, 1000}.
  EXPECT_EQ(Gold(), (std::vector<UserStats::Gold::GoldStat>{{50, 500}, {100, 1000}})) << "sorted by points";
  const int points = Profile().TotalScore();
  Gui().Click("Hit");
  world.Step();
  EXPECT_EQ(Profile().TotalScore(), points + 12) << "the points buttons count with the new table";
  NoSecretLogged();
}

TEST_F(UpdateConfigTest, ABadGoldCellOrAFailedReadChangesNeitherTable) {
  IntoMenu(true, true);
  struct Case {
    const char* what;
    bool badCell;  // else the credentials are gone
  };
  for (const Case& c : {Case{"a word for coins", true}, Case{"no credentials", false}}) {
    SCOPED_TRACE(c.what);
    if (c.badCell)
      Sheet("Gold", "Score,Amount\n1000,lots\n");
    else
      setenv("TUVRIK_SHEETS_CREDENTIALS", (dir / "missing.json").c_str(), 1);
    // Both tables are noted before the click, so the comparison is with what was in force and not
    // with fixed numbers.
    const int hit = Profile().GetScoreReward("HIT");
    const auto gold = Gold();
    // Without clearing, the second pass would find the message logged by the first.
    world.log().Clear();
    Gui().Click("Update Config");
    world.Step();
    EXPECT_EQ(Profile().GetScoreReward("HIT"), hit) << "the score sheet was good, but its table waits for the gold";
    // The sheet offers 12 for HIT. Were that already the value in force, a wrongly applied score
    // table could not be noticed.
    EXPECT_NE(hit, 12);
    EXPECT_EQ(Gold(), gold);
    EXPECT_TRUE(world.log().Contains("the balance tables were not updated"));
    NoSecretLogged();
  }
}

}  // namespace
