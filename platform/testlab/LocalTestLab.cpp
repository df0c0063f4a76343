// The local test-lab harness and its results file.
#include "platform/testlab/LocalTestLab.h"

#include "engine/core/Runtime.h"

namespace platform {

// Writes a scenario's results to a log between a start and an end line, then ends the run if the
// settings ask for it. The constructor settles once whether this is a scenario run, and the public
// methods rely on scenario_ being set or empty from then on. Results are taken until
// ReportComplete sets completed_.
LocalTestLab::LocalTestLab(engine::Runtime& runtime, const std::filesystem::path& dataDir, std::optional<int> scenario,
                           LocalTestLabSettings settings)
    : runtime_(runtime),
      results_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName, LineLog::Format::Text, runtime.log()),
      scenario_(scenario),
      settings_(settings) {
  // -1 is reported and cleared, while 0 is a valid number. Scenario() then returns 0 as it does
  // outside a run, so IsTestScenario is what tells the two apart.
  if (scenario_ && *scenario_ < 0) {
    runtime_.log().Error("Test scenario " + std::to_string(*scenario_) + " is not a scenario number; running normally");
    scenario_.reset();
  }
  if (!scenario_) return;
  runtime_.log().Log("Running test scenario " + std::to_string(*scenario_));
  results_.Append("=== scenario " + std::to_string(*scenario_) + " started " + Now());
}

std::string LocalTestLab::Now() const { return runtime_.deviceClock().Now().Format(engine::DateTime::kStorageFormat); }

void LocalTestLab::AppendResult(const std::string& text) {
  if (!scenario_) {
    runtime_.log().Warning("Test result ignored: not running a test scenario");
    return;
  }
  if (completed_) {
    runtime_.log().Warning("Test result ignored: the scenario already completed");
    return;
  }
  results_.Append(text);
}

void LocalTestLab::ReportComplete() {
  if (!scenario_) {
    runtime_.log().Warning("Test completion ignored: not running a test scenario");
    return;
  }
  // A repeated call stops here, so the end line is written and the quit requested once.
  if (completed_) return;
  completed_ = true;
  results_.Append("=== scenario " + std::to_string(*scenario_) + " complete " + Now());
  runtime_.log().Log("Test scenario " + std::to_string(*scenario_) + " complete");
  if (settings_.quitOnComplete) runtime_.Quit();
}

}  // namespace platform
