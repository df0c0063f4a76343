// The on-screen purchase confirmation.
#include "platform/store/UiPurchaseConfirmView.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/PlaceholderWidgets.h"

namespace platform {

namespace w = placeholder_widgets;

namespace {
// Builds a purchase popup in code and turns its two buttons into one yes-or-no answer. Awake makes
// the widgets and leaves the panel inactive, Show stores the caller's callback and fills in the
// texts, and a click on either button goes through End, which closes the panel and passes the
// answer on. The stored callback doubles as the open flag that IsShowing reads.
const engine::Color kInk(0.03f, 0.13f, 0.2f, 1);

// Two decimals, then the code: 4.5 in USD becomes "4.50 USD".
std::string PriceText(const StorePrice& price) {
  char amount[32];
  std::snprintf(amount, sizeof amount, "%.2f", price.amount);
  return std::string(amount) + " " + price.currency;
}
}  // namespace

UiPurchaseConfirmView* UiPurchaseConfirmView::Create(engine::Runtime& runtime) {
  engine::GameObject* root = runtime.CreateGameObject("PurchaseConfirm");
  runtime.DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
  return root->AddComponent<UiPurchaseConfirmView>();
}

void UiPurchaseConfirmView::Awake() {
  panel_ = &w::AddImage(gameObject(), "Dimmer", Placement::Stretched(), "popup_dim")->gameObject();
  engine::GameObject& card = w::AddImage(*panel_, "Card", Placement::Centered({640, 420}), "popup_panel")->gameObject();
  w::AddImage(card, "Header", Placement::Centered({640, 84}, {0, 168}), "popup_header");
  w::AddLabel(card, "Title", Placement::Centered({600, 84}, {0, 168}), "Confirm your purchase", 34,
              engine::Color::White(), true);
  product_ = w::AddLabel(card, "Product", Placement::Centered({600, 60}, {0, 60}), "", 32, kInk, true);
  price_ = w::AddLabel(card, "Price", Placement::Centered({600, 50}, {0, 0}), "", 30, kInk);
  buy_ = w::AddButton(card, "Buy", Placement::Centered({240, 76}, {-140, -130}), "button", "Buy");
  cancel_ = w::AddButton(card, "Cancel", Placement::Centered({240, 76}, {140, -130}), "button_secondary", "Cancel");
  buy_->onClick.Add([this] { End(true); });
  cancel_->onClick.Add([this] { End(false); });
  panel_->SetActive(false);
}

void UiPurchaseConfirmView::Show(const StoreProduct& product, std::function<void(bool confirmed)> onAnswer) {
  // A question still open is answered with no before the new one replaces it, so the earlier
  // caller still gets its answer.
  if (onAnswer_) End(false);
  onAnswer_ = std::move(onAnswer);
  product_->text = product.title;
  price_->text = PriceText(product.price);
  panel_->SetActive(true);
}

void UiPurchaseConfirmView::Hide() {
  // Unlike End, this drops the callback without calling it: the asker hears nothing.
  onAnswer_ = nullptr;
  panel_->SetActive(false);
}

const std::string& UiPurchaseConfirmView::productText() const { return product_->text; }
const std::string& UiPurchaseConfirmView::priceText() const { return price_->text; }

void UiPurchaseConfirmView::End(bool confirmed) {
  // The callback leaves the member before it runs, so it may call Show itself without its new
  // question being wiped. The explicit null is needed because a moved-from std::function has an
  // unspecified value.
  auto onAnswer = std::move(onAnswer_);
  onAnswer_ = nullptr;
  panel_->SetActive(false);
  if (onAnswer) onAnswer(confirmed);
}

}  // namespace platform
