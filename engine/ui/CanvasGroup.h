// Alpha and input switches for a whole UI subtree.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Applies to its object and everything below it: `alpha` multiplies the alpha of every graphic
// (groups multiply down the tree), `blocksRaycasts` off lets the pointer pass through the whole
// subtree (to what lies beneath, or to the world), `interactable` off makes the selectables below
// (buttons, toggles, sliders, drop-downs) ignore the pointer while it is still caught. A group
// with `ignoreParentGroups` starts afresh. A disabled group has no effect.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the enabled groups on an object and its parents.
  static float AlphaFor(const GameObject& go);
  static bool InteractableFor(const GameObject& go);
  static bool BlocksRaycastsFor(const GameObject& go);

  std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace engine
