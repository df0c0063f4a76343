// A pin popup.
#include "multiplayer/pin/PinView.h"

#include "multiplayer/pin/PinCodeConnect.h"
#include "presentation/menus/PopUpAnimations.h"
#include "shell/MusicManager.h"
#include "shell/ui/PopupWindows.h"

// Opens and closes one popup by driving its dimmer and its animation together.
void PinView::Show() {
  if (modalWindowCtrl) modalWindowCtrl->ShowModalWindow();
  if (popUpWindowCtrl) PopUpAnimations::ShowPopUpAnim(popUpWindowCtrl->fade, popUpWindowCtrl->popUp);
  // Emptied on each show, so characters left from an earlier visit do not count towards the next
  // pin.
  if (pinCodeConnect) pinCodeConnect->ClearAllFields();
}

void PinView::Hide() {
  if (modalWindowCtrl) modalWindowCtrl->HideModalWindow();
  if (popUpWindowCtrl) PopUpAnimations::HidePopUpAnim(popUpWindowCtrl->fade, popUpWindowCtrl->popUp);
}

void PinView::PlayButtonSound() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
}
