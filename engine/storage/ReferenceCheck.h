// Collects the dangling references found while the configuration tables load.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Checks that every id one table takes from another exists, and keeps one message per dangling
// reference naming the file and the entry, so a whole load reports every fault at once.
class ReferenceCheck {
 public:
  // Records an error unless id is one of known.
  void Require(std::string_view file, std::string_view entry, std::string_view what, std::string_view id,
               const std::set<std::string>& known);

  // "<file>: entry '<entry>' refers to unknown <what> '<id>'", in the order found.
  const std::vector<std::string>& errors() const { return errors_; }
  bool ok() const { return errors_.empty(); }

 private:
  std::vector<std::string> errors_;
};

}  // namespace engine
