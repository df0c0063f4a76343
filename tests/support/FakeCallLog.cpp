// The fakes' record of calls.
#include "tests/support/FakeCallLog.h"

namespace testing_support {

// Appends to and reads one vector of calls. Every method holds the same mutex for its whole body,
// so a reader sees complete entries only. The readers return copies, which stay unchanged while
// other threads go on recording or Clear empties the log.
void FakeCallLog::Record(std::string operation, std::vector<std::string> arguments) {
  std::lock_guard lock(mutex_);
  calls_.push_back(FakeCall{std::move(operation), std::move(arguments)});
}

std::vector<FakeCall> FakeCallLog::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<FakeCall> FakeCallLog::Calls(const std::string& operation) const {
  std::lock_guard lock(mutex_);
  std::vector<FakeCall> out;
  for (const FakeCall& c : calls_)
    if (c.operation == operation) out.push_back(c);
  return out;
}

int FakeCallLog::Count(const std::string& operation) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // The comparison adds 1 or 0: after A, B, A the count for A is 2.
  for (const FakeCall& c : calls_) n += c.operation == operation;
  return n;
}

std::vector<std::string> FakeCallLog::Operations() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const FakeCall& c : calls_) out.push_back(c.operation);
  return out;
}

void FakeCallLog::Clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace testing_support
