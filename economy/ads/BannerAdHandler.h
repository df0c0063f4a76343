// The battle's banner advert: requested when a battle starts, gone when it ends.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"

class BattleSystemNotofier;
namespace engine {
class Injector;
class Runtime;
}  // namespace engine
namespace platform {
class IBannerView;
}
namespace UserStats::Common {
class UserStatsHandler;
}

namespace Ads {

// A component of the battle scene. When it starts and the profile says banners are on, it shows
// the banner that is still alive or requests a new one at the top of the screen; the banner is
// removed (events unsubscribed, hidden, destroyed) when the battle is won or lost, when the
// player taps or closes it, when it fails to load and when this component goes with its scene.
// A banner that failed is not asked for again in that battle.
//
// The banner itself belongs to the runtime, not to the component: at most one is alive per run,
// and RequestBanner / ReCreateBanner work on that one. The ads client may raise the banner's
// events on a thread of its own; each is relayed through the runtime's main-thread queue, and an
// event of a banner that has been removed meanwhile is dropped, so a late failure of an old banner
// never takes down the next one.
class BannerAdHandler final : public engine::Component {
 public:
  // The battle hub whose win and loss end the banner.
  BattleSystemNotofier* Notifiere = nullptr;
  // The profile; taken from the injector when the scene does not set it.
  UserStats::Common::UserStatsHandler* _userStats = nullptr;

  // The banner now alive in this runtime, or null.
  static platform::IBannerView* bannerView(engine::Runtime& runtime);
  // With no banner alive: creates one for the banner unit id at the top of the screen, subscribes
  // its events and loads it with the player's consent. Without an ads client, logs and does nothing.
  static void RequestBanner(engine::Runtime& runtime, platform::AdSize adSize);
  // With a banner alive: unsubscribes its events, hides and destroys it.
  static void ReCreateBanner(engine::Runtime& runtime);

  void OnWin();
  void OnLoose();

  std::string TypeName() const override { return "BannerAdHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace Ads
