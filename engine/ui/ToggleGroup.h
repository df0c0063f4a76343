// Makes a set of toggles behave as one choice.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// At most one of its toggles is on. With `allowSwitchOff` off, the one that is on stays on when
// clicked (a choice must stay made).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool notify = true);
  // The toggles that are on (one at most, unless they were set without the group's say).
  std::vector<Toggle*> ActiveToggles() const;

  std::string TypeName() const override { return "ToggleGroup"; }

 private:
  friend class Toggle;
  void Add(Toggle* t);
  void Remove(Toggle* t);
  void TurnedOn(Toggle* t);
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine
