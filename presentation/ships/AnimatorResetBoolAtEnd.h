// Sets a bool parameter of the object's animator when the animator leaves one of its states.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

// A state behaviour of the animator graph: attached to the state named `stateName`, it writes
// `value` into `boolVariableName` as the animator leaves that state, so a reaction that ends
// clears its own flag and the graph cannot fall back into it. It listens to the animator on its
// own object from the moment it wakes; the settings are given when it is made.
class AnimatorResetBoolAtEnd : public engine::Component {
 public:
  AnimatorResetBoolAtEnd() = default;
  AnimatorResetBoolAtEnd(std::string state, std::string parameter, bool value)
      : stateName(std::move(state)), boolVariableName(std::move(parameter)), value(value) {}

  std::string stateName;
  std::string boolVariableName;
  bool value = false;

  std::string TypeName() const override { return "AnimatorResetBoolAtEnd"; }

 protected:
  void Awake() override;
};
