// The values of the spreadsheet source: entries, list-feed rows, OAuth parameters and answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct SpreadsheetEntry {
  std::string id;
  std::string title;
};

struct WorksheetEntry {
  std::string spreadsheetId;
  std::string id;
  std::string title;
};

struct ListCell {
  std::string column;  // the header row's name for this column
  std::string value;
};

// One data row of a worksheet: a cell per column of the header row, in column order.
struct ListRow {
  std::vector<ListCell> cells;

  // The value under a column name, or null when the header has no such column.
  const std::string* Find(std::string_view column) const {
    for (const ListCell& cell : cells)
      if (cell.column == column) return &cell.value;
    return nullptr;
  }
};

// A worksheet read row by row: the first row of the sheet names the columns and is not a data row.
struct ListFeed {
  std::vector<std::string> columns;
  std::vector<ListRow> rows;
};

// What the developer's OAuth 2.0 client hands the service. The id, secret, code and tokens are
// secrets: never logged, never shipped with the game.
struct OAuthParameters {
  std::string clientId;
  std::string clientSecret;
  std::string redirectUri;
  std::string scope;
  std::string accessType = "offline";
  std::string tokenType = "refresh";
  std::string accessCode;
  std::string accessToken;
  std::string refreshToken;
};

struct OAuthTokens {
  std::string accessToken;
  std::string refreshToken;
  int expiresInSeconds = 0;
};

// The answer of one request: a value, or an error text saying why there is none.
template <class T>
struct SpreadsheetResult {
  std::optional<T> value;
  std::string error;

  bool ok() const { return value.has_value(); }
  static SpreadsheetResult Success(T v) { return {std::move(v), {}}; }
  static SpreadsheetResult Failure(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace platform
