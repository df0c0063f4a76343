// One call that grants a reward through the profile and then shows its claim popup.
#pragma once

#include "economy/MonetisationBundlesConfig.h"
#include "economy/rewards/PurchaseAnimation.h"

namespace engine {
class Runtime;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// For every screen that pays out (gifts, quests, the wheel): the grant goes first, through the
// profile facade (so the quests hear of it), and the popup only shows what was granted. Without a
// claim popup in the loaded scenes the grant stands and nothing is shown.
class RewardClaim {
 public:
  // Coins: the coins popup counts them up and bursts them towards the counter.
  static void GrantCoins(engine::Runtime& runtime, UserStats::Common::UserStatsHandler& profile, int coins);
  // Each item of `reward` ("money" as coins, the weapons by their shot type; other ids and
  // values of 0 or less grant nothing), then the bundle popup with the icon of `type`.
  static void GrantItems(engine::Runtime& runtime, UserStats::Common::UserStatsHandler& profile,
                         const MonetisationBundlesConfig::Bundles& reward, PurchaseAnimation::BundleType type);

  RewardClaim() = delete;
};
