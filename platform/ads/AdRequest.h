// The request an advert is loaded with: network extras and the child-directed flag.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The game adds "npa" = "1" for non-personalised adverts, "max_ad_content_rating" and "rdp", and
// tags every request for child-directed treatment. Extras keep the order they were added in;
// adding a key again replaces its value.
class AdRequest {
 public:
  AdRequest& AddExtra(const std::string& key, const std::string& value);
  AdRequest& TagForChildDirectedTreatment(bool childDirected);

  // The extra's value, or nothing when it was not added.
  std::optional<std::string> Extra(const std::string& key) const;
  const std::vector<std::pair<std::string, std::string>>& extras() const { return extras_; }
  std::optional<bool> childDirectedTreatment() const { return childDirected_; }

  // "npa=1, max_ad_content_rating=G, child-directed", for log lines.
  std::string Describe() const;

  bool operator==(const AdRequest&) const = default;

 private:
  std::vector<std::pair<std::string, std::string>> extras_;
  std::optional<bool> childDirected_;
};

}  // namespace platform
