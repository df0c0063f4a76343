// The local store's confirmation panel on screen: the product, its price, buy and cancel.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "platform/store/IPurchaseConfirmView.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
class Text;
}  // namespace engine

namespace platform {

// What the window game shows when the player buys something from the local store: a popup over a
// dimmed game, on a canvas of its own above every game canvas, on an object that lives across
// scene loads, naming the product and its price with a buy and a cancel button. Make it with
// Create.
class UiPurchaseConfirmView final : public engine::Component, public IPurchaseConfirmView {
 public:
  static constexpr int kSortingOrder = 1001;

  static UiPurchaseConfirmView* Create(engine::Runtime& runtime);

  void Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) override;
  void Hide() override;

  bool IsShowing() const { return onAnswer_ != nullptr; }
  engine::Button* buyButton() const { return buy_; }
  engine::Button* cancelButton() const { return cancel_; }
  const std::string& productText() const;
  const std::string& priceText() const;

  std::string TypeName() const override { return "UiPurchaseConfirmView"; }

 protected:
  void Awake() override;

 private:
  void End(bool confirmed);

  engine::GameObject* panel_ = nullptr;
  engine::Text* product_ = nullptr;
  engine::Text* price_ = nullptr;
  engine::Button* buy_ = nullptr;
  engine::Button* cancel_ = nullptr;
  std::function<void(bool)> onAnswer_;
};

}  // namespace platform
