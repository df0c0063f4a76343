// The birthday gift's second stage: the gift's contents count up, the claim button grants them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}
class PurchaseAnimationBundleItem;

// Shows the gift (a bundle record) over the dimmer: the icon drops in, a light turns behind it,
// every item view of the gift's items rises to its place (in pairs, 0.15 s apart) and the coins
// view last, then each counts its amount up as "+N" (coins in steps of 550 every 0.025 s, others
// one every 0.05 s). The claim button grants the gift once, adding each item to its statistic
// directly (so no quest hears of it), and runs the finish action.
class BirthdayRewardAnimation final : public engine::Component {
 public:
  static constexpr int kCoinStep = 550;
  static constexpr float kCoinSpeed = 0.025f, kItemSpeed = 0.05f;

  explicit BirthdayRewardAnimation(MonetisationBundlesConfig::Bundles gift = {});

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  engine::Handle<engine::GameObject> claimButton;
  engine::Handle<engine::RectTransform> light, bundleIconHolder;
  std::vector<engine::Handle<engine::GameObject>> bundleItems;  // the first is the coins view

  void PlayBirthdayRewardAnimation(std::function<void()> action);
  void CloseBirthdayRewardAnimation();
  // The statistic an item id adds to, empty for ids that grant nothing.
  static std::string StatOf(const std::string& itemId);
  static void AddBundleItems(UserStats::Common::UserStatsHandler& stats, const MonetisationBundlesConfig::Bundles& bundle);
  const MonetisationBundlesConfig::Bundles& bundleData() const { return bundleData_; }

  std::string TypeName() const override { return "BirthdayRewardAnimation"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;

 private:
  // The views' rest positions as laid out, taken once the views are known.
  void CaptureLayout();
  void SetUpBundleAnimation();
  void ShowClaimButonAnim();
  engine::Routine PlayBundlePurchaseAnim();
  engine::Routine AnimationOfText(int end, engine::Handle<engine::Text> text, int step, float speed);

  MonetisationBundlesConfig::Bundles bundleData_;
  std::vector<engine::Vec2> anchorPos;
  std::vector<engine::Handle<PurchaseAnimationBundleItem>> items_;
  std::function<void()> OnBirthdayRewardClaimed;
  bool claimed_ = false;
};
