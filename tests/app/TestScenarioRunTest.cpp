// The automated scenarios of a test-lab run, as the harness starts the game: from the start-up
// through the menu and the battle to the scenario's reported end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TestScenarioRun, EachScenarioRunsFromStartUpToItsReportedEndAndWritesItsResults) {
  for (const std::string scenario : {"1", "2", "3"}) {
    SCOPED_TRACE("scenario " + scenario);
    testing_support::ScratchDataDir dir;
    // A device that agreed before: the start-up goes straight on to the menu.
    dir.Write("preferences.json", R"({"VersionOfAgreement": 1})");
    // Bounded: 3000 frames are 100 s of game time, far more than the scenario needs.
    const testing_support::GameExit run = testing_support::RunGameProcess(
        TUVRIK_BINARY, "--headless --frames 3000 --test-scenario " + scenario + " --data-dir " + dir.path().string());
    EXPECT_EQ(run.status, 0) << run.output;
    const std::string results = ReadAll(dir / "testlab_results.txt");
    const std::size_t started = results.find("=== scenario " + scenario + " started ");
    const std::size_t complete = results.find("=== scenario " + scenario + " complete ");
    ASSERT_NE(started, std::string::npos) << results;
    ASSERT_NE(complete, std::string::npos) << "the scenario did not report its end\n" << results << run.output;
    EXPECT_LT(started, complete);
    // The settings panel's scenario says what it walks through; the battle road writes nothing.
    EXPECT_EQ(results.find("open settings panel") != std::string::npos, scenario == "3") << results;
    // The game logged the end too, and quit on it (the frame bound was not what stopped it).
    const std::string log = ReadAll(dir / "tuvrik.log");
    EXPECT_NE(log.find("Test scenario " + scenario + " complete"), std::string::npos) << log;
  }
}

}  // namespace
