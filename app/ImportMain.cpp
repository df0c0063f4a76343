// The developer imports: the score, gold and win-streak tables from the balance spreadsheet, and
// the achievement texts turned into the desktop store's token file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/time/Clocks.h"
#include "platform/spreadsheet/LocalSpreadsheetSource.h"
#include "platform/spreadsheet/SpreadsheetCredentials.h"
#include "profile/Tools/ParceChangeVDF.h"
#include "shell/balance/BalanceImport.h"
#include "shell/balance/GoogleSpreadSheetsGrabber.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tuvrik-import --sheets DIR [--data DIR] [--authorize]\n"
    "       tuvrik-import --achievements FILE\n"
    "  --sheets DIR   the spreadsheet: a folder named by its title holding Score.csv, Gold.csv and InRow.csv\n"
    "  --data DIR     the game's data folder to write (default: the one beside the sources)\n"
    "  --authorize    authorise this machine's spreadsheet access and store the tokens with the credentials\n"
    "  --achievements FILE  read the achievement texts (JSON) and print them and the store's token file\n";

// An empty path means that the option was not given. The data folder starts with the shipped one,
// so --data only replaces it.
struct Options {
  fs::path sheets;
  fs::path achievements;
  fs::path data = engine::DataTables::ShippedAssetDir();
  bool authorize = false;
};

// Fills out from the arguments, then checks that the options fit together. It returns false with a
// message in error, which the caller must pass in empty because the last line judges success by
// it.
bool Parse(const std::vector<std::string>& args, Options& out, std::string& error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as a path and steps the loop past it; an empty argument counts as
    // none. The message speaks of a folder, which is why --achievements, taking a file, has its
    // own copy of the test.
    auto value = [&](fs::path& target) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a folder";
        return false;
      }
      target = args[++i];
      return true;
    };
    if (a == "--sheets") {
      if (!value(out.sheets)) return false;
    } else if (a == "--data") {
      if (!value(out.data)) return false;
    } else if (a == "--achievements") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a file";
        return false;
      }
      out.achievements = args[++i];
    } else if (a == "--authorize") {
      out.authorize = true;
    } else {
      error = "unknown option: " + a;
      return false;
    }
  }
  // The two jobs exclude each other, and one of them has to be named. --authorize does not count
  // as a job of its own, so it needs --sheets beside it.
  if (!out.achievements.empty() && (!out.sheets.empty() || out.authorize))
    error = "--achievements goes alone";
  else if (out.sheets.empty() && out.achievements.empty())
    error = "--sheets or --achievements is needed";
  return error.empty();
}

// The installed-application flow: the address where the developer agrees, then the code he is
// shown traded for tokens, which go with his credentials (outside the repository).
int Authorize(platform::LocalSpreadsheetSource& source, const platform::SpreadsheetCredentials& credentials,
              const fs::path& shippedDir, engine::Logger& log) {
  // One set of parameters serves the whole exchange: the address and the code are made from it,
  // then the code is added to it for the trade.
  platform::OAuthParameters parameters = credentials.Parameters();
  // The address names the client; the log shows it without the client's id.
  log.Log("Authorisation address: " + credentials.Redactor().Redact(source.AuthorizationUrl(parameters)));
  log.Log(
      "Please visit the URL above to authorize your OAuth request token.  Once that is complete, type in your "
      "access code to continue...");
  // This machine stands in for the provider's consent page: it hands out the code itself.
  auto code = source.ApproveAuthorization(parameters);
  // The value may be read only after ok(); the error text explains a refusal.
  if (!code.ok()) {
    log.Error("Authorisation failed: " + code.error);
    return 1;
  }
  parameters.accessCode = *code.value;
  auto tokens = source.ExchangeCode(parameters);
  if (!tokens.ok()) {
    log.Error("Authorisation failed: " + tokens.error);
    return 1;
  }
  const auto file = platform::SpreadsheetCredentials::FileLocation();
  if (!file) {
    log.Error("No place for the tokens: set TUVRIK_SHEETS_CREDENTIALS or HOME");
    return 1;
  }
  // An empty answer means success; otherwise it holds the reason, and the run ends with a failure.
  if (std::string why = platform::SpreadsheetCredentials::StoreTokens(*file, *tokens.value, shippedDir); !why.empty()) {
    log.Error("The tokens were not stored: " + why);
    return 1;
  }
  log.Log("The authorisation code was exchanged; the tokens were stored in '" + file->string() + "'");
  return 0;
}

// The converter runs as it would in an editor scene: one object carrying the text, started by the
// first frame.
int ConvertAchievements(engine::Runtime& runtime, const fs::path& file) {
  // Binary mode hands the text over without line-end conversion on any platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    runtime.log().Error("Cannot read '" + file.string() + "'");
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto* converter = runtime.CreateGameObject("ParceChangeVDF")->AddComponent<ParceChangeVDF>();
  // The text has to be in place before the step below, because that first frame starts the
  // converter.
  converter->Text = text.str();
  runtime.Step();
  // The component's own flag becomes the exit code: 0 when it converted the text, 1 when not.
  return converter->converted() ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for success, 1 for a job that failed, 2 for a wrong command line.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is recognised only as the single argument; beside others, Parse reports it as an unknown
  // option.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  Options options;
  std::string error;
  if (!Parse(args, options, error)) {
    std::cerr << "tuvrik-import: " << error << "\n" << kUsage;
    return 2;
  }

  engine::RuntimeOptions ro;
  ro.timeSource = std::make_unique<engine::SystemTimeSource>();
  engine::Runtime runtime(std::move(ro));
  engine::Logger& log = runtime.log();
  log.AddSink(engine::Logger::ConsoleSink(engine::LogLevel::Info));
  // Branches off before the credentials are loaded, so converting the texts works without them.
  if (!options.achievements.empty()) return ConvertAchievements(runtime, options.achievements);

  const fs::path shipped = engine::DataTables::ShippedAssetDir();
  auto credentials = platform::SpreadsheetCredentials::Load(log, shipped);
  if (!credentials) return 1;
  // The token store keeps only digests; it lives beside the credentials, never in the game's data.
  const fs::path sheets = fs::absolute(options.sheets).lexically_normal();
  // A path that ends in a slash has no file name, and its parent is the folder itself. Run from
  // /work/Balance, "--sheets ." becomes /work/Balance/ and then /work/Balance, which gives the
  // title Balance and the parent /work.
  const fs::path folder = sheets.has_filename() ? sheets : sheets.parent_path();
  // The source is given the parent folder, since the spreadsheet is found in it by its title.
  platform::LocalSpreadsheetSource source(runtime, BalanceImport::SourceOptions(folder.parent_path()));
  // An authorising run ends here and imports nothing; the import takes a second run without the
  // option.
  if (options.authorize) return Authorize(source, *credentials, shipped, log);

  GoogleSpreadSheetsGrabber grabber(source, *credentials, log);
  const std::string title = folder.filename().string();
  // Run answers with the reason for a failure, or an empty text when the tables were imported.
  if (std::string why = BalanceImport::Run(grabber, title, options.data, log); !why.empty()) {
    log.Error("Import failed, no table was changed: " + why);
    return 1;
  }
  log.Log("Imported the score, gold and win-streak tables from '" + title + "' into '" + options.data.string() + "'");
  return 0;
}
