// Redaction of secrets.
#include "platform/spreadsheet/SecretRedactor.h"

#include <algorithm>

namespace platform {

void SecretRedactor::Add(std::string_view secret) {
  if (secret.empty() || std::find(secrets_.begin(), secrets_.end(), secret) != secrets_.end()) return;
  secrets_.emplace_back(secret);
  std::sort(secrets_.begin(), secrets_.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::string SecretRedactor::Redact(std::string_view text) const {
  std::string out(text);
  for (const std::string& secret : secrets_) {
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + kMark.size()))
      out.replace(at, secret.size(), kMark);
  }
  return out;
}

}  // namespace platform
