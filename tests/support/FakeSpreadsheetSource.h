// A scriptable spreadsheet source for tests.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/spreadsheet/ISpreadsheetSource.h"

namespace testing_support {

// Spreadsheets in memory (titles may repeat, as on a real account) whose requests answer from
// that model unless a failure or a throw is scripted for the next call or for all calls of one
// operation. The source is synchronous, so there is no timing to script. Every call is recorded
// with the OAuth parameters it carried.
class FakeSpreadsheetSource final : public platform::ISpreadsheetSource {
 public:
  enum class Op { Exchange, Refresh, ListSpreadsheets, ListWorksheets, ListFeed };

  struct Call {
    Op op;
    platform::OAuthParameters parameters;
    std::string target;  // the spreadsheet or worksheet id asked for
  };

  std::string AuthorizationUrl(const platform::OAuthParameters& parameters) const override;
  platform::SpreadsheetResult<platform::OAuthTokens> ExchangeCode(const platform::OAuthParameters& parameters) override;
  platform::SpreadsheetResult<platform::OAuthTokens> RefreshToken(const platform::OAuthParameters& parameters) override;
  platform::SpreadsheetResult<std::vector<platform::SpreadsheetEntry>> ListSpreadsheets(
      const platform::OAuthParameters& parameters) override;
  platform::SpreadsheetResult<std::vector<platform::WorksheetEntry>> ListWorksheets(
      const platform::OAuthParameters& parameters, const platform::SpreadsheetEntry& spreadsheet) override;
  platform::SpreadsheetResult<platform::ListFeed> GetListFeed(const platform::OAuthParameters& parameters,
                                                              const platform::WorksheetEntry& worksheet) override;

  // The model. A spreadsheet's id defaults to its title; give one to repeat a title.
  void AddSpreadsheet(const std::string& title, std::string id = {});
  // The first row names the columns; the spreadsheet is added when missing.
  void AddWorksheet(const std::string& spreadsheetId, const std::string& title,
                    const std::vector<std::vector<std::string>>& rows);

  void FailNext(Op op, std::string message);
  void FailAlways(Op op, std::string message);
  void ThrowNext(Op op, std::string message);

  platform::OAuthTokens tokens{"fake-access-token", "fake-refresh-token", 3600};
  std::vector<Call> calls;

 private:
  struct Script {
    bool raise = false;
    std::string message;
  };
  struct Sheet {
    platform::SpreadsheetEntry entry;
    std::vector<std::pair<platform::WorksheetEntry, platform::ListFeed>> worksheets;
  };

  // The failure scripted for this call of `op`, if any; throws when a throw is scripted.
  std::optional<std::string> Scripted(Op op);
  Sheet* FindSheet(const std::string& id);

  std::vector<Sheet> sheets_;
  std::map<Op, std::deque<Script>> next_;
  std::map<Op, std::string> always_;
};

}  // namespace testing_support
