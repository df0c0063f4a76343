// Clips the elements below an object to its rectangle.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Everything below the object draws only inside the object's rectangle, and the pointer hits
// those elements only there (a scrolled-away row cannot be tapped). The object's own graphic is
// drawn when `showMaskGraphic` is set; it still takes the pointer either way.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;

  std::string TypeName() const override { return "Mask"; }
};

}  // namespace engine
