// The shop's three categories and the scroll hint arrows of its list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// Shows the tiles of one category at a time (bundles, boosters, coins with the video tile) and
// marks its button: the selected one at scale 1.1 with its image on, the others at 1 with theirs
// off. `_xPosValue` is the leftmost scroll position of the category shown, 0 when it does not
// scroll (the bundle category without bundles). Each frame the arrows hint at what lies beyond
// the list's edges while the player holds the list. `Instance` is the controller last made.
class ShopCategoryController final : public engine::Component {
 public:
  static constexpr int kScrollWidth = -450;

  static inline ShopCategoryController* Instance = nullptr;

  engine::Handle<engine::GameObject> boosters, coins, watchAd;
  std::vector<engine::Handle<engine::GameObject>> shopBigElements;
  engine::Handle<engine::GameObject> bundlesObj, boostersObj, coinsObj;
  engine::Handle<engine::GameObject> arrowLeft, arrowRight;
  engine::Handle<engine::RectTransform> shopDealsHolder;

  void ActiveBundles();
  void ActiveBoosters();
  void ActiveCoins();

  int xPosValue() const { return _xPosValue; }

  std::string TypeName() const override { return "ShopCategoryController"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Select(engine::GameObject* selected);
  void ShowBundleTiles(bool shown);

  int _xPosValue = 0;
  bool hasBundles_ = false;
};
