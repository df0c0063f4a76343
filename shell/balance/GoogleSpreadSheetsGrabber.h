// Reads the worksheets of the balance spreadsheet through the spreadsheet service.
#pragma once

#include <string>
#include <vector>

#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "platform/spreadsheet/SpreadsheetTypes.h"

namespace engine {
class Logger;
}
namespace platform {
class ISpreadsheetSource;
}

// Made per request over the developer's credentials; it keeps nothing between calls, so every
// request signs in anew (with the access token, or the refresh token once that has run out).
// Failures come back as the result's error text and are logged, never with a secret in them.
class GoogleSpreadSheetsGrabber {
 public:
  GoogleSpreadSheetsGrabber(platform::ISpreadsheetSource& source, platform::SpreadsheetCredentials credentials,
                            engine::Logger& log);

  platform::SpreadsheetResult<std::vector<platform::SpreadsheetEntry>> GetAllSpreadSheets();
  // Of several spreadsheets with the title, the last in the account's list.
  platform::SpreadsheetResult<platform::SpreadsheetEntry> GetSpreadSheet(const std::string& name);
  // The data rows of one worksheet (titles compared exactly).
  platform::SpreadsheetResult<platform::ListFeed> GetListFeed(const std::string& SpreadSheetName,
                                                              const std::string& WorkSheetName);

 private:
  void Error(const std::string& line) const;

  platform::ISpreadsheetSource& source_;
  platform::SpreadsheetCredentials _credentials;
  engine::Logger& log_;
};
