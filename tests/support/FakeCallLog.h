// The record of every call a fake service received, with its arguments as text.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

struct FakeCall {
  std::string operation;
  std::vector<std::string> arguments;
};

// Shared by the fakes: each call appends one entry, in the order the calls were made. Safe from any
// thread. Tests read it with Count or Calls, or the fakes' own typed records.
class FakeCallLog {
 public:
  void Record(std::string operation, std::vector<std::string> arguments = {});

  std::vector<FakeCall> Calls() const;
  std::vector<FakeCall> Calls(const std::string& operation) const;
  int Count(const std::string& operation) const;
  // The operations in order, for a quick look at a sequence.
  std::vector<std::string> Operations() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<FakeCall> calls_;
};

}  // namespace testing_support
