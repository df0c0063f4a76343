// A wheel sector view.
#include "economy/wheel/FortuneWheelSector.h"

#include <cmath>

#include "economy/MonetisationBundlesConfig.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "economy/rewards/PurchaseAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/menus/UiTweens.h"

// Draws one wheel sector and plays its win. SetupSector stores both icon names, which ShowIcon
// later picks from, so it has to run before a claim is shown. ShowClaimAnimation hands its payout
// display to RefreshSectorAnimation as a callback, which runs when the icon's pulse is over. The
// view grants nothing itself, and views that aren't set are skipped.
void FortuneWheelSector::SetupSector(const std::string& icon, const std::string& iconGrey, int rewardAmount,
                                     int rewardPercentage, bool isCollected, bool needLight) {
  rewardIcon = icon;
  rewardIconGrey = iconGrey;
  if (chestLight && needLight) chestLight->SetActive(true);
  if (amount_text) {
    amount_text->gameObject().SetActive(rewardAmount >= 2);
    amount_text->text = "x " + std::to_string(rewardAmount);
  }
  ShowIcon(isCollected);
  if (percentage_text) percentage_text->text = std::to_string(rewardPercentage) + "%";
}

void FortuneWheelSector::ShowIcon(bool grey) {
  if (!icon_image) return;
  icon_image->sprite = grey ? rewardIconGrey : rewardIcon;
  // The shapes have no grey twin: a claimed icon is drawn in grey.
  icon_image->color = grey ? kGrey : engine::Color::White();
}

void FortuneWheelSector::ShowHideDropChance(bool show) {
  if (!percentage_text) return;
  engine::Runtime& rt = runtime();
  if (show) {
    // The starting alpha is set outright, so each fade runs its full range whatever an earlier one
    // left. After fading out, the text object stays active at alpha 0.
    percentage_text->color.a = 0;
    percentage_text->gameObject().SetActive(true);
    UiTweens::Alpha(rt, *percentage_text, 1, kPercentFade);
  } else {
    percentage_text->color.a = 1;
    UiTweens::Alpha(rt, *percentage_text, 0, kPercentFade);
  }
}

void FortuneWheelSector::RefreshSectorAnimation(std::function<void()> callback) {
  pulse.Kill();
  // Without an icon there is nothing to pulse, but the callback still runs, at once, so a chest
  // popup isn't lost.
  if (!icon_image) {
    if (callback) callback();
    return;
  }
  engine::Runtime& rt = runtime();
  engine::Transform& t = icon_image->transform();
  const engine::Vec3 scale = t.localScale();
  // Only the sign of the scale is kept, so a mirrored icon stays mirrored: x = -1 grows to -1.4
  // and returns to -1. A pulse cut off at 1.2 still leads back to 1, so repeated pulses don't add
  // up.
  const float sx = std::copysign(1.f, scale.x), sy = std::copysign(1.f, scale.y);
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.AppendInterval(kPulseDelay)
      .Append(engine::Tween::Scale(rt, t, engine::Vec3{kPulseScale * sx, kPulseScale * sy, 1}, kPulseUp))
      .Append(engine::Tween::Scale(rt, t, engine::Vec3{sx, sy, 1}, kPulseDown));
  if (callback) seq.AppendCallback(std::move(callback));
  pulse = seq;
}

void FortuneWheelSector::ShowClaimAnimation(const FortuneWheelUserData::SectorRewardData& sectorReward,
                                            const FortuneWheelRewardConfig& config) {
  // The callback runs about 0.55 s later (0.15 + 0.25 + 0.15), when this sector may be gone, hence
  // the handle checked first. The reward and chest are captured by value, so neither argument has
  // to live that long.
  engine::Handle<FortuneWheelSector> self(this);
  MonetisationBundlesConfig::Bundles chest;
  chest.bundle_id = ItemIds::Chest;
  chest.bundle_percentage = 0;
  for (const auto& item : config.fortuneWheelRewardData.ChestReward)
    chest.bundle_items.push_back({item.RewardItem, item.RewardAmount});
  RefreshSectorAnimation([self, sectorReward, chest] {
    if (!self) return;
    // The icon turns grey only here, so it pulses in its old look.
    self->ShowIcon(sectorReward.SectorClaimed);
    engine::Runtime& rt = self->runtime();
    if (sectorReward.RewardItem == ItemIds::Money) {
      if (CoinsFlyAnimation* coins = CoinsFlyAnimation::InstanceOf(rt); coins && self->icon_image)
        coins->SpawnAndAnimateCoins(self->icon_image->transform());
    } else if (sectorReward.RewardItem == ItemIds::Chest) {
      // The chest's items were granted with the draw; the popup only shows them.
      if (PurchaseAnimation* popup = PurchaseAnimation::InstanceOf(rt))
        popup->PlayBundleAnimation(chest, PurchaseAnimation::BundleType::Chest);
    }
  });
}
