// The settable fake test-lab harness.
#include "tests/support/FakeTestLab.h"

namespace testing_support {

bool FakeTestLab::IsTestScenario() const {
  calls_.Record("IsTestScenario");
  return scenario;
}

void FakeTestLab::AppendResult(const std::string& text) {
  calls_.Record("AppendResult", {text});
  results_.push_back(text);
}

void FakeTestLab::ReportComplete() { calls_.Record("ReportComplete"); }

}  // namespace testing_support
