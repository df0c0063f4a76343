// The spreadsheet service that the balance import reads, behind OAuth 2.0.
#pragma once

#include <string>
#include <vector>

#include "platform/spreadsheet/SpreadsheetTypes.h"

namespace platform {

// A developer tool's view of an online spreadsheet service: the spreadsheets of the account, the
// worksheets of one, and a worksheet's rows as a list feed; plus the installed-application OAuth
// steps (the address where the developer authorises, the exchange of the code he is shown, the
// refresh of an access token). Requests are synchronous on the caller's thread and sign with the
// access token, or with the refresh token when the access token has run out. Failures come back
// as error texts that hold no secret.
class ISpreadsheetSource {
 public:
  virtual ~ISpreadsheetSource() = default;

  virtual std::string AuthorizationUrl(const OAuthParameters& parameters) const = 0;
  // Trades parameters.accessCode for tokens.
  virtual SpreadsheetResult<OAuthTokens> ExchangeCode(const OAuthParameters& parameters) = 0;
  // A new access token for parameters.refreshToken.
  virtual SpreadsheetResult<OAuthTokens> RefreshToken(const OAuthParameters& parameters) = 0;

  virtual SpreadsheetResult<std::vector<SpreadsheetEntry>> ListSpreadsheets(const OAuthParameters& parameters) = 0;
  virtual SpreadsheetResult<std::vector<WorksheetEntry>> ListWorksheets(const OAuthParameters& parameters,
                                                                        const SpreadsheetEntry& spreadsheet) = 0;
  virtual SpreadsheetResult<ListFeed> GetListFeed(const OAuthParameters& parameters,
                                                  const WorksheetEntry& worksheet) = 0;
};

}  // namespace platform
