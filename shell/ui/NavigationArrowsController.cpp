// The held-list flag.
#include "shell/ui/NavigationArrowsController.h"

void NavigationArrowsController::OnPointerDown(const engine::PointerEventData&) {
  holding_ = true;
  IsArrowsShouldBeVisible = true;
}

void NavigationArrowsController::OnPointerUp(const engine::PointerEventData&) {
  holding_ = false;
  IsArrowsShouldBeVisible = false;
}

void NavigationArrowsController::OnDestroy() {
  // A list closed under the finger must not leave the arrows of the next list showing.
  if (holding_) IsArrowsShouldBeVisible = false;
}
