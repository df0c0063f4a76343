// One item row of the desktop exchange popup.
#include "profile/SteamItems/SteamItemElement.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"
#include "profile/SteamItems/SteamItemsController.h"
#include "shell/MusicManager.h"

// Ties one row to its controller: setup writes the texts and stores a handle to the controller, a
// tap goes out through that handle, and the controller switches the button back through
// SetButtonInteractable. Setup can be repeated whenever the amount changes.
void SteamItemElement::SetUpItemElement(SteamItemsController* controller, int itemAmount, int exchangeRate) {
  if (userItemAmount_text) userItemAmount_text->text = "x" + std::to_string(itemAmount);
  if (exchangeRate_text) exchangeRate_text->text = "x " + std::to_string(exchangeRate);
  steamItemsController_ = engine::Handle<SteamItemsController>(controller);
  if (exchangeButton) exchangeButton->SetActive(itemAmount > 0);
}

void SteamItemElement::ExchangeItem() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  SteamItemsController* controller = steamItemsController_.get();
  // A row not yet set up, or whose controller is gone, plays the sound and does nothing more.
  if (!controller || !exchangeButton) return;
  controller->ExchangeItem(itemType, exchangeButton->GetComponent<engine::RectTransform>());
}

void SteamItemElement::SetButtonInteractable(bool val) {
  if (!exchangeButton) return;
  if (auto* button = exchangeButton->GetComponent<engine::Button>()) button->SetInteractable(val);
  auto* group = exchangeButton->GetComponent<engine::CanvasGroup>();
  if (!group) return;
  // Ends a fade still running on this group, so that a quick off and on does not leave two tweens
  // driving the same alpha.
  runtime().Module<engine::TweenManager>().Kill(group);
  UiTweens::Alpha(runtime(), *group, val ? 1.f : kDisabledAlpha, kFadeTime);
}
