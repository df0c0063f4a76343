// The platform's share dialog for a plain text.
#pragma once

#include <string>

namespace platform {

class IShareDialog {
 public:
  virtual ~IShareDialog() = default;
  // Offers the text to the player's other apps (on a phone, the system's chooser).
  virtual void ShareText(const std::string& text) = 0;
};

}  // namespace platform
