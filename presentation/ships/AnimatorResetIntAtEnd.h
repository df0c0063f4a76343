// Sets an int parameter of the object's animator when the animator leaves one of its states.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

// A state behaviour of the animator graph: attached to the state named `stateName`, it writes
// `value` into `intVariableName` as the animator leaves that state, so an index chosen for one
// reaction (the miss variant) does not linger into the next. It listens to the animator on its
// own object from the moment it wakes; the settings are given when it is made.
class AnimatorResetIntAtEnd : public engine::Component {
 public:
  AnimatorResetIntAtEnd() = default;
  AnimatorResetIntAtEnd(std::string state, std::string parameter, int value)
      : stateName(std::move(state)), intVariableName(std::move(parameter)), value(value) {}

  std::string stateName;
  std::string intVariableName;
  int value = 0;

  std::string TypeName() const override { return "AnimatorResetIntAtEnd"; }

 protected:
  void Awake() override;
};
