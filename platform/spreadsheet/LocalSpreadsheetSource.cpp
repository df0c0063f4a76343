// The local spreadsheet source.
#include "platform/spreadsheet/LocalSpreadsheetSource.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/spreadsheet/CsvReader.h"
#include "platform/spreadsheet/Sha256.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// One issued code or token. The store holds its SHA-256 digest and not the secret itself, so a
// presented secret is checked by hashing it and comparing digests.
struct TokenGrant {
  std::string kind;  // "code", "access" or "refresh"
  std::string digest;
  std::string client;   // digest of the client id and secret it was issued to
  std::string expires;  // device time in the storage format; empty: never
};
ENGINE_RECORD(TokenGrant, kind, digest, client, expires)

struct TokenStore {
  int version = 1;
  std::vector<TokenGrant> grants;
};
ENGINE_RECORD(TokenStore, version, grants)

// The same lengths as the provider's: a short prefix and URL-safe characters.
std::string FreshSecret(std::string_view prefix, std::size_t length) {
  // There are 26 + 26 + 10 + 2 = 64 characters, and 64 divides the range of a 32-bit random value
  // evenly, so each is equally likely. The length includes the prefix: "lc" with 45 gives 43
  // random characters.
  static constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::random_device device;
  std::string out(prefix);
  while (out.size() < length) out += kUrlSafe[device() % 64];
  return out;
}

// The line break keeps the two parts apart: without it, id "ab" with secret "c" would give the
// same digest as id "a" with secret "bc".
std::string ClientDigest(const OAuthParameters& p) { return Sha256::Hex(p.clientId + '\n' + p.clientSecret); }

// Letters, digits and - . _ ~ pass; any other byte becomes % and two hex digits, so "a b" gives
// "a%20b" and the two UTF-8 bytes C3 A9 give "%C3%A9". The loop variable is unsigned because a
// negative char would make the shifted table index negative.
std::string PercentEncode(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Knows just the secrets in these parameters. A newly made code or token is not among them and
// must not be put into a reported line.
SecretRedactor RedactorFor(const OAuthParameters& p) {
  SecretRedactor redactor;
  for (const std::string* secret : {&p.clientId, &p.clientSecret, &p.accessCode, &p.accessToken, &p.refreshToken})
    redactor.Add(*secret);
  return redactor;
}

}  // namespace

// A path in the options wins, and an empty one falls back to a name under the data directory. If
// that is empty as well, sheetsDir_ stays empty, which the listing methods test for.
LocalSpreadsheetSource::LocalSpreadsheetSource(engine::Runtime& runtime, LocalSpreadsheetOptions options)
    : runtime_(runtime),
      sheetsDir_(!options.sheetsDir.empty() || runtime.dataDir().empty() ? options.sheetsDir
                                                                         : runtime.dataDir() / "spreadsheets"),
      tokens_(!options.tokenFile.empty() || runtime.dataDir().empty() ? options.tokenFile
                                                                      : runtime.dataDir() / "spreadsheet-oauth.json",
              runtime.log()) {}

// Titles and ids become parts of a path under sheetsDir_, so separators, control characters, a
// leading dot and ".." anywhere are refused; "a..b" fails too. The length is counted in bytes, and
// bytes above 0x7F pass, so names in other scripts are accepted.
bool LocalSpreadsheetSource::ValidTitle(std::string_view title) {
  if (title.empty() || title.size() > kMaxTitleBytes || title.front() == '.' || title.find("..") != title.npos)
    return false;
  return std::none_of(title.begin(), title.end(),
                      [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\'; });
}

void LocalSpreadsheetSource::Report(const OAuthParameters& parameters, bool error, const std::string& line) const {
  const std::string text = RedactorFor(parameters).Redact("Spreadsheet source: " + line);
  if (error)
    runtime_.log().Error(text);
  else
    runtime_.log().Log(text);
}

// Each value is encoded so that it cannot run into the next parameter: a scope of "a&b" is sent as
// "a%26b".
std::string LocalSpreadsheetSource::AuthorizationUrl(const OAuthParameters& p) const {
  // The ".invalid" name never resolves: there is no consent page on this machine, only
  // ApproveAuthorization.
  return "https://oauth.invalid/authorize?response_type=code&client_id=" + PercentEncode(p.clientId) +
         "&redirect_uri=" + PercentEncode(p.redirectUri) + "&scope=" + PercentEncode(p.scope) +
         "&access_type=" + PercentEncode(p.accessType);
}

// Takes the place of the consent page. The plain code exists only in the returned result, since
// the store gets its digest, and it has to be exchanged with the same client id and secret.
SpreadsheetResult<std::string> LocalSpreadsheetSource::ApproveAuthorization(const OAuthParameters& p) {
  if (p.clientId.empty() || p.clientSecret.empty())
    return SpreadsheetResult<std::string>::Failure("the client id and secret are needed");
  TokenStore store;
  tokens_.LoadRecord(store);
  const std::string code = FreshSecret("lc", 45);
  const engine::DateTime expires = runtime_.deviceClock().Now().AddSeconds(kCodeSeconds);
  store.grants.push_back(
      {"code", Sha256::Hex(code), ClientDigest(p), expires.Format(engine::DateTime::kStorageFormat)});
  // Saved before the code is handed out, because ExchangeCode looks it up in the store.
  if (!tokens_.SaveRecord(store)) return SpreadsheetResult<std::string>::Failure("the token store cannot be written");
  Report(p, false, "authorisation approved on this machine");
  return SpreadsheetResult<std::string>::Success(code);
}

// An empty `refresh` asks for a new refresh token with its own grant; otherwise the given one is
// returned unchanged and its existing grant stays. The store is loaded afresh here, so callers
// must save their own changes first.
SpreadsheetResult<OAuthTokens> LocalSpreadsheetSource::IssueTokens(const std::string& client, std::string refresh) {
  TokenStore store;
  tokens_.LoadRecord(store);
  const engine::DateTime now = runtime_.deviceClock().Now();
  // Expired grants are of no use to anyone; dropping them keeps the store small.
  std::erase_if(store.grants, [&](const TokenGrant& g) {
    auto when = engine::DateTime::ParseExact(g.expires, engine::DateTime::kStorageFormat);
    // An empty expiry marks a refresh grant, which stays. A date that cannot be parsed counts as
    // expired, and so does one equal to now, in line with the strict "later than now" tests
    // elsewhere.
    return !g.expires.empty() && (!when || *when <= now);
  });
  OAuthTokens tokens;
  tokens.accessToken = FreshSecret("lat1.", 129);
  tokens.expiresInSeconds = kAccessSeconds;
  store.grants.push_back({"access", Sha256::Hex(tokens.accessToken), client,
                          now.AddSeconds(kAccessSeconds).Format(engine::DateTime::kStorageFormat)});
  if (refresh.empty()) {
    refresh = FreshSecret("lr", 45);
    store.grants.push_back({"refresh", Sha256::Hex(refresh), client, ""});
  }
  // Moved only now, as the digest above is taken from the same string.
  tokens.refreshToken = std::move(refresh);
  if (!tokens_.SaveRecord(store)) return SpreadsheetResult<OAuthTokens>::Failure("the token store cannot be written");
  return SpreadsheetResult<OAuthTokens>::Success(std::move(tokens));
}

SpreadsheetResult<OAuthTokens> LocalSpreadsheetSource::ExchangeCode(const OAuthParameters& p) {
  TokenStore store;
  tokens_.LoadRecord(store);
  const std::string digest = Sha256::Hex(p.accessCode);
  const engine::DateTime now = runtime_.deviceClock().Now();
  auto it = std::find_if(store.grants.begin(), store.grants.end(), [&](const TokenGrant& g) {
    // A code must have a readable expiry: an empty or damaged one leaves `when` without a value
    // and the grant does not match.
    auto when = engine::DateTime::ParseExact(g.expires, engine::DateTime::kStorageFormat);
    return g.kind == "code" && g.digest == digest && g.client == ClientDigest(p) && when && *when > now;
  });
  if (p.accessCode.empty() || it == store.grants.end()) {
    Report(p, true, "the authorisation code was refused (unknown, used, expired or for another client)");
    return SpreadsheetResult<OAuthTokens>::Failure("the authorisation code was refused");
  }
  // A code is good for one exchange only.
  store.grants.erase(it);
  // The removal has to be on disk before IssueTokens runs, since that loads the store again and
  // would otherwise write the used code back. It also means that a failure while issuing still
  // spends the code.
  if (!tokens_.SaveRecord(store)) return SpreadsheetResult<OAuthTokens>::Failure("the token store cannot be written");
  SpreadsheetResult<OAuthTokens> result = IssueTokens(ClientDigest(p), {});
  if (result.ok()) Report(p, false, "the authorisation code was exchanged for tokens");
  return result;
}

SpreadsheetResult<OAuthTokens> LocalSpreadsheetSource::RefreshToken(const OAuthParameters& p) {
  TokenStore store;
  tokens_.LoadRecord(store);
  const std::string digest = Sha256::Hex(p.refreshToken);
  // No expiry is tested, because refresh grants are stored without one. The client digest must
  // match, so a token issued to one client is refused for another.
  const bool known =
      !p.refreshToken.empty() && std::any_of(store.grants.begin(), store.grants.end(), [&](const auto& g) {
        return g.kind == "refresh" && g.digest == digest && g.client == ClientDigest(p);
      });
  if (!known) {
    Report(p, true, "the refresh token was refused");
    return SpreadsheetResult<OAuthTokens>::Failure("the refresh token was refused");
  }
  // Passing the token on keeps it in use and saves adding a second refresh grant for it.
  SpreadsheetResult<OAuthTokens> result = IssueTokens(ClientDigest(p), p.refreshToken);
  if (result.ok()) Report(p, false, "the access token was refreshed");
  return result;
}

// Returns an empty string when the request may go on, otherwise the reason for refusal, so callers
// test for a text that is not empty.
std::string LocalSpreadsheetSource::Authorize(const OAuthParameters& p) {
  if (p.clientId.empty() || p.clientSecret.empty()) return "the client id and secret are needed";
  TokenStore store;
  tokens_.LoadRecord(store);
  const std::string digest = Sha256::Hex(p.accessToken);
  const engine::DateTime now = runtime_.deviceClock().Now();
  const bool valid =
      !p.accessToken.empty() && std::any_of(store.grants.begin(), store.grants.end(), [&](const auto& g) {
        auto when = engine::DateTime::ParseExact(g.expires, engine::DateTime::kStorageFormat);
        return g.kind == "access" && g.digest == digest && g.client == ClientDigest(p) && when && *when > now;
      });
  if (valid) return {};
  // The refresh stores a new access grant, but its token is not passed back and `p` stays as it
  // was. A caller that keeps sending the old access token takes this path again on its next
  // request.
  if (!p.refreshToken.empty() && RefreshToken(p).ok()) return {};
  return "not authorised: the access token is unknown or expired and there is no usable refresh token";
}

SpreadsheetResult<std::vector<SpreadsheetEntry>> LocalSpreadsheetSource::ListSpreadsheets(const OAuthParameters& p) {
  using Result = SpreadsheetResult<std::vector<SpreadsheetEntry>>;
  // Comes before any look at the folders, so a caller without authorisation learns nothing about
  // what exists.
  if (std::string denied = Authorize(p); !denied.empty()) {
    Report(p, true, denied);
    return Result::Failure(denied);
  }
  std::vector<SpreadsheetEntry> entries;
  std::error_code ec;
  // A missing folder means there are no spreadsheets yet, so the answer is an empty list and not a
  // failure.
  if (sheetsDir_.empty() || !fs::is_directory(sheetsDir_, ec)) {
    Report(p, false, "no spreadsheet folder at '" + sheetsDir_.string() + "'");
    return Result::Success(entries);
  }
  // If the folder cannot be opened, the error code form gives an end iterator and the loop does
  // not run.
  for (const auto& entry : fs::directory_iterator(sheetsDir_, ec)) {
    const std::string name = entry.path().filename().string();
    // ValidTitle would refuse a leading dot as well, but with a log line; testing it here first
    // skips hidden folders quietly.
    if (!entry.is_directory(ec) || name.starts_with('.')) continue;
    if (!ValidTitle(name)) {
      Report(p, false, "skipped the folder '" + name + "': not a usable spreadsheet title");
      continue;
    }
    entries.push_back({name, name});
  }
  // Directory order is unspecified, so sorting gives a stable list. The comparison is by bytes:
  // "B" comes before "a".
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
  return Result::Success(std::move(entries));
}

SpreadsheetResult<std::vector<WorksheetEntry>> LocalSpreadsheetSource::ListWorksheets(
    const OAuthParameters& p, const SpreadsheetEntry& spreadsheet) {
  using Result = SpreadsheetResult<std::vector<WorksheetEntry>>;
  if (std::string denied = Authorize(p); !denied.empty()) {
    Report(p, true, denied);
    return Result::Failure(denied);
  }
  // The id comes from the caller and need not be one that ListSpreadsheets gave out. It is checked
  // before the join below, where an absolute path would replace sheetsDir_ altogether.
  if (!ValidTitle(spreadsheet.id)) {
    Report(p, true, "refused the spreadsheet id '" + spreadsheet.id + "'");
    return Result::Failure("not a spreadsheet id: '" + spreadsheet.id + "'");
  }
  const fs::path folder = sheetsDir_ / spreadsheet.id;
  std::error_code ec;
  // An empty sheetsDir_ must be tested for itself, as the joined path would then be looked up in
  // the working directory.
  if (sheetsDir_.empty() || !fs::is_directory(folder, ec))
    return Result::Failure("no spreadsheet '" + spreadsheet.id + "'");
  std::vector<WorksheetEntry> entries;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const fs::path& path = entry.path();
    if (!entry.is_regular_file(ec) || path.extension() != ".csv") continue;
    // Drops just the last extension: "prices.v2.csv" gets the id "prices.v2", and GetListFeed adds
    // ".csv" to find the file again.
    const std::string title = path.stem().string();
    if (!ValidTitle(title)) continue;
    entries.push_back({spreadsheet.id, title, title});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.title < b.title; });
  return Result::Success(std::move(entries));
}

// Turns one CSV file into rows of column and value pairs. The first record that is not blank names
// the columns; CsvReader drops blank records, so a row's position in the feed may differ from its
// line in the file.
SpreadsheetResult<ListFeed> LocalSpreadsheetSource::GetListFeed(const OAuthParameters& p,
                                                                const WorksheetEntry& worksheet) {
  using Result = SpreadsheetResult<ListFeed>;
  if (std::string denied = Authorize(p); !denied.empty()) {
    Report(p, true, denied);
    return Result::Failure(denied);
  }
  if (!ValidTitle(worksheet.spreadsheetId) || !ValidTitle(worksheet.id)) {
    Report(p, true, "refused the worksheet '" + worksheet.id + "' of '" + worksheet.spreadsheetId + "'");
    return Result::Failure("not a worksheet id: '" + worksheet.id + "' of '" + worksheet.spreadsheetId + "'");
  }
  // The extension is appended as text, since replacing it would turn "prices.v2" into
  // "prices.csv".
  const fs::path file = sheetsDir_ / worksheet.spreadsheetId / (worksheet.id + ".csv");
  const std::string where = "worksheet '" + worksheet.id + "' of '" + worksheet.spreadsheetId + "'";
  std::error_code ec;
  if (sheetsDir_.empty() || !fs::is_regular_file(file, ec)) return Result::Failure("no " + where);
  // The size is tested before reading, to bound the memory used. The operands run left to right,
  // so `ec` already holds the outcome of file_size when it is tested.
  if (fs::file_size(file, ec) > kMaxWorksheetBytes || ec) {
    Report(p, true, where + " is too large to read");
    return Result::Failure(where + " is too large to read");
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  std::optional<CsvReader::Records> records = CsvReader::Parse(text.str(), &error);
  if (!records) {
    // The full path goes to the log alone; the caller's message names just the worksheet and the
    // parser's error.
    Report(p, true, where + " ('" + file.string() + "') is not valid CSV: " + error);
    return Result::Failure(where + " is not valid CSV: " + error);
  }
  ListFeed feed;
  // A file without any text is a valid, empty feed; this return also guards the front() below.
  if (records->empty()) return Result::Success(std::move(feed));
  feed.columns = std::move(records->front());
  bool cut = false;
  // Starts at 1 because record 0 was moved into the columns. With the header "id,price", the row
  // "a,5,x" gives id=a and price=5 and sets `cut`, while the row "b" gives id=b and an empty
  // price.
  for (std::size_t r = 1; r < records->size(); ++r) {
    std::vector<std::string>& cells = (*records)[r];
    // Cells beyond the header have no column to go under; a short row reads as empty cells.
    cut = cut || cells.size() > feed.columns.size();
    ListRow row;
    for (std::size_t c = 0; c < feed.columns.size(); ++c)
      row.cells.push_back({feed.columns[c], c < cells.size() ? std::move(cells[c]) : std::string()});
    feed.rows.push_back(std::move(row));
  }
  // Reported once for the whole worksheet, however many rows were too long, and the feed still
  // succeeds.
  if (cut) Report(p, false, where + " has cells beyond its header row; they were left out");
  return Result::Success(std::move(feed));
}

}  // namespace platform
