// The agreement popup.
#include "shell/flow/AgreementPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Common {

void AgreementPopup::ShowPopup(std::function<void()> onClose) {
  if (runtime().preferences().GetInt(kAgreementKey, 0) == 1) {
    if (onClose) onClose();
    return;
  }
  _onClose = std::move(onClose);
  if (Parent) Parent->SetActive(true);
}

void AgreementPopup::Agree() {
  runtime().preferences().SetInt(kAgreementKey, 1);
  // The action may start the next scene's load; the popup goes first in this frame either way.
  auto action = std::move(_onClose);
  _onClose = nullptr;
  if (action) action();
  if (Parent) Parent->SetActive(false);
}

}  // namespace Common
