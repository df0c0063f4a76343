// Building and describing advert requests.
#include "platform/ads/AdRequest.h"

namespace platform {

// Builds a request through calls that return the request itself, so they can be chained, and finds
// extras by a linear scan of the list.
AdRequest& AdRequest::AddExtra(const std::string& key, const std::string& value) {
  for (auto& [k, v] : extras_) {
    if (k == key) {
      v = value;
      return *this;
    }
  }
  extras_.emplace_back(key, value);
  return *this;
}

AdRequest& AdRequest::TagForChildDirectedTreatment(bool childDirected) {
  childDirected_ = childDirected;
  return *this;
}

std::optional<std::string> AdRequest::Extra(const std::string& key) const {
  for (const auto& [k, v] : extras_)
    if (k == key) return v;
  return std::nullopt;
}

std::string AdRequest::Describe() const {
  std::string out;
  for (const auto& [k, v] : extras_) out += (out.empty() ? "" : ", ") + k + "=" + v;
  // Tests whether the tag was set, not its value: an explicit false prints "not child-directed",
  // while an unset tag adds nothing.
  if (childDirected_)
    out += std::string(out.empty() ? "" : ", ") + (*childDirected_ ? "child-directed" : "not child-directed");
  return out.empty() ? "no extras" : out;
}

}  // namespace platform
