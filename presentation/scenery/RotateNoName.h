// A badge that breathes: it swells and shrinks a little, for ever.
#pragma once

#include "engine/core/Component.h"

// While enabled its scale goes from 0.95 to 1.1 and back, a second each way. Old() is a swing
// of ±10 degrees that nothing starts; it is kept for a badge that wants it.
class RotateNoName : public engine::Component {
 public:
  void Old();

  std::string TypeName() const override { return "RotateNoName"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
