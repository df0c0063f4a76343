// Whether the player holds a finger on the shop's list, for its scroll hint arrows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiEventHandlers.h"

// On the object of the list's scroll view: IsArrowsShouldBeVisible is true while the player holds
// a finger on the list (from a press between the tiles, or a drag started anywhere on it, until
// the release), and false again when the list goes.
class NavigationArrowsController final : public engine::Component,
                                         public engine::IPointerDownHandler,
                                         public engine::IPointerUpHandler,
                                         public engine::IBeginDragHandler,
                                         public engine::IEndDragHandler {
 public:
  static inline bool IsArrowsShouldBeVisible = false;

  void OnPointerDown(const engine::PointerEventData&) override { IsArrowsShouldBeVisible = true; }
  void OnPointerUp(const engine::PointerEventData&) override { IsArrowsShouldBeVisible = false; }
  void OnBeginDrag(const engine::PointerEventData&) override { IsArrowsShouldBeVisible = true; }
  void OnEndDrag(const engine::PointerEventData&) override { IsArrowsShouldBeVisible = false; }

  std::string TypeName() const override { return "NavigationArrowsController"; }

 protected:
  void OnDisable() override { IsArrowsShouldBeVisible = false; }
};
