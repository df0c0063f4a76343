// The one-time agreement the player gives before the game goes on.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Common {

// "VersionOfAgreement" = 1 once the player agreed; anything else (absent reads 0) shows the popup.
// There is no way to decline: the popup stays until the player agrees.
class AgreementPopup : public engine::Component {
 public:
  static constexpr const char* kAgreementKey = "VersionOfAgreement";

  engine::GameObject* Parent = nullptr;

  // Runs onClose at once when already agreed, else shows the popup and keeps it.
  void ShowPopup(std::function<void()> onClose);
  // Bound to the popup's button.
  void Agree();

  std::string TypeName() const override { return "AgreementPopup"; }

 private:
  std::function<void()> _onClose;
};

}  // namespace Common
