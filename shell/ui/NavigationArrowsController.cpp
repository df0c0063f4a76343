// The held-list flag.
#include "shell/ui/NavigationArrowsController.h"

// Raises or drops the shared flag and records in holding_ whether this controller raised it.
void NavigationArrowsController::Hold(bool holding) {
  holding_ = holding;
  IsArrowsShouldBeVisible = holding;
}

void NavigationArrowsController::Release() {
  // A list that goes away unheld leaves alone a flag that another list has raised.
  if (holding_) IsArrowsShouldBeVisible = false;
  holding_ = false;
}
