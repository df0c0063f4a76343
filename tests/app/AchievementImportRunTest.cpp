// The developer's achievement texts converter: `tuvrik-import --achievements FILE`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestSourceDir.h"

namespace {

// Runs the importer as a child process and judges it by its exit status and its printed text. One
// test converts a fixture and looks for pieces of both outputs. The other walks a table of bad
// calls, where status 1 stands for a file that cannot be used and 2 for a wrong command line.
testing_support::GameExit RunImport(const std::string& args) {
  return testing_support::RunGameProcess(TUVRIK_IMPORT_BINARY, args);
}

TEST(AchievementImportRunTest, PrintsTheTextsAndTheTokenFile) {
  const auto file = testing_support::TestSourceDir() / "profile/fixtures/achievement-texts.json";
  const auto r = RunImport("--achievements '" + file.string() + "'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("\"SteamLanguageID\":\"NEW_ACHIEVEMENT_37_17\""), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"Filo amirali\""), std::string::npos);
  // The match ends at the opening quote of the value, so the translated name itself is not pinned.
  EXPECT_NE(r.output.find("{\"lang\":{\"russian\":{\"Tokens\":{\"NEW_ACHIEVEMENT_11_1_NAME\":\"\""), std::string::npos);
}

TEST(AchievementImportRunTest, AMissingOrDamagedFileFailsAndAMisuseIsAUsageError) {
  testing_support::ScratchDataDir dir;
  const auto damaged = dir.path() / "damaged.json";
  // The unnamed stream closes at the end of this statement, so the cut-off JSON is on disk before
  // the importer starts.
  std::ofstream(damaged) << "{\"achiv\": [";
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  // Nothing creates none.json, so the second case fails at reading, the first at parsing.
  for (const Case& c : {Case{"--achievements '" + damaged.string() + "'", 1, "do not parse"},
                        Case{"--achievements '" + (dir.path() / "none.json").string() + "'", 1, "Cannot read"},
                        Case{"--achievements", 2, "needs a file"},
                        Case{"--achievements a.json --sheets b", 2, "goes alone"}}) {
    SCOPED_TRACE(c.args);
    const auto r = RunImport(c.args);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  }
}

}  // namespace
