// Whether the player is holding the pointer on a scrollable list, for its navigation arrows.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEventHandlers.h"

// Put on a list's object: a press on it (between its rows or tiles) or a drag started anywhere on
// it sets IsArrowsShouldBeVisible, the release or the drag's end clears it. The lists that show
// scroll arrows (the leaderboard, the shop's categories) read the flag each frame. One flag for
// the whole game, false at launch and again when a holding controller goes.
class NavigationArrowsController final : public engine::Component,
                                         public engine::IPointerDownHandler,
                                         public engine::IPointerUpHandler,
                                         public engine::IBeginDragHandler,
                                         public engine::IEndDragHandler {
 public:
  static inline bool IsArrowsShouldBeVisible = false;

  void OnPointerDown(const engine::PointerEventData&) override { Hold(true); }
  void OnPointerUp(const engine::PointerEventData&) override { Hold(false); }
  void OnBeginDrag(const engine::PointerEventData&) override { Hold(true); }
  void OnEndDrag(const engine::PointerEventData&) override { Hold(false); }

  std::string TypeName() const override { return "NavigationArrowsController"; }

 protected:
  void OnDisable() override { Release(); }
  void OnDestroy() override { Release(); }

 private:
  void Hold(bool holding);
  // A list closed under the finger must not leave the arrows of the next list showing.
  void Release();

  bool holding_ = false;
};
