// The scriptable spreadsheet source.
#include "tests/support/FakeSpreadsheetSource.h"

#include <stdexcept>

namespace testing_support {

using platform::ListFeed;
using platform::OAuthParameters;
using platform::OAuthTokens;
using platform::SpreadsheetEntry;
using platform::SpreadsheetResult;
using platform::WorksheetEntry;

// Answers spreadsheet requests from a list of sheets held in memory. Each request first records
// its call, then asks Scripted whether it must fail, and only then looks at the model, so a
// scripted failure hides even a missing sheet and a throwing call is still recorded.
// AuthorizationUrl stands outside this path: it only builds a string and records nothing.
std::string FakeSpreadsheetSource::AuthorizationUrl(const OAuthParameters& parameters) const {
  return "https://oauth.invalid/fake?client_id=" + parameters.clientId;
}

// One-time scripts are used up in order before the lasting failure applies. With ThrowNext "a",
// FailNext "b" and FailAlways "c" set on one operation, the first call throws a, the second fails
// with b and later ones fail with c.
std::optional<std::string> FakeSpreadsheetSource::Scripted(Op op) {
  auto& queue = next_[op];
  if (!queue.empty()) {
    // Taken off the queue before the throw, so a caught exception does not repeat on the next
    // call.
    Script script = std::move(queue.front());
    queue.pop_front();
    if (script.raise) throw std::runtime_error(script.message);
    return script.message;
  }
  if (auto it = always_.find(op); it != always_.end()) return it->second;
  return std::nullopt;
}

SpreadsheetResult<OAuthTokens> FakeSpreadsheetSource::ExchangeCode(const OAuthParameters& parameters) {
  calls.push_back({Op::Exchange, parameters, {}});
  if (auto failure = Scripted(Op::Exchange)) return SpreadsheetResult<OAuthTokens>::Failure(*failure);
  return SpreadsheetResult<OAuthTokens>::Success(tokens);
}

SpreadsheetResult<OAuthTokens> FakeSpreadsheetSource::RefreshToken(const OAuthParameters& parameters) {
  calls.push_back({Op::Refresh, parameters, {}});
  if (auto failure = Scripted(Op::Refresh)) return SpreadsheetResult<OAuthTokens>::Failure(*failure);
  // A copy is changed, so tokens keeps its own refresh token while the answer carries back the one
  // the caller sent.
  OAuthTokens refreshed = tokens;
  refreshed.refreshToken = parameters.refreshToken;
  return SpreadsheetResult<OAuthTokens>::Success(refreshed);
}

SpreadsheetResult<std::vector<SpreadsheetEntry>> FakeSpreadsheetSource::ListSpreadsheets(
    const OAuthParameters& parameters) {
  calls.push_back({Op::ListSpreadsheets, parameters, {}});
  using Result = SpreadsheetResult<std::vector<SpreadsheetEntry>>;
  if (auto failure = Scripted(Op::ListSpreadsheets)) return Result::Failure(*failure);
  std::vector<SpreadsheetEntry> entries;
  for (const Sheet& sheet : sheets_) entries.push_back(sheet.entry);
  return Result::Success(std::move(entries));
}

SpreadsheetResult<std::vector<WorksheetEntry>> FakeSpreadsheetSource::ListWorksheets(
    const OAuthParameters& parameters, const SpreadsheetEntry& spreadsheet) {
  calls.push_back({Op::ListWorksheets, parameters, spreadsheet.id});
  using Result = SpreadsheetResult<std::vector<WorksheetEntry>>;
  if (auto failure = Scripted(Op::ListWorksheets)) return Result::Failure(*failure);
  Sheet* sheet = FindSheet(spreadsheet.id);
  if (!sheet) return Result::Failure("no spreadsheet '" + spreadsheet.id + "'");
  std::vector<WorksheetEntry> entries;
  for (const auto& [entry, feed] : sheet->worksheets) entries.push_back(entry);
  return Result::Success(std::move(entries));
}

SpreadsheetResult<ListFeed> FakeSpreadsheetSource::GetListFeed(const OAuthParameters& parameters,
                                                               const WorksheetEntry& worksheet) {
  calls.push_back({Op::ListFeed, parameters, worksheet.id});
  using Result = SpreadsheetResult<ListFeed>;
  if (auto failure = Scripted(Op::ListFeed)) return Result::Failure(*failure);
  // A worksheet's id is its title, which may repeat in another spreadsheet, so the search stays
  // inside the named one. An unknown spreadsheet ends in the same failure as an unknown worksheet.
  if (Sheet* sheet = FindSheet(worksheet.spreadsheetId))
    for (const auto& [entry, feed] : sheet->worksheets)
      if (entry.id == worksheet.id) return Result::Success(feed);
  return Result::Failure("no worksheet '" + worksheet.id + "'");
}

void FakeSpreadsheetSource::AddSpreadsheet(const std::string& title, std::string id) {
  sheets_.push_back({{id.empty() ? title : std::move(id), title}, {}});
}

void FakeSpreadsheetSource::AddWorksheet(const std::string& spreadsheetId, const std::string& title,
                                         const std::vector<std::vector<std::string>>& rows) {
  // The added sheet gets this id as both title and id, so the FindSheet at the end cannot return
  // null.
  if (!FindSheet(spreadsheetId)) AddSpreadsheet(spreadsheetId);
  ListFeed feed;
  if (!rows.empty()) feed.columns = rows.front();
  for (std::size_t r = 1; r < rows.size(); ++r) {
    platform::ListRow row;
    // Cells follow the header row: with columns A and B, a row {1} becomes A=1 and B empty, and a
    // row {1, 2, 3} loses its 3.
    for (std::size_t c = 0; c < feed.columns.size(); ++c)
      row.cells.push_back({feed.columns[c], c < rows[r].size() ? rows[r][c] : std::string()});
    feed.rows.push_back(std::move(row));
  }
  FindSheet(spreadsheetId)->worksheets.push_back({{spreadsheetId, title, title}, std::move(feed)});
}

void FakeSpreadsheetSource::FailNext(Op op, std::string message) { next_[op].push_back({false, std::move(message)}); }
void FakeSpreadsheetSource::FailAlways(Op op, std::string message) { always_[op] = std::move(message); }
void FakeSpreadsheetSource::ThrowNext(Op op, std::string message) { next_[op].push_back({true, std::move(message)}); }

FakeSpreadsheetSource::Sheet* FakeSpreadsheetSource::FindSheet(const std::string& id) {
  // The first match wins. The pointer leads into sheets_, whose elements may move when
  // AddSpreadsheet grows it, so do not keep it across that call.
  for (Sheet& sheet : sheets_)
    if (sheet.entry.id == id) return &sheet;
  return nullptr;
}

}  // namespace testing_support
