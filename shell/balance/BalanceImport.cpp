// The balance-table import.
#include "shell/balance/BalanceImport.h"

#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/JsonRecord.h"
#include "platform/spreadsheet/LocalSpreadsheetSource.h"
#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/balance/GoogleSpreadSheetsGrabber.h"

namespace {

namespace fs = std::filesystem;

// Refills the score, gold and win-streak tables from spreadsheet worksheets and writes them back
// as JSON files. Run reads all worksheets into memory first and touches the files only when each
// refill succeeded, so a bad row leaves the old tables as they were. These row holders give the
// tables their shape on disk. A separate reader serves single worksheets with credentials it loads
// itself.
struct ScoreRows {
  std::vector<UserStats::ScoreData> rows;
};
struct GoldRows {
  std::vector<UserStats::Gold::GoldStat> rows;
};
struct StreakRows {
  std::vector<UserStats::Configs::Row> rows;
};
ENGINE_RECORD(ScoreRows, rows)
ENGINE_RECORD(GoldRows, rows)
ENGINE_RECORD(StreakRows, rows)

constexpr const char* kScoreTable = "profile/score";
constexpr const char* kGoldTable = "profile/gold";
constexpr const char* kStreakTable = "profile/win_streak";

struct Replacement {
  fs::path file;
  std::string text;
};

// Each new text beside its file first; only when all are written are they renamed over the old.
std::string ReplaceTogether(const std::vector<Replacement>& files) {
  // Filled in the order of the input files, so written[i] is the temporary of files[i] in the
  // rename loop.
  std::vector<fs::path> written;
  auto discard = [&written] {
    std::error_code ec;
    for (const fs::path& p : written) fs::remove(p, ec);
  };
  for (const Replacement& r : files) {
    fs::path temporary = r.file;
    // Appended to the full file name, which keeps the temporary in the same directory, so the
    // rename does not have to cross file systems.
    temporary += ".import";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << r.text;
    // Closing flushes the buffer, so a full disk shows up in the stream state tested below. The
    // path is recorded before that test so that discard also removes a half-written file.
    out.close();
    written.push_back(temporary);
    if (!out) {
      discard();
      return "cannot write '" + temporary.string() + "'";
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::error_code ec;
    fs::rename(written[i], files[i].file, ec);
    if (ec) {
      // Temporaries already renamed no longer exist under their old names; the error-code form of
      // remove passes over them without throwing.
      discard();
      return "cannot replace '" + files[i].file.string() + "': " + ec.message();
    }
  }
  return {};
}

}  // namespace

// The returned reader keeps references to the grabber and to the error string, so both must
// outlive it; the spreadsheet name is copied. An empty optional means the fetch failed, whereas a
// worksheet without rows gives an empty list.
UserStats::Common::WorksheetReader BalanceImport::ReaderFor(GoogleSpreadSheetsGrabber& grabber,
                                                            const std::string& spreadsheet, std::string* error) {
  return [&grabber, spreadsheet, error](const std::string& worksheet) -> std::optional<UserStats::Common::WorksheetRows> {
    auto feed = grabber.GetListFeed(spreadsheet, worksheet);
    if (!feed.ok()) {
      if (error) *error = feed.error;
      return std::nullopt;
    }
    UserStats::Common::WorksheetRows rows;
    for (const platform::ListRow& row : feed.value->rows) {
      std::vector<std::string> cells;
      // Only the values are kept, so the tables must tell columns apart by position.
      for (const platform::ListCell& cell : row.cells) cells.push_back(cell.value);
      rows.push_back(std::move(cells));
    }
    return rows;
  };
}

platform::LocalSpreadsheetOptions BalanceImport::SourceOptions(const fs::path& sheetsDir) {
  platform::LocalSpreadsheetOptions options;
  options.sheetsDir = sheetsDir;
  if (auto file = platform::SpreadsheetCredentials::FileLocation())
    options.tokenFile = file->parent_path() / "spreadsheet-oauth.json";
  return options;
}

// Credentials, source and grabber are created anew on each call, and the inner reader is used up
// before they go out of scope. The runtime is held by reference and must outlive the returned
// reader.
UserStats::Common::WorksheetReader BalanceImport::DeveloperReader(engine::Runtime& runtime, const fs::path& sheetsDir) {
  return [&runtime, sheetsDir](const std::string& worksheet) -> std::optional<UserStats::Common::WorksheetRows> {
    engine::Logger& log = runtime.log();
    auto credentials = platform::SpreadsheetCredentials::Load(log, engine::DataTables::ShippedAssetDir());
    if (!credentials) return std::nullopt;
    if (credentials->spreadsheet.empty()) {
      log.Error("Balance refill: the spreadsheet credentials name no spreadsheet");
      return std::nullopt;
    }
    platform::LocalSpreadsheetSource source(runtime, SourceOptions(sheetsDir));
    GoogleSpreadSheetsGrabber grabber(source, *credentials, log);
    return ReaderFor(grabber, credentials->spreadsheet, nullptr)(worksheet);
  };
}

// Returns an empty string on success, otherwise the reason for the first failure in the order
// Score, Gold, InRow.
std::string BalanceImport::Run(GoogleSpreadSheetsGrabber& grabber, const std::string& spreadsheet,
                               const fs::path& dataDir, engine::Logger& log) {
  engine::DataTables tables(dataDir, log);
  ScoreRows score;
  // The score refill starts from the stored rows, since a worksheet row must name a known score
  // id; gold and streak start from their default tables.
  if (!tables.LoadRecord(kScoreTable, score)) return "the score table under '" + dataDir.string() + "' cannot be read";

  std::string readError;
  const UserStats::Common::WorksheetReader reader = ReaderFor(grabber, spreadsheet, &readError);
  auto refill = [&](UserStats::Common::IUpdatableStorage& table, const char* worksheet, const char* rule) {
    // The braces below run all three refills before the first message is looked at, so the shared
    // text is cleared to keep one worksheet's fetch error out of the next one's message.
    readError.clear();
    table.SetWorksheetReader(reader);
    if (table.UpdateConfigs()) return std::string();
    // A filled error text means the worksheet could not be fetched; a failed update without one is
    // put down to a row's contents.
    if (!readError.empty()) return "worksheet \"" + std::string(worksheet) + "\": " + readError;
    return "worksheet \"" + std::string(worksheet) + "\" has a row that is not " + rule;
  };
  UserStats::ScoreConfig scoreTable(score.rows);
  UserStats::Gold::GoldConfig goldTable;
  UserStats::Configs::WinLoseInRow streakTable;
  for (const std::string& why : {refill(scoreTable, "Score", "a known score id and a whole number"),
                                 refill(goldTable, "Gold", "two whole numbers (points, coins)"),
                                 refill(streakTable, "InRow", "two whole numbers (streak, coins)")})
    if (!why.empty()) return why;

  // All JSON text is built here, before the first file is opened for writing.
  const std::vector<Replacement> files{
      {*tables.FileFor(kScoreTable), engine::ToJsonValue(ScoreRows{scoreTable.rows()}).dump(1)},
      {*tables.FileFor(kGoldTable), engine::ToJsonValue(GoldRows{goldTable.GetCopyOfConfig()}).dump(1)},
      {*tables.FileFor(kStreakTable), engine::ToJsonValue(StreakRows{streakTable.GetCopyOfConfig()}).dump(1)}};
  return ReplaceTogether(files);
}
