// Requests of the balance import.
#include "shell/balance/GoogleSpreadSheetsGrabber.h"

#include "engine/core/Log.h"
#include "platform/spreadsheet/ISpreadsheetSource.h"

// Finds worksheet rows by title in nested steps: GetListFeed goes through GetSpreadSheet, which
// goes through GetAllSpreadSheets, so one feed takes up to three calls on the source. Parameters
// are taken from the credentials again for each call. A failure at one step ends the request and
// hands that step's error text to the caller.
GoogleSpreadSheetsGrabber::GoogleSpreadSheetsGrabber(platform::ISpreadsheetSource& source,
                                                     platform::SpreadsheetCredentials credentials,
                                                     engine::Logger& log)
    : source_(source), _credentials(std::move(credentials)), log_(log) {}

// The text may come straight from the source, so it passes the credentials' redactor before it
// reaches the log.
void GoogleSpreadSheetsGrabber::Error(const std::string& line) const {
  log_.Error(_credentials.Redactor().Redact(line));
}

platform::SpreadsheetResult<std::vector<platform::SpreadsheetEntry>> GoogleSpreadSheetsGrabber::GetAllSpreadSheets() {
  auto result = source_.ListSpreadsheets(_credentials.Parameters());
  if (!result.ok()) Error(result.error);
  return result;
}

platform::SpreadsheetResult<platform::SpreadsheetEntry> GoogleSpreadSheetsGrabber::GetSpreadSheet(
    const std::string& name) {
  using Result = platform::SpreadsheetResult<platform::SpreadsheetEntry>;
  auto all = GetAllSpreadSheets();
  // A failed listing was logged in GetAllSpreadSheets; sending it through Error again would log it
  // twice.
  if (!all.ok()) return Result::Failure(all.error);
  if (all.value->empty()) return Result::Failure("There are no spreadsheets in your docs.");
  // Points into the list held by `all`, so `all` has to live until the result is made.
  const platform::SpreadsheetEntry* found = nullptr;
  // There is no break on a match: for the titles A, B, A a search for A ends on the third entry,
  // where a break would give the first.
  for (const platform::SpreadsheetEntry& entry : *all.value)
    if (entry.title == name) found = &entry;
  if (!found) {
    Error("There is no such spreadsheet with such title in your docs.");
    return Result::Failure("There is no such spreadsheet with such title in your docs.");
  }
  return Result::Success(*found);
}

platform::SpreadsheetResult<platform::ListFeed> GoogleSpreadSheetsGrabber::GetListFeed(
    const std::string& SpreadSheetName, const std::string& WorkSheetName) {
  using Result = platform::SpreadsheetResult<platform::ListFeed>;
  auto spreadsheet = GetSpreadSheet(SpreadSheetName);
  if (!spreadsheet.ok()) return Result::Failure(spreadsheet.error);
  auto worksheets = source_.ListWorksheets(_credentials.Parameters(), *spreadsheet.value);
  if (!worksheets.ok()) {
    Error(worksheets.error);
    return Result::Failure(worksheets.error);
  }
  for (const platform::WorksheetEntry& worksheet : *worksheets.value) {
    // Here the first match is taken, unlike the spreadsheet search. Its feed is returned even when
    // it failed, so a later worksheet of the same title is not tried.
    if (worksheet.title != WorkSheetName) continue;
    auto feed = source_.GetListFeed(_credentials.Parameters(), worksheet);
    if (!feed.ok()) Error(feed.error);
    return feed;
  }
  return Result::Failure("Missing Worksheet with name " + WorkSheetName);
}
