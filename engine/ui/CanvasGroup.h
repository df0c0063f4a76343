// Alpha and input switches for a whole UI subtree.
#pragma once

#include <cstdint>
#include <vector>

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

  // InteractableFor for a control that asks every frame: the groups on the object and its parents
  // are found again only when the hierarchy, activation or components changed anywhere
  // (Transform::hierarchyChanges); their settings and enabled flags are read at each call.
  class Chain {
   public:
    bool InteractableFor(const GameObject& go);

   private:
    struct Entry {
      const CanvasGroup* group;
      bool lastOnItsObject;  // where a group that ignores its parents ends the walk
    };
    const GameObject* of_ = nullptr;
    std::uint64_t foundAt_ = 0;
    std::vector<Entry> entries_;
  };

  std::string TypeName() const override { return "CanvasGroup"; }
};

}  // namespace engine
