// The pin entry.
#include "multiplayer/pin/PinCodeConnect.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "multiplayer/NetworkSelectionUI.h"
#include "multiplayer/pin/PinView.h"
#include "multiplayer/pin/PinViewController.h"

// Passes each change of the entry to OnChangePinCode, which echoes a short text or, once it is
// long enough, closes the popup and joins.
void PinCodeConnect::Start() {
  if (InputField) Listen(InputField->onValueChanged, [this](const std::string& text) { OnChangePinCode(text); });
}

void PinCodeConnect::OnChangePinCode(const std::string& typed) {
  // A copy: the entry's own text, which the text may refer to, is emptied below.
  const std::string id = typed;
  if (id.size() >= kPinLength) {
    ClearAllFields();
    if (PinView_) PinView_->Hide();
    if (Controller && Controller->NetworkSelectionUi) Controller->NetworkSelectionUi->PinJoin(id);
    return;
  }
  std::string echo;
  for (char c : id) {
    echo += c;
    echo += ' ';
  }
  // Typing "12" shows "1 2 " here.
  if (tempText) tempText->text = echo;
}

void PinCodeConnect::ClearAllFields() {
  if (tempText) tempText->text.clear();
  // Without the notification, as a normal change would call OnChangePinCode again from inside
  // itself.
  if (InputField) InputField->SetTextWithoutNotify({});
}
