// The battle's banner advert.
#include "scenes/BattleAdViews.h"

#include "economy/ads/AdBannerViewUpdater.h"
#include "economy/ads/BannerAdHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace scenes {

// Both components share one new object and the same `stats`, which is passed on unchecked. They
// are handed the addresses of `hub` and `camera`, so both must be live scene objects, not
// temporaries.
void BuildBattleBanner(engine::Runtime& runtime, engine::Transform& camera, BattleSystemNotofier& hub,
                       UserStats::Common::UserStatsHandler* stats) {
  engine::GameObject* go = runtime.CreateGameObject("BannerAdHandler");
  auto* banner = go->AddComponent<Ads::BannerAdHandler>();
  banner->Notifiere = &hub;
  banner->_userStats = stats;
  auto* room = go->AddComponent<Ads::AdBannerViewUpdater>();
  room->Camera = &camera;
  room->_handler = stats;
}

}  // namespace scenes
