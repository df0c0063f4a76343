// The spreadsheet service on one machine: folders of CSV files and a local OAuth token store.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/local/StateFile.h"
#include "platform/spreadsheet/ISpreadsheetSource.h"
#include "platform/spreadsheet/SecretRedactor.h"

namespace engine {
class Runtime;
}

namespace platform {

struct LocalSpreadsheetOptions {
  std::filesystem::path sheetsDir;  // empty: "<data dir>/spreadsheets"
  std::filesystem::path tokenFile;  // empty: "<data dir>/spreadsheet-oauth.json"
};

// Lets the balance import run offline. Each folder of `sheetsDir` is a spreadsheet titled by its
// name and each "<title>.csv" in it a worksheet; titles are compared exactly, and a title that
// could leave the folder (a path separator, "..", a leading dot) is refused. The OAuth steps are
// played against a local token store: ApproveAuthorization stands in for the consent page and
// hands out a code, which ExchangeCode trades for an access token (an hour of device time) and a
// refresh token, both bound to the client id and secret. The store keeps only SHA-256 digests of
// codes and tokens, and no log line holds a secret: every line is redacted with the secrets of
// the request at hand.
class LocalSpreadsheetSource final : public ISpreadsheetSource {
 public:
  static constexpr int kAccessSeconds = 3600;
  static constexpr int kCodeSeconds = 600;
  static constexpr std::size_t kMaxTitleBytes = 200;
  static constexpr std::uintmax_t kMaxWorksheetBytes = 8u << 20;

  explicit LocalSpreadsheetSource(engine::Runtime& runtime, LocalSpreadsheetOptions options = {});

  std::string AuthorizationUrl(const OAuthParameters& parameters) const override;
  SpreadsheetResult<OAuthTokens> ExchangeCode(const OAuthParameters& parameters) override;
  SpreadsheetResult<OAuthTokens> RefreshToken(const OAuthParameters& parameters) override;

  SpreadsheetResult<std::vector<SpreadsheetEntry>> ListSpreadsheets(const OAuthParameters& parameters) override;
  SpreadsheetResult<std::vector<WorksheetEntry>> ListWorksheets(const OAuthParameters& parameters,
                                                                const SpreadsheetEntry& spreadsheet) override;
  SpreadsheetResult<ListFeed> GetListFeed(const OAuthParameters& parameters, const WorksheetEntry& worksheet) override;

  // What the provider's consent page shows once the developer agrees: a one-time code.
  SpreadsheetResult<std::string> ApproveAuthorization(const OAuthParameters& parameters);

  static bool ValidTitle(std::string_view title);
  const std::filesystem::path& sheetsDir() const { return sheetsDir_; }
  const std::filesystem::path& tokenFile() const { return tokens_.path(); }

 private:
  // Empty when the request may go on, else why not. Signs in with the refresh token when the
  // access token is unknown or has run out.
  std::string Authorize(const OAuthParameters& parameters);
  SpreadsheetResult<OAuthTokens> IssueTokens(const std::string& client, std::string refreshToken);
  void Report(const OAuthParameters& parameters, bool error, const std::string& line) const;

  engine::Runtime& runtime_;
  std::filesystem::path sheetsDir_;
  StateFile tokens_;
};

}  // namespace platform
