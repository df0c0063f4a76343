// The scriptable spreadsheet fake: its model, scripted failures and throws, and its record.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/FakeSpreadsheetSource.h"

namespace {

using testing_support::FakeSpreadsheetSource;
using Op = FakeSpreadsheetSource::Op;

// Drives the spreadsheet fake through the calls a caller makes of a source, first against a model
// filled with AddSpreadsheet and AddWorksheet, then against scripted answers. Listing and feed
// requests take the OAuth parameters and go in sequence, as a worksheet request needs an entry
// from the spreadsheet list and a feed request needs an entry from the worksheet list. Each test
// builds its own fake, so neither the model nor the recorded calls carry over.
TEST(FakeSpreadsheetSourceTest, AnswersFromItsModelWithRepeatedTitlesKeptApart) {
  FakeSpreadsheetSource fake;
  fake.AddSpreadsheet("Balance", "first");
  fake.AddSpreadsheet("Balance", "second");
  fake.AddWorksheet("second", "Gold", {{"Score", "Amount"}, {"10", "5"}, {"3"}});
  platform::OAuthParameters p;
  p.accessToken = "t";

  auto sheets = fake.ListSpreadsheets(p);
  ASSERT_TRUE(sheets.ok());
  ASSERT_EQ(sheets.value->size(), 2u);
  EXPECT_EQ((*sheets.value)[1].id, "second");
  auto worksheets = fake.ListWorksheets(p, (*sheets.value)[1]);
  ASSERT_TRUE(worksheets.ok());
  auto feed = fake.GetListFeed(p, worksheets.value->at(0));
  ASSERT_TRUE(feed.ok());
  EXPECT_EQ(*feed.value->rows[0].Find("Amount"), "5");
  EXPECT_EQ(*feed.value->rows[1].Find("Amount"), "");
  EXPECT_FALSE(fake.ListWorksheets(p, {"missing", "missing"}).ok());
  // The refused request counts too: one spreadsheet list, two worksheet lists and one feed make
  // four, with the feed at index 2.
  ASSERT_EQ(fake.calls.size(), 4u);
  EXPECT_EQ(fake.calls[2].target, "Gold");
  EXPECT_EQ(fake.calls[2].parameters.accessToken, "t");
}

TEST(FakeSpreadsheetSourceTest, ScriptedFailuresAndThrowsComeInOrderThenTheStandingOne) {
  FakeSpreadsheetSource fake;
  fake.AddWorksheet("Balance", "Score", {{"id", "points"}});
  platform::OAuthParameters p;
  fake.FailNext(Op::ListSpreadsheets, "network down");
  // Failure and throw share one queue for the operation: the first call fails, the second throws,
  // and the third finds the queue used up and succeeds.
  fake.ThrowNext(Op::ListSpreadsheets, "client crashed");
  auto failed = fake.ListSpreadsheets(p);
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.error, "network down");
  EXPECT_THROW(fake.ListSpreadsheets(p), std::runtime_error);
  EXPECT_TRUE(fake.ListSpreadsheets(p).ok());
  fake.FailAlways(Op::Refresh, "revoked");
  EXPECT_FALSE(fake.RefreshToken(p).ok());
  EXPECT_FALSE(fake.RefreshToken(p).ok());
  // A standing failure belongs to one operation, so exchanging a code still works while refreshing
  // is refused.
  EXPECT_TRUE(fake.ExchangeCode(p).ok());
}

}  // namespace
