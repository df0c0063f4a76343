// A one-line text entry: a tap gives it the keyboard, typed characters land in its text.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEventHandlers.h"

namespace engine {

class Text;

// Takes the keyboard when tapped (or when a caller activates it) and keeps it until the pointer
// goes down elsewhere or it is disabled. While focused, each frame's typed text is filtered by the
// content type and appended up to the character limit (0: no limit), the back-space key removes
// the last character, and `onValueChanged` is raised with the whole text after every change; a
// paste of several characters is one change. SetText raises it too; SetTextWithoutNotify does not.
// `textComponent` shows the text, `placeholder` shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };

  Event<const std::string&> onValueChanged;
  Handle<Text> textComponent;
  Handle<Text> placeholder;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;

  const std::string& text() const { return text_; }
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField() { focused_ = false; }

  void OnPointerClick(const PointerEventData& data) override;

  std::string TypeName() const override { return "InputField"; }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  bool Accepts(char c) const;
  void Show();
  std::string text_;
  bool focused_ = false;
  bool clickedThisFrame_ = false;
};

}  // namespace engine
