// The settable fake test-lab harness.
#include "tests/support/FakeTestLab.h"

namespace testing_support {

// Reports the scenario state the test has set and logs each call; outside a scenario the number
// reads as 0, whatever the number field holds.
bool FakeTestLab::IsTestScenario() const {
  calls_.Record("IsTestScenario");
  return scenario;
}

int FakeTestLab::Scenario() const {
  calls_.Record("Scenario");
  return scenario ? number : 0;
}

void FakeTestLab::AppendResult(const std::string& text) {
  calls_.Record("AppendResult", {text});
  results_.push_back(text);
}

void FakeTestLab::ReportComplete() { calls_.Record("ReportComplete"); }

}  // namespace testing_support
