// The developer's import of the score, gold and win-streak tables from the balance spreadsheet.
#pragma once

#include <filesystem>
#include <string>

#include "profile/UserStats/Common/IUpdatableStorage.h"

class GoogleSpreadSheetsGrabber;
namespace engine {
class Logger;
class Runtime;
}  // namespace engine
namespace platform {
struct LocalSpreadsheetOptions;
}

// Reads the worksheets "Score", "Gold" and "InRow" of one spreadsheet into the tables under a
// data folder ("profile/score.json", "profile/gold.json", "profile/win_streak.json"). Every
// worksheet is read and every row checked before any file changes, and the three files are
// replaced together (each written beside itself, then renamed over it), so a missing worksheet,
// a cell that is not a whole number or an unknown score id leaves all three as they were. The
// gold and win-streak rows are sorted by their points, rows with equal points keeping the sheet's
// order; a score id without a row keeps its value.
class BalanceImport {
 public:
  // Empty on success, else why nothing changed.
  static std::string Run(GoogleSpreadSheetsGrabber& grabber, const std::string& spreadsheet,
                         const std::filesystem::path& dataDir, engine::Logger& log);
  // A reader of the spreadsheet's worksheets for a table's refill; the last failure's text goes
  // to `error`.
  static UserStats::Common::WorksheetReader ReaderFor(GoogleSpreadSheetsGrabber& grabber,
                                                      const std::string& spreadsheet, std::string* error);
  // The spreadsheet source's folders: the spreadsheets under `sheetsDir` (empty: the data
  // directory's "spreadsheets"), the OAuth token store beside the developer's credentials file,
  // never among the game's data.
  static platform::LocalSpreadsheetOptions SourceOptions(const std::filesystem::path& sheetsDir);
  // A reader for a refill inside the running game: every worksheet read loads the developer's
  // credentials anew (never logged), signs in and reads the spreadsheet they name from
  // `sheetsDir`. Without credentials or a spreadsheet title it reads nothing.
  static UserStats::Common::WorksheetReader DeveloperReader(engine::Runtime& runtime,
                                                            const std::filesystem::path& sheetsDir);
};
