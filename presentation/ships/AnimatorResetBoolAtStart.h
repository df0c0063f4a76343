// Sets a bool parameter of the object's animator when the animator enters one of its states.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"

// A state behaviour of the animator graph: attached to the state named `stateName`, it writes
// `value` into `boolVariableName` as the animator enters that state, so a state can announce
// itself (the idle state marks the ship idle however it was reached). It listens to the animator
// on its own object from the moment it wakes; the settings are given when it is made.
class AnimatorResetBoolAtStart : public engine::Component {
 public:
  AnimatorResetBoolAtStart() = default;
  AnimatorResetBoolAtStart(std::string state, std::string parameter, bool value)
      : stateName(std::move(state)), boolVariableName(std::move(parameter)), value(value) {}

  std::string stateName;
  std::string boolVariableName;
  bool value = false;

  std::string TypeName() const override { return "AnimatorResetBoolAtStart"; }

 protected:
  void Awake() override;
};
