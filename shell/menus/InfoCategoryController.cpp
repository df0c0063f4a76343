// Switching the information tab's categories.
#include "shell/menus/InfoCategoryController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// Shows one of two panels, hides the other, and marks the matching button by its scale and its
// image. Both Active methods set the flag, panels and buttons outright instead of toggling them,
// so repeating a call is harmless and any earlier mix is put right. A panel or button that is not
// set is skipped.
void InfoCategoryController::SetSelectedCategoryEffect(engine::GameObject* button) {
  if (!button) return;
  button->transform().SetLocalScale({kSelectedScale, kSelectedScale, kSelectedScale});
  if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(true);
}

void InfoCategoryController::SetNonSelectedCategoryEffect(engine::GameObject* button) {
  if (!button) return;
  button->transform().SetLocalScale({1, 1, 1});
  // Only the image component is switched off; the button object stays active.
  if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(false);
}

void InfoCategoryController::ActiveInfoPanel() {
  isDataPanelActive = false;
  if (info) info->SetActive(true);
  if (data) data->SetActive(false);
  SetSelectedCategoryEffect(infoBtn);
  SetNonSelectedCategoryEffect(dataBtn);
}

void InfoCategoryController::ActiveDataPanel() {
  isDataPanelActive = true;
  if (data) data->SetActive(true);
  if (info) info->SetActive(false);
  SetSelectedCategoryEffect(dataBtn);
  SetNonSelectedCategoryEffect(infoBtn);
}
