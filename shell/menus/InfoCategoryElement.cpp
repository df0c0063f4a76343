// The information tab's category buttons.
#include "shell/menus/InfoCategoryElement.h"

#include "shell/menus/InfoCategoryController.h"

void InfoCategoryElement::ButtonPressed() {
  InfoCategoryController* controller = InfoCategoryController::Instance;
  // Without a controller the press does nothing; any value other than Data opens the information
  // panel.
  if (!controller) return;
  if (category == InfoCategory::Data)
    controller->ActiveDataPanel();
  else
    controller->ActiveInfoPanel();
}
