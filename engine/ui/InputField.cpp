// The one-line text entry.
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(const std::string& value) {
  if (value == text_) return;
  text_ = value;
  Show();
  onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
  text_ = value;
  Show();
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused_ = true;
}

void InputField::OnPointerClick(const PointerEventData&) {
  ActivateInputField();
  clickedThisFrame_ = true;
}

void InputField::OnDisable() {
  focused_ = false;
  Selectable::OnDisable();
}

bool InputField::Accepts(char c) const {
  if (static_cast<unsigned char>(c) < 0x20) return false;
  if (contentType == ContentType::IntegerNumber) return c >= '0' && c <= '9';
  return true;
}

void InputField::Update() {
  Input& input = runtime().Module<Input>();
  // A press anywhere else takes the keyboard away, as on any desktop form.
  if (focused_ && input.pointerPressed() && !clickedThisFrame_ && !input.pointerOverUi()) focused_ = false;
  clickedThisFrame_ = false;
  if (!focused_ || !IsInteractable()) return;
  std::string next = text_;
  if (input.GetKeyDown(Key::Backspace) && !next.empty()) {
    // Whole UTF-8 characters go: continuation bytes with their lead byte.
    while (!next.empty() && (static_cast<unsigned char>(next.back()) & 0xC0) == 0x80) next.pop_back();
    if (!next.empty()) next.pop_back();
  }
  for (char c : input.typedText()) {
    if (characterLimit > 0 && static_cast<int>(next.size()) >= characterLimit) break;
    if (Accepts(c)) next += c;
  }
  if (next != text_) SetText(next);
}

void InputField::Show() {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Text* hint = placeholder.get()) hint->gameObject().SetActive(text_.empty());
}

}  // namespace engine
