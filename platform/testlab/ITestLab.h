// The device test-lab harness: whether this run is a test scenario, its results and its end.
#pragma once

#include <string>

namespace platform {

// Made once by each automated scenario component. Outside a harness run IsTestScenario is false
// and the scenario components do nothing.
class ITestLab {
 public:
  virtual ~ITestLab() = default;

  virtual bool IsTestScenario() const = 0;
  // The number the harness started this run with (a game runs the scenario of that number); 0
  // outside a scenario run.
  virtual int Scenario() const = 0;
  // Adds text to the scenario's results; it may hold several lines.
  virtual void AppendResult(const std::string& text) = 0;
  // The scenario's test is over: the harness collects the results and ends the run.
  virtual void ReportComplete() = 0;
};

}  // namespace platform
