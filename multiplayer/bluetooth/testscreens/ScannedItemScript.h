// One row of the Bluetooth scanner panel.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The three texts of a heard device: its advertised name, its address and its signal strength.
class ScannedItemScript : public engine::Component {
 public:
  engine::Text* TextNameValue = nullptr;
  engine::Text* TextAddressValue = nullptr;
  engine::Text* TextRSSIValue = nullptr;

  std::string TypeName() const override { return "ScannedItemScript"; }
};
