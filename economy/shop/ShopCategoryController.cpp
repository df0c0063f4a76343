// The shop's categories.
#include "economy/shop/ShopCategoryController.h"

#include "shell/ui/NavigationArrowsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/RemoteConfig.h"

namespace {
// Switches the shop's list between categories and drives its two scroll arrows. Each category
// method marks its button, stores the scroll limit in `_xPosValue` and switches the tile groups;
// Update compares that limit with the list's position every frame. Awake has to read the bundle
// config before Start opens the bundles, since that choice depends on `hasBundles_`.
constexpr float kSelectedScale = 1.1f;
constexpr float kArrowEdge = -100;  // anchored x of the list past which the left arrow shows

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void ShopCategoryController::Awake() {
  Instance = this;
  hasBundles_ = !RemoteConfig::MonetisationBundlesConfig().bundles.empty();
}

void ShopCategoryController::OnDestroy() {
  // A newer controller may already have taken `Instance`; clearing it only when it is this one
  // keeps the newer one reachable.
  if (Instance == this) Instance = nullptr;
}

void ShopCategoryController::Start() { ActiveBundles(); }

void ShopCategoryController::Select(engine::GameObject* selected) {
  for (engine::GameObject* button : {bundlesObj.get(), boostersObj.get(), coinsObj.get()}) {
    // Missing buttons are skipped before the comparison, so a null `selected` matches none and
    // every button present is unmarked.
    if (!button) continue;
    const bool on = button == selected;
    button->transform().SetLocalScale(engine::Vec3::One() * (on ? kSelectedScale : 1.f));
    if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(on);
  }
}

void ShopCategoryController::ShowBundleTiles(bool shown) {
  for (const auto& tile : shopBigElements) SetActive(tile, shown);
}

void ShopCategoryController::ActiveBundles() {
  Select(bundlesObj.get());
  // Update takes 0 as the sign that nothing scrolls and hides both arrows.
  _xPosValue = hasBundles_ ? kScrollWidth : 0;
  SetActive(boosters, false);
  SetActive(coins, false);
  SetActive(watchAd, false);
  ShowBundleTiles(hasBundles_);
}

void ShopCategoryController::ActiveBoosters() {
  Select(boostersObj.get());
  _xPosValue = kScrollWidth;
  SetActive(boosters, true);
  SetActive(coins, false);
  SetActive(watchAd, false);
  ShowBundleTiles(false);
}

void ShopCategoryController::ActiveCoins() {
  Select(coinsObj.get());
  _xPosValue = kScrollWidth;
  SetActive(coins, true);
  SetActive(watchAd, true);
  SetActive(boosters, false);
  ShowBundleTiles(false);
}

void ShopCategoryController::Update() {
  auto* holder = shopDealsHolder.get();
  if (!holder) return;
  // The position falls as the list moves left. With a limit of -450, x = -50 shows the right
  // arrow, -200 shows both and -460 only the left one.
  const float x = holder->anchoredPosition().x;
  if (!NavigationArrowsController::IsArrowsShouldBeVisible || _xPosValue == 0) {
    SetActive(arrowLeft, false);
    SetActive(arrowRight, false);
  } else if (x > kArrowEdge) {
    SetActive(arrowLeft, false);
    SetActive(arrowRight, true);
  } else if (x < kArrowEdge && x > _xPosValue) {
    SetActive(arrowLeft, true);
    SetActive(arrowRight, true);
  } else if (x < _xPosValue) {
    SetActive(arrowLeft, true);
    SetActive(arrowRight, false);
  }
}
