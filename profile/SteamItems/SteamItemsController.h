// The desktop popup that exchanges store inventory items for coins.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "profile/SteamItems/SteamItemElement.h"
#include "profile/SteamItems/SteamProcessItems.h"

namespace engine {
class GameObject;
class RectTransform;
class Runtime;
class Transform;
}  // namespace engine

// Lists the three coin items of the desktop store, each with how many the player holds and its
// rate in coins (the coin packs' amounts of the monetisation config). Until the inventory answers
// every item shows "x0" without its exchange button. Opening fades and scales the rows in one
// after the other (kFirstRowDelay, then kRowStagger apart) and reports "SteamExchange" to the
// analytics. An exchange greys every button until the inventory answers through
// UpdateSteamItemElements; this version has no desktop store, so nothing is consumed, no coin is
// granted and the buttons stay grey.
class SteamItemsController : public engine::Component {
 public:
  static constexpr float kRowFadeTime = 0.35f;   // seconds, alpha and scale alike
  static constexpr float kRowScaleFrom = 0.75f;
  static constexpr float kFirstRowDelay = 0.25f;  // seconds after the popup opens
  static constexpr float kRowStagger = 0.15f;     // seconds between rows

  engine::Transform* light = nullptr;
  engine::Transform* bag = nullptr;
  engine::GameObject* steamItemFade = nullptr;
  engine::GameObject* steamItemPopUp = nullptr;
  std::vector<SteamItemElement*> itemElements;  // each row carries a CanvasGroup
  SteamProcessItems* steamProcessItems = nullptr;

  void ShowSteamItemPopUp();
  void HideSteamItemPopUp();
  void ExchangeItem(SteamItemElement::SteamItemType type, engine::RectTransform* button);
  void UpdateSteamItemElements(const SteamProcessItems::SteamItems& steamItems);

  static void SteamExchangeAnalytics(engine::Runtime& runtime, const std::string& id);
  // The coins one item of the type is worth.
  static int ExchangeRate(SteamItemElement::SteamItemType type);

  std::string TypeName() const override { return "SteamItemsController"; }

 protected:
  void Awake() override;
  void Start() override;
};
