// The spreadsheet source: CSV reading, the local folders, the OAuth steps and keeping secrets.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "platform/spreadsheet/CsvReader.h"
#include "platform/spreadsheet/LocalSpreadsheetSource.h"
#include "platform/spreadsheet/Sha256.h"
#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::CsvReader;
using platform::LocalSpreadsheetSource;
using platform::OAuthParameters;
using platform::SpreadsheetCredentials;
using testing_support::ScratchDataDir;
using Records = CsvReader::Records;

// ---- CSV ---------------------------------------------------------------------------------------

struct GoodCsv {
  // Becomes the last part of the test's name through the generator below, so it must be unique
  // within the list and use only characters GoogleTest accepts there.
  const char* name;
  std::string text;
  // The header counts as an ordinary record here: the reader gives it no special place, so Plain
  // expects two records for one line of data.
  Records records;
};

class CsvGoodTest : public ::testing::TestWithParam<GoodCsv> {};

TEST_P(CsvGoodTest, ReadsWhatSpreadsheetsExport) {
  std::string error;
  std::optional<Records> records = CsvReader::Parse(GetParam().text, &error);
  // The assertion has to stop the test, because the next line dereferences the optional.
  ASSERT_TRUE(records) << error;
  EXPECT_EQ(*records, GetParam().records);
}

// A record whose fields are all empty is dropped, even when it has commas or quotes: of the five
// lines in BlankLinesSkipped only a and b remain. One filled field is enough to keep the empty
// ones, so "a,,c," gives four fields, the last opened by the trailing comma. Line breaks inside
// quotes stay as they were written, and an empty text is a success with no records.
INSTANTIATE_TEST_SUITE_P(
    Texts, CsvGoodTest,
    ::testing::Values(GoodCsv{"Plain", "Score,Amount\n10,5\n", {{"Score", "Amount"}, {"10", "5"}}},
                      GoodCsv{"CrLf", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
                      GoodCsv{"LoneCr", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}},
                      GoodCsv{"NoFinalBreak", "a\n1", {{"a"}, {"1"}}},
                      GoodCsv{"QuotedComma", "\"HIT, big\",3", {{"HIT, big", "3"}}},
                      GoodCsv{"DoubledQuotes", "\"say \"\"hi\"\"\",x", {{"say \"hi\"", "x"}}},
                      GoodCsv{"QuotedLineBreaks", "\"one\r\ntwo\",\"3\"\n", {{"one\r\ntwo", "3"}}},
                      GoodCsv{"EmptyFields", "a,,c,\n", {{"a", "", "c", ""}}},
                      GoodCsv{"BlankLinesSkipped", "a\n\n,,\n\"\"\nb\n", {{"a"}, {"b"}}},
                      GoodCsv{"ByteOrderMark", "\xEF\xBB\xBFid,v\nKILL_1,10", {{"id", "v"}, {"KILL_1", "10"}}},
                      GoodCsv{"Utf8", "Name\nB\xC3\xA9r\xC3\xA9nice", {{"Name"}, {"B\xC3\xA9r\xC3\xA9nice"}}},
                      GoodCsv{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadCsv {
  const char* name;
  std::string text;
  // Only the start of the message is compared, so the wording after the line number may change
  // freely.
  const char* where;
};

class CsvBadTest : public ::testing::TestWithParam<BadCsv> {};

TEST_P(CsvBadTest, IsReportedWithItsLineNotCrashedOn) {
  std::string error;
  EXPECT_FALSE(CsvReader::Parse(GetParam().text, &error));
  EXPECT_TRUE(error.starts_with(GetParam().where)) << error;
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvBadTest,
                         ::testing::Values(BadCsv{"UnclosedQuote", "a,b\n1,\"open\n2,3\n", "line 2"},
                                           BadCsv{"QuoteInPlainField", "a,b\nab\"c,1", "line 2"},
                                           BadCsv{"TextAfterClosingQuote", "\"a\"b,1", "line 1"},
                                           BadCsv{"NotUtf8", "a\n\xFF\xFE", "line 1"},
                                           BadCsv{"NulByte", std::string("a\nb\0c", 5), "line 2"},
                                           BadCsv{"NulInQuotes", std::string("\"b\0c\"", 5), "line 1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sha256Test, MatchesTheStandardsVectors) {
  EXPECT_EQ(platform::Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(platform::Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // This message is 56 bytes long. SHA-256 padding needs at least 9 more, and 65 no longer fits a
  // 64-byte block, so the padding has to spill into a second one.
  EXPECT_EQ(platform::Sha256::Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
            "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  // A million bytes are exactly 15625 blocks of 64, so this covers a long run of blocks followed
  // by one that holds padding alone.
  EXPECT_EQ(platform::Sha256::Hex(std::string(1000000, 'a')),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// ---- The local source --------------------------------------------------------------------------

constexpr const char* kClientId = "1234567890-localclientidforthetests.apps.example";
// ExpectNoSecretLeaked searches for this exact text, so it has to be something that would not turn
// up in a log line or the token store by chance.
constexpr const char* kClientSecret = "SeCrEt-0f-the-dev3loper";

class LocalSpreadsheetTest : public ::testing::Test {
 protected:
  // The sheets folder and the token store lie side by side in the scratch directory, so the store
  // can never be listed as a spreadsheet.
  LocalSpreadsheetTest() : source_(world_.runtime(), {dir_.path() / "sheets", dir_.path() / "oauth.json"}) {}

  // Holds neither a code nor a token: an exchange needs accessCode added, and the list and feed
  // requests need the tokens that Authorised fills in.
  OAuthParameters Client() const {
    OAuthParameters p;
    p.clientId = kClientId;
    p.clientSecret = kClientSecret;
    p.redirectUri = "urn:ietf:wg:oauth:2.0:oob";
    p.scope = "drive spreadsheets";
    return p;
  }
  // The developer's whole first authorisation: approve, then trade the code for tokens.
  OAuthParameters Authorised() {
    OAuthParameters p = Client();
    auto code = source_.ApproveAuthorization(p);
    EXPECT_TRUE(code.ok()) << code.error;
    // A failed approval is recorded but does not stop here, because the ASSERT macros cannot be
    // used in a function that returns a value. The empty code then makes the exchange run with
    // nothing to trade.
    p.accessCode = code.value.value_or("");
    // Remembered before the exchange, so the leak check covers the code even when the exchange
    // fails.
    secrets_.push_back(p.accessCode);
    auto tokens = source_.ExchangeCode(p);
    EXPECT_TRUE(tokens.ok()) << tokens.error;
    if (tokens.ok()) {
      p.accessToken = tokens.value->accessToken;
      p.refreshToken = tokens.value->refreshToken;
      secrets_.push_back(p.accessToken);
      secrets_.push_back(p.refreshToken);
    }
    return p;
  }
  // The worksheet title gets its extension here: Sheet("Balance", "Gold", text) writes
  // sheets/Balance/Gold.csv, and the tests then ask for plain "Gold".
  void Sheet(const std::string& spreadsheet, const std::string& worksheet, const std::string& text) {
    ScratchDataDir::WriteFile(dir_.path() / "sheets" / spreadsheet / (worksheet + ".csv"), text);
  }
  // No line of the log, nor the token store, may hold a secret.
  void ExpectNoSecretLeaked() {
    // Works on a copy, so calling this more than once in a test does not pile the client's values
    // onto secrets_.
    std::vector<std::string> secrets = secrets_;
    secrets.push_back(kClientId);
    secrets.push_back(kClientSecret);
    const std::string store = ScratchDataDir::ReadFile(dir_.path() / "oauth.json");
    for (const std::string& secret : secrets) {
      // An empty string is found in any text, so without this skip a code left empty by a failed
      // approval would be reported as a leak.
      if (secret.empty()) continue;
      EXPECT_FALSE(world_.log().Contains(secret)) << "the log holds a secret";
      EXPECT_EQ(store.find(secret), std::string::npos) << "the token store holds a secret in the clear";
    }
  }

  // The order of these members matters. The source is built from the directory and the world, so
  // both come before it, and as members are destroyed in reverse, both outlive it.
  ScratchDataDir dir_;
  testing_support::TestWorld world_;
  LocalSpreadsheetSource source_;
  // Codes and tokens issued during the test. Authorised adds its own; a test that calls
  // ExchangeCode or RefreshToken directly must add what it receives, or the leak check will not
  // look for it.
  std::vector<std::string> secrets_;
};

TEST_F(LocalSpreadsheetTest, FoldersAreSpreadsheetsAndCsvFilesTheirWorksheets) {
  Sheet("Balance", "Score", "id,points\nHIT,10\nKILL_1,25\n");
  Sheet("Balance", "Gold", "Score,Amount\n");
  Sheet("Another", "InRow", "Score,Amount\n3,50\n");
  // Two decoys: a file with another extension inside a spreadsheet, and a CSV file that lies
  // beside the folders. The counts of two below would rise if either were listed.
  ScratchDataDir::WriteFile(dir_.path() / "sheets" / "Balance" / "notes.txt", "not a worksheet");
  ScratchDataDir::WriteFile(dir_.path() / "sheets" / "loose.csv", "not a spreadsheet");
  const OAuthParameters p = Authorised();

  auto spreadsheets = source_.ListSpreadsheets(p);
  ASSERT_TRUE(spreadsheets.ok()) << spreadsheets.error;
  ASSERT_EQ(spreadsheets.value->size(), 2u);
  // Balance was written first and still comes second, so the order follows the titles and not the
  // order of creation. The worksheets below show the same with Score and Gold.
  EXPECT_EQ((*spreadsheets.value)[0].title, "Another");
  EXPECT_EQ((*spreadsheets.value)[1].title, "Balance");

  auto worksheets = source_.ListWorksheets(p, (*spreadsheets.value)[1]);
  ASSERT_TRUE(worksheets.ok()) << worksheets.error;
  ASSERT_EQ(worksheets.value->size(), 2u);
  EXPECT_EQ((*worksheets.value)[0].title, "Gold");
  EXPECT_EQ((*worksheets.value)[1].title, "Score");

  auto feed = source_.GetListFeed(p, (*worksheets.value)[1]);
  ASSERT_TRUE(feed.ok()) << feed.error;
  EXPECT_EQ(feed.value->columns, (std::vector<std::string>{"id", "points"}));
  ASSERT_EQ(feed.value->rows.size(), 2u) << "the header row is not a data row";
  EXPECT_EQ(feed.value->rows[1].cells[0].value, "KILL_1");
  // Find gives a pointer, null for an unknown column, so it is checked before the next line reads
  // through it.
  ASSERT_NE(feed.value->rows[1].Find("points"), nullptr);
  EXPECT_EQ(*feed.value->rows[1].Find("points"), "25");
  EXPECT_EQ(feed.value->rows[1].Find("Points"), nullptr) << "column names compare exactly";
  ExpectNoSecretLeaked();
}

TEST_F(LocalSpreadsheetTest, ShortRowsReadAsEmptyCellsAndCellsBeyondTheHeaderAreLeftOut) {
  Sheet("Balance", "Gold", "Score,Amount\n10\n20,5,extra\n");
  const OAuthParameters p = Authorised();
  // The worksheet is named directly, without listing anything first, so a feed request must not
  // depend on an earlier list call.
  auto feed = source_.GetListFeed(p, {"Balance", "Gold", "Gold"});
  ASSERT_TRUE(feed.ok());
  ASSERT_EQ(feed.value->rows.size(), 2u);
  // A missing cell is still found, with an empty value; a null pointer is kept for columns the
  // header does not have.
  EXPECT_EQ(*feed.value->rows[0].Find("Amount"), "");
  // The row "20,5,extra" has three fields under two columns. The third is dropped with a log
  // entry, and the feed as a whole still succeeds.
  EXPECT_EQ(feed.value->rows[1].cells.size(), 2u);
  EXPECT_TRUE(world_.log().Contains("beyond its header"));
}

TEST_F(LocalSpreadsheetTest, AMalformedWorksheetIsReportedNotCrashedOn) {
  Sheet("Balance", "Gold", "Score,Amount\n10,\"5\n");
  const OAuthParameters p = Authorised();
  auto feed = source_.GetListFeed(p, {"Balance", "Gold", "Gold"});
  EXPECT_FALSE(feed.ok());
  EXPECT_NE(feed.error.find("line 2"), std::string::npos) << feed.error;
  EXPECT_TRUE(world_.log().Contains("Gold"));
}

TEST_F(LocalSpreadsheetTest, MissingSpreadsheetsAndWorksheetsFail) {
  Sheet("Balance", "Score", "id,points\n");
  const OAuthParameters p = Authorised();
  EXPECT_FALSE(source_.ListWorksheets(p, {"Nope", "Nope"}).ok());
  // The file is Score.csv. On a file system that ignores case, opening "score" would succeed, so
  // the source cannot leave this comparison to the system.
  EXPECT_FALSE(source_.GetListFeed(p, {"Balance", "score", "score"}).ok()) << "titles compare exactly";
  EXPECT_FALSE(source_.GetListFeed(p, {"Nope", "Score", "Score"}).ok());
}

// Adds the parameter through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class OutsideTitleTest : public LocalSpreadsheetTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OutsideTitleTest, TitlesThatCouldLeaveTheFolderAreRefused) {
  // Something a path trick could reach: a CSV file beside the sheets folder.
  ScratchDataDir::WriteFile(dir_.path() / "secret.csv", "a\nb\n");
  // Gives Balance a real folder and worksheet. Without it the second request below would fail
  // merely because the spreadsheet is missing, and would say nothing about the title.
  ScratchDataDir::WriteFile(dir_.path() / "sheets" / "Balance" / "x.csv", "a\nb\n");
  const OAuthParameters p = Authorised();
  EXPECT_FALSE(source_.ListWorksheets(p, {GetParam(), GetParam()}).ok());
  // Seen from sheets/Balance, the title "../../secret" with its extension names the secret.csv
  // written above, so joining the title to the path unchecked would find a readable file.
  EXPECT_FALSE(source_.GetListFeed(p, {"Balance", GetParam(), GetParam()}).ok());
  EXPECT_FALSE(source_.GetListFeed(p, {GetParam(), "x", "x"}).ok());
}

// An empty title is in the list because joining it to a path gives the folder itself. The
// backslash separates folders on Windows and is an ordinary character elsewhere, but is refused on
// both. The title with a zero byte passes its length of 4 so that the byte is kept.
INSTANTIATE_TEST_SUITE_P(Titles, OutsideTitleTest,
                         ::testing::Values("..", "../secret", "../../secret", "Balance/../..", "a\\b", "/etc/passwd",
                                           ".hidden", "", std::string("nul\0", 4), "line\nbreak"));

TEST_F(LocalSpreadsheetTest, RequestsNeedTheClientAndAValidToken) {
  Sheet("Balance", "Score", "id,points\n");
  EXPECT_FALSE(source_.ListSpreadsheets(Client()).ok()) << "no token at all";
  OAuthParameters p = Authorised();
  OAuthParameters otherSecret = p;
  otherSecret.clientSecret = "not-the-secret";
  // The tokens here are the valid ones, so the wrong client secret alone must be enough for a
  // refusal.
  EXPECT_FALSE(source_.ListSpreadsheets(otherSecret).ok());
  OAuthParameters forged = p;
  forged.accessToken = "lat1.forged";
  // The refresh token has to go as well: with it the source could renew the access, and the
  // request would succeed despite the forged token.
  forged.refreshToken.clear();
  EXPECT_FALSE(source_.ListSpreadsheets(forged).ok());
  // The untouched parameters still work after the refusals, which shows that the changed fields
  // caused them and that a refused request does not cancel the tokens.
  EXPECT_TRUE(source_.ListSpreadsheets(p).ok());
  ExpectNoSecretLeaked();
}

TEST_F(LocalSpreadsheetTest, AnExpiredAccessTokenIsRenewedWithTheRefreshToken) {
  Sheet("Balance", "Score", "id,points\n");
  OAuthParameters p = Authorised();
  // One second past the lifetime, so the test does not depend on whether the last second itself
  // still counts.
  world_.clock().SetNow(world_.runtime().deviceClock().Now().AddSeconds(LocalSpreadsheetSource::kAccessSeconds + 1));
  world_.Step();
  EXPECT_TRUE(source_.ListSpreadsheets(p).ok()) << "the request signs in again with the refresh token";
  // The renewal inside the request did not reach p, which still carries the expired access token.
  // Without its refresh token the copy must therefore fail.
  OAuthParameters accessOnly = p;
  accessOnly.refreshToken.clear();
  EXPECT_FALSE(source_.ListSpreadsheets(accessOnly).ok());

  auto refreshed = source_.RefreshToken(p);
  ASSERT_TRUE(refreshed.ok()) << refreshed.error;
  EXPECT_NE(refreshed.value->accessToken, p.accessToken);
  // A refresh replaces only the access token. The refresh token stays the same, so a caller can go
  // on using the one it has stored.
  EXPECT_EQ(refreshed.value->refreshToken, p.refreshToken);
  // Tried without a refresh token, so success can only come from the new access token and not from
  // another silent renewal.
  accessOnly.accessToken = refreshed.value->accessToken;
  secrets_.push_back(accessOnly.accessToken);
  EXPECT_TRUE(source_.ListSpreadsheets(accessOnly).ok());
  ExpectNoSecretLeaked();
}

TEST_F(LocalSpreadsheetTest, ACodeIsGoodForOneExchangeByItsClientBeforeItExpires) {
  OAuthParameters p = Client();
  auto code = source_.ApproveAuthorization(p);
  ASSERT_TRUE(code.ok());
  EXPECT_EQ(code.value->size(), 45u);
  p.accessCode = *code.value;
  secrets_.push_back(p.accessCode);

  OAuthParameters stranger = p;
  stranger.clientId = "someone-else";
  // The refused attempt must not use up the code: the rightful client exchanges the same one
  // straight afterwards.
  EXPECT_FALSE(source_.ExchangeCode(stranger).ok());
  auto tokens = source_.ExchangeCode(p);
  ASSERT_TRUE(tokens.ok());
  secrets_.push_back(tokens.value->accessToken);
  secrets_.push_back(tokens.value->refreshToken);
  // The lengths are pinned exactly, so a change to the form of the tokens shows up here.
  EXPECT_EQ(tokens.value->accessToken.size(), 129u);
  EXPECT_EQ(tokens.value->refreshToken.size(), 45u);
  EXPECT_FALSE(source_.ExchangeCode(p).ok()) << "a used code";

  auto late = source_.ApproveAuthorization(p);
  p.accessCode = *late.value;
  secrets_.push_back(p.accessCode);
  // This second code has never been exchanged, so only its age can explain the refusal below.
  world_.clock().SetNow(world_.runtime().deviceClock().Now().AddSeconds(LocalSpreadsheetSource::kCodeSeconds + 1));
  world_.Step();
  EXPECT_FALSE(source_.ExchangeCode(p).ok()) << "an expired code";
  ExpectNoSecretLeaked();
}

TEST_F(LocalSpreadsheetTest, TheAuthorisationAddressCarriesTheRequestButNoSecret) {
  OAuthParameters p = Client();
  const std::string url = source_.AuthorizationUrl(p);
  // The invalid top-level domain is reserved and never resolves, so the address cannot lead to a
  // real server.
  EXPECT_TRUE(url.starts_with("https://oauth.invalid/")) << url;
  EXPECT_NE(url.find("access_type=offline"), std::string::npos);
  // Every colon of the redirect URI must arrive encoded, while dots stay as they are: "2.0:oob"
  // turns into "2.0%3Aoob".
  EXPECT_NE(url.find("redirect_uri=urn%3Aietf%3Awg%3Aoauth%3A2.0%3Aoob"), std::string::npos);
  EXPECT_EQ(url.find(kClientSecret), std::string::npos);
}

// ---- Credentials -------------------------------------------------------------------------------

class CredentialsTest : public ::testing::Test {
 protected:
  // Stands in for the process environment, so variables set on the developer's machine cannot
  // change a result. The lookup reads env_ when it is called and must not outlive the fixture. A
  // name that is not in the map gives nullopt, which differs from a variable set to an empty text.
  SpreadsheetCredentials::Environment Env() const {
    return [this](const char* name) -> std::optional<std::string> {
      auto it = env_.find(name);
      if (it == env_.end()) return std::nullopt;
      return it->second;
    };
  }
  // The shipped folder is passed along so that Load can tell when a credentials file lies inside
  // it.
  std::optional<SpreadsheetCredentials> Load() { return SpreadsheetCredentials::Load(log_, shipped(), Env()); }
  std::filesystem::path shipped() const { return dir_.path() / "repo" / "data"; }

  ScratchDataDir dir_;
  std::map<std::string, std::string> env_;
  engine::Logger log_;
  // Attached to log_ and declared after it, so the sink is built once the logger exists and is
  // gone before the logger is.
  engine::MemoryLogSink sink_{log_};
};

TEST_F(CredentialsTest, ComeFromTheDevelopersFileWithTheEnvironmentOnTop) {
  const auto file = dir_.path() / "home" / ".config" / "tuvrik" / "sheets.json";
  ScratchDataDir::WriteFile(file, std::string(R"({"clientId": ")") + kClientId + R"(", "clientSecret": ")" +
                                      kClientSecret + R"(", "spreadsheet": "Balance"})");
  // No variable names the file here, so Load has to find it from the home folder alone.
  env_["HOME"] = (dir_.path() / "home").string();
  env_["TUVRIK_SHEETS_REFRESH_TOKEN"] = "lr-from-the-environment";
  std::optional<SpreadsheetCredentials> credentials = Load();
  ASSERT_TRUE(credentials);
  EXPECT_EQ(credentials->clientId, kClientId);
  EXPECT_EQ(credentials->spreadsheet, "Balance");
  // The file has no refresh token, so this value can only have come from the environment, while
  // the client and the spreadsheet come from the file: the two sources are merged field by field.
  EXPECT_EQ(credentials->refreshToken, "lr-from-the-environment");
  EXPECT_EQ(credentials->Parameters().accessType, "offline");
  // The client ID is held to the same rule as the secret and the token: loading may not write it
  // to the log.
  for (const char* secret : {kClientId, kClientSecret, "lr-from-the-environment"}) EXPECT_FALSE(sink_.Contains(secret));
  const std::string redacted =
      credentials->Redactor().Redact(std::string("id ") + kClientId + " secret " + kClientSecret);
  // Both values become the same mark, and the words around them stay readable.
  EXPECT_EQ(redacted, "id [redacted] secret [redacted]");
}

TEST_F(CredentialsTest, TheEnvironmentAloneIsEnough) {
  // Neither a home folder nor a file path is set, so Load must also manage when both lookups come
  // back empty.
  env_["TUVRIK_SHEETS_CLIENT_ID"] = kClientId;
  env_["TUVRIK_SHEETS_CLIENT_SECRET"] = kClientSecret;
  std::optional<SpreadsheetCredentials> credentials = Load();
  ASSERT_TRUE(credentials);
  EXPECT_EQ(credentials->clientSecret, kClientSecret);
}

TEST_F(CredentialsTest, AFileInsideTheShippedDataIsRefused) {
  const auto file = shipped() / "sheets.json";
  ScratchDataDir::WriteFile(file, std::string(R"({"clientId": "a", "clientSecret": ")") + kClientSecret + "\"}");
  env_["TUVRIK_SHEETS_CREDENTIALS"] = file.string();
  // The file is well formed and has both client fields, so its place is the only reason to refuse
  // it.
  EXPECT_FALSE(Load());
  EXPECT_TRUE(sink_.Contains("shipped data"));
}

TEST_F(CredentialsTest, ADamagedFileIsReportedWithoutQuotingIt) {
  const auto file = dir_.path() / "sheets.json";
  // Two kinds of damage. The first text never closes its object and is not JSON at all; the second
  // parses, but its clientId is the number 7. Both contain the real secret, so a message that
  // quoted the file would be caught in the loop.
  for (const std::string& text : {std::string(R"({"clientId": "x", "clientSecret": ")") + kClientSecret + "\" oops",
                                  std::string(R"({"clientId": 7, "clientSecret": ")") + kClientSecret + "\"}"}) {
    ScratchDataDir::WriteFile(file, text);
    env_["TUVRIK_SHEETS_CREDENTIALS"] = file.string();
    EXPECT_FALSE(Load());
    EXPECT_FALSE(sink_.Contains(kClientSecret));
  }
  // The sink keeps the messages of both rounds, so each kind of damage can be looked for after the
  // loop.
  EXPECT_TRUE(sink_.Contains("is not a JSON object"));
  EXPECT_TRUE(sink_.Contains("\"clientId\" must be a string"));
}

TEST_F(CredentialsTest, NoneFoundSaysWhereToPutThem) {
  // The folder is never created, so there is a home to look in but nothing to find there.
  env_["HOME"] = (dir_.path() / "nobody").string();
  EXPECT_FALSE(Load());
  EXPECT_TRUE(sink_.Contains("TUVRIK_SHEETS_CLIENT_ID"));
}

}  // namespace
