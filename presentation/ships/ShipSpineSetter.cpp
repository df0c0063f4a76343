// The start-up of a ship's graphics.
#include "presentation/ships/ShipSpineSetter.h"

#include "presentation/ships/SpineAnimationController.h"
#include "presentation/ships/SpineSkinController.h"

// Dresses the body and then sets the character, once from Start unless a builder has already
// called Apply; a direct call to Apply is not held back by applied_.
void ShipSpineSetter::Start() {
  if (!applied_) Apply();
}

void ShipSpineSetter::Apply() {
  applied_ = true;
  if (SpineSkin) {
    SpineSkin->IsHorizontal = false;
    if (!SpineSkin->isBuild()) SpineSkin->ForceUpdate(ShipType, false, false);
  }
  // Comes after the dressing, because SetTypeOfEyes changes the skin and then puts the attachment
  // back on.
  if (SpineAnimation) SpineAnimation->SetTypeOfEyes(ShipType);
}
