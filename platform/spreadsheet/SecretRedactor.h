// Takes secrets out of text before it reaches a log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Knows a set of secrets (client ids and secrets, codes, tokens) and replaces every occurrence of
// any of them in a text by "[redacted]", longest first so a secret that contains another goes
// whole. Every log line of the spreadsheet tooling passes through one.
class SecretRedactor {
 public:
  static constexpr std::string_view kMark = "[redacted]";

  void Add(std::string_view secret);
  std::string Redact(std::string_view text) const;

 private:
  std::vector<std::string> secrets_;
};

}  // namespace platform
