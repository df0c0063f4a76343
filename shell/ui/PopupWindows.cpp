// Popup controllers.
#include "shell/ui/PopupWindows.h"

#include "presentation/menus/PopUpAnimations.h"

// Hands each window's own backdrop and panel to the shared PopUpAnimations helpers; the
// controllers themselves keep no record of whether a window is showing.
void ModalWindowCtrl::ShowModalWindow() { PopUpAnimations::ShowModalPopUpAnim(fade, popUp); }
void ModalWindowCtrl::HideModalWindow() { PopUpAnimations::HideModalPopUpAnim(fade, popUp); }

void PopUpWindowCtrl::Start() { PopUpAnimations::HeadIconAnimation(light, icon); }
void PopUpWindowCtrl::ShowPopUpWindow() { PopUpAnimations::ShowPopUpAnim(fade, popUp); }
void PopUpWindowCtrl::HidePopUpWindow() { PopUpAnimations::HidePopUpAnim(fade, popUp); }
