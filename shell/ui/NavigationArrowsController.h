// Whether the player is holding the pointer on a scrollable list, for its navigation arrows.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEventHandlers.h"

// Put on a list's object: a press on it sets IsArrowsShouldBeVisible, the release clears it. The
// lists that show scroll arrows (the leaderboard, the shop's categories) read the flag each frame.
// One flag for the whole game, false at launch and again when a holding controller goes.
class NavigationArrowsController : public engine::Component,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler {
 public:
  static inline bool IsArrowsShouldBeVisible = false;

  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;

  std::string TypeName() const override { return "NavigationArrowsController"; }

 protected:
  void OnDestroy() override;

 private:
  bool holding_ = false;
};
