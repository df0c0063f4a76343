// The join popup's pin entry: joins as soon as six characters are typed.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine
class PinView;
class PinViewController;

// Follows the entry's whole text: from kPinLength characters on it empties the entry, hides the
// join popup and joins the room of the whole text (a paste of more joins with all of it); below
// that, the echo shows every character followed by a blank.
class PinCodeConnect : public engine::Component {
 public:
  static constexpr std::size_t kPinLength = 6;

  PinViewController* Controller = nullptr;
  PinView* PinView_ = nullptr;
  engine::InputField* InputField = nullptr;
  engine::Text* tempText = nullptr;

  void OnChangePinCode(const std::string& typed);
  void ClearAllFields();

  std::string TypeName() const override { return "PinCodeConnect"; }

 protected:
  void Start() override;
};
