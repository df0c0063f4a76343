// One item row of the desktop exchange popup.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class SteamItemsController;

// Shows how many of one store item the player holds ("x3") and how many coins one of them is
// worth ("x 1250"), with the exchange button, which stands only while the player holds at least
// one. A tap on the button hands the item type to the popup; the popup greys every button while
// an exchange is under way (at half alpha, faded over kFadeTime) and lights them again when the
// inventory answers.
class SteamItemElement : public engine::Component {
 public:
  enum class SteamItemType { CoinsPack1 = 0, CoinsPack2 = 1, CoinsPack3 = 2 };

  static constexpr float kFadeTime = 0.35f;      // seconds
  static constexpr float kDisabledAlpha = 0.5f;  // of the exchange button while it waits

  engine::Text* userItemAmount_text = nullptr;
  engine::Text* exchangeRate_text = nullptr;
  engine::GameObject* exchangeButton = nullptr;  // carries a Button and a CanvasGroup
  SteamItemType itemType = SteamItemType::CoinsPack1;

  void SetUpItemElement(SteamItemsController* controller, int itemAmount, int exchangeRate);
  // The exchange button's click.
  void ExchangeItem();
  void SetButtonInteractable(bool val);

  SteamItemsController* steamItemsController() const { return steamItemsController_.get(); }

  std::string TypeName() const override { return "SteamItemElement"; }

 private:
  engine::Handle<SteamItemsController> steamItemsController_;
};
