// The developer's OAuth credentials for the balance spreadsheet, from outside the repository.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/spreadsheet/SecretRedactor.h"
#include "platform/spreadsheet/SpreadsheetTypes.h"

namespace engine {
class Logger;
}

namespace platform {

// The client id and secret (and tokens, once the developer has them) of the developer's own
// installed-application registration, plus the title of the spreadsheet to read. They are never
// part of the game's data: Load reads a JSON file named by TUVRIK_SHEETS_CREDENTIALS, else
// "$XDG_CONFIG_HOME/tuvrik/sheets.json", else "~/.config/tuvrik/sheets.json", with the keys
// clientId, clientSecret, accessToken, refreshToken and spreadsheet; the variables
// TUVRIK_SHEETS_CLIENT_ID, TUVRIK_SHEETS_CLIENT_SECRET, TUVRIK_SHEETS_ACCESS_TOKEN,
// TUVRIK_SHEETS_REFRESH_TOKEN and TUVRIK_SHEETS_SPREADSHEET override it. A file inside the folder
// the game ships is refused. No value is ever logged: messages name only files and variables.
struct SpreadsheetCredentials {
  using Environment = std::function<std::optional<std::string>(const char* name)>;

  std::string clientId;
  std::string clientSecret;
  std::string accessToken;
  std::string refreshToken;
  std::string spreadsheet;

  // Nothing (and a log line saying where it looked) when no client id and secret were found.
  static std::optional<SpreadsheetCredentials> Load(engine::Logger& log, const std::filesystem::path& shippedDir,
                                                    const Environment& environment = SystemEnvironment);
  static std::optional<std::string> SystemEnvironment(const char* name);
  // The credentials file Load reads, or nothing when no home or file is named.
  static std::optional<std::filesystem::path> FileLocation(const Environment& environment = SystemEnvironment);
  // Writes the tokens into the credentials file (its other keys kept, the file made readable by
  // its owner only); a file inside the shipped folder is refused. Empty, or why not.
  static std::string StoreTokens(const std::filesystem::path& file, const OAuthTokens& tokens,
                                 const std::filesystem::path& shippedDir);

  // The OAuth parameters of these credentials, with the installed application's out-of-band
  // redirect, offline access and refresh tokens.
  OAuthParameters Parameters() const;
  // Knows every secret held here.
  SecretRedactor Redactor() const;
};

}  // namespace platform
