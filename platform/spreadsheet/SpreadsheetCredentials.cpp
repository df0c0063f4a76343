// Loading the developer's spreadsheet credentials.
#include "platform/spreadsheet/SpreadsheetCredentials.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;

std::optional<fs::path> CredentialsFile(const SpreadsheetCredentials::Environment& env) {
  if (auto explicitPath = env("TUVRIK_SHEETS_CREDENTIALS"); explicitPath && !explicitPath->empty())
    return fs::path(*explicitPath);
  if (auto config = env("XDG_CONFIG_HOME"); config && !config->empty())
    return fs::path(*config) / "tuvrik" / "sheets.json";
  if (auto home = env("HOME"); home && !home->empty()) return fs::path(*home) / ".config" / "tuvrik" / "sheets.json";
  return std::nullopt;
}

bool Inside(const fs::path& file, const fs::path& dir) {
  if (dir.empty()) return false;
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(file, ec);
  const fs::path b = fs::weakly_canonical(dir, ec);
  auto [end, _] = std::mismatch(b.begin(), b.end(), a.begin(), a.end());
  return end == b.end();
}

// Reads the file's fields into out; false (and a log line that quotes nothing of the file) when
// it is not a credentials file.
bool ReadFile(const fs::path& file, SpreadsheetCredentials& out, engine::Logger& log) {
  std::error_code ec;
  if (fs::file_size(file, ec) > kMaxFileBytes || ec) {
    log.Error("Spreadsheet credentials: '" + file.string() + "' cannot be read or is too large");
    return false;
  }
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0 && (info.st_mode & 077) != 0)
    log.Warning("Spreadsheet credentials: '" + file.string() + "' can be read by other users; chmod 600 it");
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The parser's own message would quote the text around the fault, and that may be a secret.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    log.Error("Spreadsheet credentials: '" + file.string() + "' is not a JSON object");
    return false;
  }
  SpreadsheetCredentials read;
  const std::pair<const char*, std::string*> fields[] = {{"clientId", &read.clientId},
                                                         {"clientSecret", &read.clientSecret},
                                                         {"accessToken", &read.accessToken},
                                                         {"refreshToken", &read.refreshToken},
                                                         {"spreadsheet", &read.spreadsheet}};
  for (const auto& [key, target] : fields) {
    auto it = json.find(key);
    if (it == json.end()) continue;
    if (!it->is_string()) {
      log.Error("Spreadsheet credentials: '" + file.string() + "': \"" + key + "\" must be a string");
      return false;
    }
    *target = it->get<std::string>();
  }
  out = std::move(read);
  return true;
}

}  // namespace

std::optional<std::string> SpreadsheetCredentials::SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<SpreadsheetCredentials> SpreadsheetCredentials::Load(engine::Logger& log, const fs::path& shippedDir,
                                                                   const Environment& environment) {
  SpreadsheetCredentials credentials;
  const std::optional<fs::path> file = CredentialsFile(environment);
  std::error_code ec;
  if (file && fs::exists(*file, ec)) {
    if (Inside(*file, shippedDir)) {
      log.Error("Spreadsheet credentials: refused '" + file->string() +
                "', it lies inside the game's shipped data; keep credentials outside the repository");
    } else if (ReadFile(*file, credentials, log)) {
      log.Log("Spreadsheet credentials read from '" + file->string() + "'");
    }
  } else if (environment("TUVRIK_SHEETS_CREDENTIALS")) {
    log.Error("Spreadsheet credentials: TUVRIK_SHEETS_CREDENTIALS names a file that does not exist");
  }
  const std::pair<const char*, std::string*> overrides[] = {{"TUVRIK_SHEETS_CLIENT_ID", &credentials.clientId},
                                                            {"TUVRIK_SHEETS_CLIENT_SECRET", &credentials.clientSecret},
                                                            {"TUVRIK_SHEETS_ACCESS_TOKEN", &credentials.accessToken},
                                                            {"TUVRIK_SHEETS_REFRESH_TOKEN", &credentials.refreshToken},
                                                            {"TUVRIK_SHEETS_SPREADSHEET", &credentials.spreadsheet}};
  for (const auto& [name, target] : overrides)
    if (auto value = environment(name); value && !value->empty()) *target = *value;
  if (credentials.clientId.empty() || credentials.clientSecret.empty()) {
    log.Warning(
        "Spreadsheet credentials: no client id and secret; put them in the file named by "
        "TUVRIK_SHEETS_CREDENTIALS or ~/.config/tuvrik/sheets.json, or set TUVRIK_SHEETS_CLIENT_ID and "
        "TUVRIK_SHEETS_CLIENT_SECRET");
    return std::nullopt;
  }
  return credentials;
}

std::optional<fs::path> SpreadsheetCredentials::FileLocation(const Environment& environment) {
  return CredentialsFile(environment);
}

std::string SpreadsheetCredentials::StoreTokens(const fs::path& file, const OAuthTokens& tokens,
                                                const fs::path& shippedDir) {
  if (Inside(file, shippedDir)) return "'" + file.string() + "' lies inside the game's shipped data";
  nlohmann::json json = nlohmann::json::object();
  std::error_code ec;
  if (fs::exists(file, ec)) {
    if (fs::file_size(file, ec) > kMaxFileBytes || ec) return "'" + file.string() + "' cannot be read or is too large";
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return "'" + file.string() + "' is not a JSON object";
  }
  json["accessToken"] = tokens.accessToken;
  json["refreshToken"] = tokens.refreshToken;
  fs::create_directories(file.parent_path(), ec);
  fs::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write '" + temporary.string() + "'";
    // Owner-only before the secrets go in.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
    out << json.dump(2) << "\n";
    if (!out.flush()) return "cannot write '" + temporary.string() + "'";
  }
  fs::rename(temporary, file, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return "cannot replace '" + file.string() + "'";
  }
  return {};
}

OAuthParameters SpreadsheetCredentials::Parameters() const {
  OAuthParameters p;
  p.clientId = clientId;
  p.clientSecret = clientSecret;
  p.redirectUri = "urn:ietf:wg:oauth:2.0:oob";
  p.scope = "drive spreadsheets";
  p.accessToken = accessToken;
  p.refreshToken = refreshToken;
  return p;
}

SecretRedactor SpreadsheetCredentials::Redactor() const {
  SecretRedactor redactor;
  for (const std::string* secret : {&clientId, &clientSecret, &accessToken, &refreshToken}) redactor.Add(*secret);
  return redactor;
}

}  // namespace platform
