// One weapon kind in the pre-battle weapon selection.
#include "battle/weapons/SelectBombButton.h"

#include <string>

#include "battle/BattleController.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/SelectBombPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/services/Injector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"

// Shows the stock of one weapon kind and turns taps into additions to, or removals from, the side
// panel's hand. The stock is read through GetAmount whenever it is needed and is not kept here.
// Start paints the button from it and then follows the player's state, which opens or closes the
// gate that OnPress checks. The number of choices lives in the popup as bombsSelected, so OnPress
// must change it together with isSelected.
void SelectBombButton::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void SelectBombButton::Start() {
  isSelected = false;
  ShowSelected(false);
  UpdateButton();
  // With stock in hand UpdateButton only whitens the icon, so the number has to be written here.
  UpdateText();
  if (_battleController && _battleController->m_battleSystem)
    Listen(_battleController->m_battleSystem->OnPlayerStateChange, [this](BattleStates s) { EnableButtons(s); });
}

int SelectBombButton::GetAmount() const { return BombButton::StockOf(_userStatsHandler, bombType); }

// It can blacken the icon but not whiten it: after a stock goes from 0 to 1, only UpdateButton
// brings the colour back.
void SelectBombButton::UpdateText() {
  const int stock = GetAmount();
  if (stock <= 0) SetToBlack();
  if (_text) _text->text = std::to_string(stock);
}

void SelectBombButton::UpdateButton() {
  if (GetAmount() > 0) {
    SetToWhite();
    OnBombDeselected.Raise(bombType);
    Disable();
  } else {
    UpdateText();
    _enabled = false;
  }
}

void SelectBombButton::OnPress() {
  if (!_buttonEnabled || GetAmount() <= 0 || !selectBombPanel) return;
  BombController* hand = selectBombPanel->GetBombController();
  engine::RectTransform* weapon = bombButton ? bombButton->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (isSelected) {
    isSelected = false;
    ShowSelected(false);
    --selectBombPanel->bombsSelected;
    if (hand) hand->RemoveBombFromHand(weapon);
  } else {
    // With two chosen this passes and the count becomes 3. The next choice returns here, before
    // any state, hand or sound is touched.
    if (selectBombPanel->bombsSelected >= kMostChoices) return;
    isSelected = true;
    ShowSelected(true);
    ++selectBombPanel->bombsSelected;
    if (hand) hand->GetBombInHand(weapon);
  }
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary);
}

void SelectBombButton::MarkAsSelected() {
  if (bombButton) bombButton->isSelected = true;
  ShowSelected(true);
}

void SelectBombButton::ShowSelected(bool selected) {
  if (selectedPanel) selectedPanel->sprite = selected ? selectedPanel_sprite : notSelectedPanel_sprite;
  if (_iconImg) _iconImg->sprite = selected ? selectedIcon_sprite : notSelectedIcon_sprite;
}

// _buttonEnabled starts true, so taps count until the first state event arrives; from then on
// every state but PlayerTurn blocks them.
void SelectBombButton::EnableButtons(BattleStates state) { _buttonEnabled = state == BattleStates::PlayerTurn; }

void SelectBombButton::SetToBlack() {
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 1);
}

void SelectBombButton::SetToWhite() {
  if (_iconImg) _iconImg->material.SetFloat(engine::MaterialPropertyBlock::kEffectAmount, 0);
}

void SelectBombButton::Disable() {
  _enabled = false;
  if (_battleController) _battleController->SetNonBombState();
}

// The others are switched off first, because a Disable such as the one above puts the battle into
// its non-bomb state, which would wipe a shot type chosen earlier.
void SelectBombButton::Enable() {
  for (engine::GameObject* other : OtherToggles) {
    if (!other) continue;
    auto* button = other->GetComponent<IBombButton>();
    if (!button) continue;
    button->Disable();
    OnBombDeselected.Raise(button->BombType());
  }
  if (_battleController) BombButton::SelectShotType(*_battleController, bombType);
}
