// The golden weapon button.
#include "battle/weapons/GoldBombButton.h"

#include "battle/BattleController.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombButtonReflec.h"
#include "battle/weapons/GetBombForAd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/ui/Image.h"

// Reads the shared static each time, so the button keeps no copy that could differ from the
// offer's state.
int GoldBombButton::GetBombForAdType() { return GetBombForAd::goldenBombType; }

void GoldBombButton::Start() {
  StartButton([this](BattleStates state) { EnableButtons(state); });
}

void GoldBombButton::SetUpGoldBomb() {
  // Runs before the icon is looked up, so the button is refreshed even if it has no icon image or
  // no entry for the kind.
  UpdateButton();
  if (!_iconImg) return;
  for (const BombIcon& icon : bombIcons)
    if (icon.id == GetBombForAdType()) {
      // The first entry with the granted number wins; later duplicates are not reached.
      _iconImg->sprite = icon.bombSprite;
      return;
    }
}

void GoldBombButton::UpdateText() {
  if (Usable())
    SetToWhite();
  else
    SetToBlack();
}

void GoldBombButton::UpdateButton() {
  UpdateText();
  if (!Usable()) {
    // When no golden bomb is held, the selection, the glow and the sweep of light are all ended
    // together.
    _enabled = false;
    ShowGlow(false);
    if (reflec) reflec->DisableAnimation();
    return;
  }
  if (reflec) reflec->EnableAnimation();
  ApplySelection();
}

void GoldBombButton::Enable() {
  // Must come before SetDriverShotType: disabling another button returns the driver to the plain
  // shot and would undo the golden kind if it ran afterwards.
  ResetToggles();
  ShowGlow(true);
  if (_battleController) SetDriverShotType(*_battleController);
}

// A button of the golden kind is switched off quietly: its listeners keep what they show, so a
// golden radar takes over the ordinary radar's preview without it flickering away.
void GoldBombButton::ResetToggles() {
  for (engine::GameObject* other : OtherToggles) {
    if (!other) continue;
    auto* button = other->GetComponent<IBombButton>();
    if (!button) continue;
    button->Disable();
    // The event is this button's own but carries the other button's number, by which the listeners
    // filter. With kind 2 held, switching off button 4 raises a deselection of 4; with kind 4 held
    // it raises none.
    if (button->BombType() != GetBombForAdType()) RaiseDeselected(button->BombType());
  }
}

void GoldBombButton::SetDriverShotType(BattleController& driver) {
  BombButton::SelectShotType(driver, GetBombForAdType());
}

void GoldBombButton::SetToBlack() {
  // An effect amount of 1 gives the greyed look; SetToWhite's 0 restores the normal one.
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 1);
}

void GoldBombButton::SetToWhite() {
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 0);
}

void GoldBombButton::EnableButtons(BattleStates state) { _buttonEnabled = state == BattleStates::PlayerTurn; }

void GoldBombButton::Update() {
  if (!_enabled) {
    // The level returns to 1 while the button is not selected, so each new pulse starts from
    // there.
    power = 1;
    return;
  }
  BombButton::Pulse(_mainImg, power, sign, static_cast<float>(runtime().time().deltaTime));
}
