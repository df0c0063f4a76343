// A modal window that shows and hides its object at once, until the shared animated one is in.
#pragma once

#include "engine/core/Component.h"

// The operations of the game's modal windows, without their animation: the window's own object is
// shown or hidden on the spot. Screens hold one through the same two calls the animated window
// offers, so switching over changes only the type.
class ModalWindowStandIn final : public engine::Component {
 public:
  void ShowModalWindow();
  void HideModalWindow();
  bool shown() const;

  std::string TypeName() const override { return "ModalWindowStandIn"; }
};
