// The test-lab harness on one machine: --test-scenario N and a results file in the data directory.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/storage/JsonRecord.h"
#include "platform/local/LineLog.h"
#include "platform/testlab/ITestLab.h"

namespace engine {
class Runtime;
}

namespace platform {

// The "testlab" section of the platform settings file.
struct LocalTestLabSettings {
  bool quitOnComplete = true;  // a completed scenario ends the run, as the harness does on a device
};
ENGINE_RECORD(LocalTestLabSettings, quitOnComplete)

// A run started with a scenario number is a test scenario. Its results go to
// "<dataDir>/testlab_results.txt", which keeps every run's results one after another: a start
// line "=== scenario N started <time>", the lines the scenario appends, and an end line
// "=== scenario N complete <time>" when it reports completion (the times from the runtime's device
// clock). Completion is reported once; with quitOnComplete it also asks the runtime to quit.
// Outside a scenario, results and completion are ignored (and logged), as on a device without the
// harness.
class LocalTestLab final : public ITestLab {
 public:
  static constexpr std::string_view kFileName = "testlab_results.txt";

  LocalTestLab(engine::Runtime& runtime, const std::filesystem::path& dataDir, std::optional<int> scenario,
               LocalTestLabSettings settings = {});

  bool IsTestScenario() const override { return scenario_.has_value(); }
  int Scenario() const override { return scenario_.value_or(0); }
  void AppendResult(const std::string& text) override;
  void ReportComplete() override;

  std::optional<int> scenario() const { return scenario_; }
  bool completed() const { return completed_; }
  const std::filesystem::path& resultsPath() const { return results_.path(); }

 private:
  std::string Now() const;

  engine::Runtime& runtime_;
  LineLog results_;
  std::optional<int> scenario_;
  LocalTestLabSettings settings_;
  bool completed_ = false;
};

}  // namespace platform
