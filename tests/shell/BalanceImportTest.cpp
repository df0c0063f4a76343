// The balance-table import from worksheets kept as CSV files, into a copy of the game's tables.
#include "shell/balance/BalanceImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/DataTables.h"
#include "engine/storage/JsonRecord.h"
#include "platform/spreadsheet/LocalSpreadsheetSource.h"
#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/balance/GoogleSpreadSheetsGrabber.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// DataTables loads a file into a single record, so each list of rows gets a wrapper, which
// ENGINE_RECORD below makes readable through its `rows` field.
struct GoldRows {
  std::vector<UserStats::Gold::GoldStat> rows;
};
struct ScoreRows {
  std::vector<UserStats::ScoreData> rows;
};
struct StreakRows {
  std::vector<UserStats::Configs::Row> rows;
};
ENGINE_RECORD(GoldRows, rows)
ENGINE_RECORD(ScoreRows, rows)
ENGINE_RECORD(StreakRows, rows)

const char* const kTables[] = {"profile/score.json", "profile/gold.json", "profile/win_streak.json"};

// The game's three tables copied into a data folder, the spreadsheet "Balance" as CSV files,
// and credentials authorised against the local spreadsheet source.
struct BalanceRig {
  // The import writes into its data folder, so each rig works on its own copy and the shipped
  // tables stay as they are.
  BalanceRig() {
    for (const char* table : kTables)
      testing_support::ScratchDataDir::WriteFile(
          dir / ("data/" + std::string(table)),
          testing_support::ScratchDataDir::ReadFile(engine::DataTables::ShippedAssetDir() / table));
    // The sheets are made to show the merge and the sorting: Score covers only two ids, Gold is
    // out of order with 1000 twice, and InRow is out of order.
    Sheet("Score", "Id,Points\nHIT,12\nKILL_3,44\n");
    Sheet("Gold", "Score,Amount\n1000,100\n500,50\n1000,120\n250,5\n");
    Sheet("InRow", "Score,Amount\n3,60\n1,20\n2,40\n");
    credentials.clientId = "client-7f3a9c";
    credentials.clientSecret = "secret-b81d22";
    // The sign-in has a fixed order: approving the parameters yields the access code, and only
    // with that code can they be exchanged for the two tokens the grabber uses.
    platform::OAuthParameters p = credentials.Parameters();
    p.accessCode = *source.ApproveAuthorization(p).value;
    auto tokens = source.ExchangeCode(p);
    credentials.accessToken = tokens.value->accessToken;
    credentials.refreshToken = tokens.value->refreshToken;
  }

  // The file name is the worksheet's title. Calling this again for a title replaces the rig's own
  // sheet, which is how the failing cases put in their bad rows.
  void Sheet(const std::string& name, const std::string& csv) {
    testing_support::ScratchDataDir::WriteFile(dir / ("sheets/Balance/" + name + ".csv"), csv);
  }
  // Gives an empty string on success and otherwise the reason, so tests can compare with "" or
  // search the text.
  std::string Import() {
    GoogleSpreadSheetsGrabber grabber(source, credentials, world.runtime().log());
    return BalanceImport::Run(grabber, "Balance", dir / "data", world.runtime().log());
  }
  template <class T>
  T Table(const char* path) {
    T table;
    // The path has no extension here, unlike the names in kTables. A load that fails marks the
    // test as failed but still returns the default table.
    EXPECT_TRUE(engine::DataTables(dir / "data", world.runtime().log()).LoadRecord(path, table)) << path;
    return table;
  }
  std::string Files() {
    std::string all;
    for (const char* table : kTables) all += testing_support::ScratchDataDir::ReadFile(dir / "data" / table) + "|";
    // File names are part of the snapshot too, so a temporary or half-written file left beside the
    // tables counts as a change.
    for (const auto& entry : fs::directory_iterator(dir / "data/profile")) all += entry.path().filename().string() + ",";
    return all;
  }

  // The order of these four members matters twice: `source` is built from the two before it, and
  // the structured binding in the first test names them by position.
  testing_support::TestWorld world;
  testing_support::ScratchDataDir dir;
  platform::LocalSpreadsheetSource source{world.runtime(), {dir / "sheets", dir / "oauth.json"}};
  platform::SpreadsheetCredentials credentials;
};

TEST(BalanceImportTest, ReplacesTheThreeTablesFromTheWorksheetsStableSortedByPoints) {
  BalanceRig rig;
  auto& [world, dir, source, credentials] = rig;
  ASSERT_EQ(rig.Import(), "");
  const auto score = rig.Table<ScoreRows>("profile/score").rows;
  const UserStats::ScoreConfig scores(score);
  EXPECT_EQ(scores.GetValue("HIT"), 12);
  EXPECT_EQ(scores.GetValue("KILL_3"), 44);
  EXPECT_EQ(scores.GetValue("KILL_1"), 20) << "an id without a row keeps its value";
  // The sheet has two rows but the table keeps five, so the score import updates values by id and
  // does not replace the list.
  EXPECT_EQ(score.size(), 5u);

  using Gold = UserStats::Gold::GoldStat;
  // The columns swap places: the sheet row "500,50", points then coins, becomes {50, 500}. After
  // sorting by points, 100 comes before 120 because its row stands first in the sheet.
  EXPECT_EQ(rig.Table<GoldRows>("profile/gold").rows,
            (std::vector<Gold>{{5, 250}, {50, 500}, {100, 1000}, {120, 1000}}))
      << "equal points keep the sheet's order";
  using Row = UserStats::Configs::Row;
  EXPECT_EQ(rig.Table<StreakRows>("profile/win_streak").rows, (std::vector<Row>{{20, 1}, {40, 2}, {60, 3}}));

  // The import logs as it runs, so every line is searched for the client secret and both tokens.
  for (const auto& entry : world.log().Entries())
    for (const std::string* secret : {&credentials.clientSecret, &credentials.accessToken, &credentials.refreshToken})
      EXPECT_EQ(entry.message.find(*secret), std::string::npos) << entry.message;
}

TEST(BalanceImportTest, ABadCellAnUnknownIdOrAMissingWorksheetChangesNoTable) {
  struct Case {
    const char* name;
    const char* sheet;
    const char* csv;  // null: the worksheet is missing
    const char* reason;
  };
  // Each bad sheet but one starts with a valid row, and the first case fails in the last sheet,
  // after the other two were read without trouble. Writing tables as they are read would therefore
  // be caught.
  const Case cases[] = {
      {"a word for coins in the last sheet", "InRow", "Score,Amount\n1,20\n2,forty\n", "\"InRow\""},
      {"an empty points cell", "Gold", "Score,Amount\n500,50\n,100\n", "\"Gold\""},
      {"a score id the table lacks", "Score", "Id,Points\nHIT,12\nKILL_9,90\n", "\"Score\""},
      {"a fraction", "Score", "Id,Points\nHIT,12.5\n", "\"Score\""},
      {"no gold worksheet", "Gold", nullptr, "Missing Worksheet with name Gold"},
  };
  const std::string before = BalanceRig().Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case, so that no case sees a sheet changed or removed by an earlier one.
    BalanceRig fresh;
    const std::string untouched = fresh.Files();
    // Rigs start out identical, so the comparison after the import measures the import alone.
    EXPECT_EQ(untouched, before);
    if (c.csv)
      fresh.Sheet(c.sheet, c.csv);
    else
      fs::remove(fresh.dir / ("sheets/Balance/" + std::string(c.sheet) + ".csv"));
    const std::string why = fresh.Import();
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    EXPECT_EQ(fresh.Files(), untouched);
  }
}

TEST(BalanceImportTest, AWorksheetWhoseTitleDiffersOnlyInCaseIsNotFound) {
  BalanceRig rig;
  // The reason still names "Gold", the title that was asked for, so worksheet titles have to match
  // exactly.
  fs::rename(rig.dir / "sheets/Balance/Gold.csv", rig.dir / "sheets/Balance/gold.csv");
  EXPECT_NE(rig.Import().find("Missing Worksheet with name Gold"), std::string::npos);
}

}  // namespace
