// Grants with their claim popup.
#include "economy/rewards/RewardClaim.h"

#include "profile/UserStats/Common/UserStatsHandler.h"

// Pays a reward into the profile first and then hands the same coins or bundle to the popup, if
// the runtime has one.
void RewardClaim::GrantCoins(engine::Runtime& runtime, UserStats::Common::UserStatsHandler& profile, int coins) {
  if (coins > 0) profile.IncrementGoldByValue(coins);
  if (PurchaseAnimation* popup = PurchaseAnimation::InstanceOf(runtime)) popup->ShowPurchasedCoins(coins);
}

void RewardClaim::GrantItems(engine::Runtime& runtime, UserStats::Common::UserStatsHandler& profile,
                             const MonetisationBundlesConfig::Bundles& reward, PurchaseAnimation::BundleType type) {
  for (const auto& item : reward.bundle_items) {
    if (item.item_value <= 0) continue;
    // Money is tested first because it goes to the gold; any other id needs a shot type, and one
    // without it passes both branches and leaves the profile alone.
    if (item.item_id == ItemIds::Money)
      profile.IncrementGoldByValue(item.item_value);
    else if (const std::optional<int> shot = ItemIds::ShotTypeOf(item.item_id))
      profile.IncrementBombByType(*shot, item.item_value);
  }
  if (PurchaseAnimation* popup = PurchaseAnimation::InstanceOf(runtime)) popup->PlayBundleAnimation(reward, type);
}
