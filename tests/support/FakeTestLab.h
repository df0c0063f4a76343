// A settable test-lab harness for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/testlab/ITestLab.h"
#include "tests/support/FakeCallLog.h"

namespace testing_support {

// Whether this is a scenario run is a field the test sets; results are kept as given (also
// outside a scenario, so a test sees a scenario that writes when it should not). Records
// "IsTestScenario", "Scenario", "AppendResult" (text) and "ReportComplete".
class FakeTestLab final : public platform::ITestLab {
 public:
  explicit FakeTestLab(bool scenario = false) : scenario(scenario) {}

  bool IsTestScenario() const override;
  int Scenario() const override;
  void AppendResult(const std::string& text) override;
  void ReportComplete() override;

  bool scenario;
  int number = 1;  // the scenario's number while `scenario` is set

  const std::vector<std::string>& results() const { return results_; }
  int completions() const { return calls_.Count("ReportComplete"); }
  FakeCallLog& calls() const { return calls_; }

 private:
  std::vector<std::string> results_;
  mutable FakeCallLog calls_;
};

}  // namespace testing_support
