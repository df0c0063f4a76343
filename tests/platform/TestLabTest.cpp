// The local test-lab harness (--test-scenario N and its results file) and the settable fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/testlab/LocalTestLab.h"
#include "tests/support/FakeTestLab.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalTestLab;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;

// Checks the harness that writes a results file for a test scenario, and the fake that keeps the
// same information in memory. With a scenario number, construction writes a start line,
// AppendResult adds lines, and ReportComplete writes the end line and asks the runtime to quit
// unless that option is off. Without a number the same calls leave no file and no quit request.
// Results are appended over several runs, so a new harness first has to deal with what the last
// one left.
TEST(LocalTestLab, OutsideAScenarioNothingIsWrittenAndCompletionIsIgnored) {
  TestWorld world;
  ScratchDataDir dir;
  LocalTestLab lab(world.runtime(), dir.path(), std::nullopt);
  EXPECT_FALSE(lab.IsTestScenario());
  EXPECT_EQ(lab.Scenario(), 0);
  lab.AppendResult("open settings panel");
  lab.ReportComplete();
  EXPECT_FALSE(dir.Exists("testlab_results.txt"));
  EXPECT_FALSE(world.runtime().quitRequested());
}

TEST(LocalTestLab, AScenarioWritesItsStartItsResultsAndItsEndAndThenQuits) {
  TestWorld world(1, engine::DateTime(2026, 6, 1, 9, 0, 0));
  ScratchDataDir dir;
  LocalTestLab lab(world.runtime(), dir.path(), 2);
  ASSERT_TRUE(lab.IsTestScenario());
  EXPECT_EQ(lab.Scenario(), 2);
  lab.AppendResult("open settings panel");
  // The fraction is dropped from the end stamp: 15.1 seconds after 09:00:00 is written as
  // 09:00:15.
  world.AdvanceSeconds(15.1);
  // This text brings its own line break and the earlier one did not. The file expected below has
  // exactly one break after each.
  lab.AppendResult("Number frames after 14 seconds: 450\n");
  lab.ReportComplete();
  // Completing twice and adding a result afterwards must leave no trace: the expected text has one
  // end line and nothing after it.
  lab.ReportComplete();
  lab.AppendResult("too late");

  EXPECT_EQ(dir.Read("testlab_results.txt"),
            "=== scenario 2 started 2026-06-01 09:00:00\n"
            "open settings panel\n"
            "Number frames after 14 seconds: 450\n"
            "=== scenario 2 complete 2026-06-01 09:00:15\n");
  EXPECT_TRUE(lab.completed());
  EXPECT_TRUE(world.runtime().quitRequested());
}

TEST(LocalTestLab, ResultsOfEarlierRunsStayAndATornFileIsSetAside) {
  TestWorld world;
  ScratchDataDir dir;
  {
    LocalTestLab first(world.runtime(), dir.path(), 1, {.quitOnComplete = false});
    first.AppendResult("first run");
  }
  LocalTestLab second(world.runtime(), dir.path(), 1, {.quitOnComplete = false});
  second.ReportComplete();
  EXPECT_FALSE(world.runtime().quitRequested());
  const std::string both = dir.Read("testlab_results.txt");
  // Two lines from the first run, its start and its result, and two from the second, its start and
  // its end.
  EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 4) << both;

  // The missing line break at the end is what shows that the last write was cut off.
  dir.Write("testlab_results.txt", "=== scenario 1 started\nhalf a li");
  LocalTestLab third(world.runtime(), dir.path(), 1);
  // Already moved when construction is over, so the new start line opens a fresh file and does not
  // continue the torn line.
  EXPECT_TRUE(dir.Exists("testlab_results.txt.damaged"));
  EXPECT_TRUE(world.log().Contains("cut short"));
  EXPECT_EQ(dir.Read("testlab_results.txt").rfind("=== scenario 1 started", 0), 0u);
}

TEST(LocalTestLab, ANegativeScenarioNumberRunsNormally) {
  TestWorld world;
  // A scenario number was given but is negative, so it is reported in the log and the run goes on
  // as if there were none.
  LocalTestLab lab(world.runtime(), {}, -3);
  EXPECT_FALSE(lab.IsTestScenario());
  EXPECT_TRUE(world.log().Contains("not a scenario number"));
}

TEST(FakeTestLab, RecordsWhatTheScenarioAskedAndWrote) {
  testing_support::FakeTestLab lab(true);
  EXPECT_TRUE(lab.IsTestScenario());
  lab.AppendResult("open settings panel");
  lab.ReportComplete();
  EXPECT_EQ(lab.results(), (std::vector<std::string>{"open settings panel"}));
  EXPECT_EQ(lab.completions(), 1);
  // Asking whether a scenario is running is recorded as well, in the order of the calls.
  EXPECT_EQ(lab.calls().Operations(), (std::vector<std::string>{"IsTestScenario", "AppendResult", "ReportComplete"}));
}

}  // namespace
