// The desktop exchange popup.
#include "profile/SteamItems/SteamItemsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "shell/MusicManager.h"
#include "shell/RemoteConfig.h"
#include "shell/analytics/AnalyticsHandler.h"

using Type = SteamItemElement::SteamItemType;

// Drives the rows from setup to answer. Awake gives each row a zero amount and its rate, opening
// the popup animates the rows, and an exchange disables their buttons. UpdateSteamItemElements
// then enables them again and sets the rows up with real amounts. Null rows are skipped
// throughout.
void SteamItemsController::Awake() {
  for (SteamItemElement* element : itemElements)
    if (element) element->SetUpItemElement(this, 0, ExchangeRate(element->itemType));
}

void SteamItemsController::Start() { PopUpAnimations::HeadIconAnimation(light, bag); }

int SteamItemsController::ExchangeRate(Type type) {
  // The config is read on each call, so a row shows the rate that held when it was last set up.
  const MonetisationConfig& config = RemoteConfig::MonetisationConfig();
  switch (type) {
    case Type::CoinsPack1:
      return config.GoldSet1;
    case Type::CoinsPack2:
      return config.GoldSet2;
    case Type::CoinsPack3:
      return config.GoldSet3;
  }
  // Reached only by a value outside the three named types, which is then worth 0 coins.
  return 0;
}

void SteamItemsController::ShowSteamItemPopUp() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  PopUpAnimations::ShowPopUpAnim(steamItemFade, steamItemPopUp);
  SteamExchangeAnalytics(runtime(), "SteamOpenExchange");
  auto& tweens = runtime().Module<engine::TweenManager>();
  for (std::size_t i = 0; i < itemElements.size(); ++i) {
    SteamItemElement* element = itemElements[i];
    if (!element) continue;
    // Row 0 starts at 0.25 s, row 1 at 0.40 s and row 2 at 0.55 s, so the third row is done at
    // 0.90 s. A null row still uses up its index and leaves a gap in the rhythm.
    const float delay = kFirstRowDelay + kRowStagger * static_cast<float>(i);
    engine::Transform& t = element->transform();
    // Reopening may catch the previous opening's tween still running or waiting; it is ended
    // before the scale is reset, or it would go on changing the same transform.
    tweens.Kill(&t);
    t.SetLocalScale({kRowScaleFrom, kRowScaleFrom, kRowScaleFrom});
    engine::Tween::Scale(runtime(), t, 1.f, kRowFadeTime).SetDelay(delay);
    if (auto* group = element->gameObject().GetComponent<engine::CanvasGroup>()) {
      tweens.Kill(group);
      // The starting alpha is set now and not by the delayed tween, so the row is invisible during
      // its delay. The starting scale above is set early in the same way.
      group->alpha = 0;
      UiTweens::Alpha(runtime(), *group, 1.f, kRowFadeTime).SetDelay(delay);
    }
  }
}

void SteamItemsController::HideSteamItemPopUp() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  PopUpAnimations::HidePopUpAnim(steamItemFade, steamItemPopUp);
}

void SteamItemsController::ExchangeItem(Type, engine::RectTransform*) {
  // The desktop store would consume one item of the type here and answer with the new inventory;
  // until then the buttons wait.
  for (SteamItemElement* element : itemElements)
    if (element) element->SetButtonInteractable(false);
}

void SteamItemsController::UpdateSteamItemElements(const SteamProcessItems::SteamItems& steamItems) {
  for (SteamItemElement* element : itemElements) {
    if (!element) continue;
    element->SetButtonInteractable(true);
    // Stays 0 for a type the switch does not know, and SetUpItemElement then hides that row's
    // exchange button.
    int amount = 0;
    switch (element->itemType) {
      case Type::CoinsPack1:
        amount = steamItems.handfulOfCoins;
        break;
      case Type::CoinsPack2:
        amount = steamItems.purseOfCoins;
        break;
      case Type::CoinsPack3:
        amount = steamItems.jarOfCoins;
        break;
    }
    element->SetUpItemElement(this, amount, ExchangeRate(element->itemType));
  }
}

// The id travels as the event's "type" value, while "action" is fixed to "click"; opening the
// popup sends "SteamOpenExchange".
void SteamItemsController::SteamExchangeAnalytics(engine::Runtime& runtime, const std::string& id) {
  AnalyticsHandler::SendAnalyticsEvents(runtime, "SteamExchange", {{"type", id}, {"action", std::string("click")}});
}
