// The battle's banner advert.
#include "economy/ads/BannerAdHandler.h"

#include <memory>
#include <vector>

#include "common/BattleSystemNotofier.h"
#include "economy/ads/AdRequestFor.h"
#include "economy/ads/AdsId.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/ads/IAdsClient.h"
#include "platform/ads/IBannerView.h"
#include "platform/ads/MainThreadRelay.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/flow/SceneConstsName.h"

namespace Ads {

namespace {

// The one banner of a run and its event subscriptions.
struct BannerSlot {
  explicit BannerSlot(engine::Runtime&) {}
  // Empty while no banner is alive. Shared ownership lets the event handlers watch the banner
  // through a weak pointer.
  std::shared_ptr<platform::IBannerView> view;
  std::vector<engine::Subscription> subscriptions;
};

BannerSlot& SlotOf(engine::Runtime& runtime) { return runtime.Module<BannerSlot>(); }

// The handler runs on the main thread, and only while `banner` is still the banner of the run.
template <class... Args, class F>
std::function<void(Args...)> WhileCurrent(engine::Runtime& runtime, const std::shared_ptr<platform::IBannerView>& banner,
                                          F handler) {
  // Held weakly because the banner's own events store this handler; a shared pointer here would
  // let the banner keep itself alive.
  std::weak_ptr<platform::IBannerView> weak = banner;
  engine::Runtime* rt = &runtime;
  return platform::RelayToMainThread<Args...>(runtime.mainThread(), [rt, weak, handler](Args... args) {
    auto alive = weak.lock();
    // The lock fails once the banner is freed. The comparison covers one that is out of the slot
    // but still held somewhere, such as when its event was queued before a newer banner took its
    // place. The locked pointer also keeps the banner alive while the handler runs, even if that
    // handler empties the slot.
    if (!alive || SlotOf(*rt).view != alive) return;
    handler(*rt, *alive, args...);
  });
}

}  // namespace

// Looks the slot up without creating it, so asking has no side effect. The pointer is borrowed and
// must not be kept, since ReCreateBanner may destroy the banner behind it.
platform::IBannerView* BannerAdHandler::bannerView(engine::Runtime& runtime) {
  BannerSlot* slot = runtime.FindModule<BannerSlot>();
  return slot ? slot->view.get() : nullptr;
}

void BannerAdHandler::RequestBanner(engine::Runtime& runtime, platform::AdSize adSize) {
  BannerSlot& slot = SlotOf(runtime);
  // A banner already in the slot wins, whatever its size: the new adSize is ignored until that
  // banner is removed.
  if (slot.view) return;
  auto* client = runtime.injector().TryResolve<platform::IAdsClient>();
  if (!client) {
    runtime.log().Warning("Banner: no ads client, nothing requested");
    return;
  }
  std::shared_ptr<platform::IBannerView> banner =
      client->CreateBannerView(AdsId::BannerId(), adSize, platform::AdPosition::Top);
  if (!banner) {
    runtime.log().Warning("Banner: the ads client made no banner");
    return;
  }
  // The slot is filled before subscribing and loading, because WhileCurrent drops the events of a
  // banner that is not in it. The returns above leave it empty, so a later call can try again.
  slot.view = banner;
  auto& subs = slot.subscriptions;
  subs.push_back(banner->loaded.Subscribe(WhileCurrent(runtime, banner, [](engine::Runtime& rt, platform::IBannerView& view) {
    // A load can finish after another scene has become active. The banner is then hidden but stays
    // in the slot, still counting as the one alive.
    if (rt.scenes().activeSceneName() != Common::SceneConstsName::Game) view.Hide();
    rt.log().Log("HandleAdLoaded event received");
  })));
  subs.push_back(banner->failedToLoad.Subscribe(WhileCurrent<std::string>(
      runtime, banner, [](engine::Runtime& rt, platform::IBannerView&, const std::string& message) {
        rt.log().Log("HandleFailedToReceiveAd event received with message: " + message);
        ReCreateBanner(rt);
      })));
  // Opening and closing share one removal. If both arrive for the same banner, the second finds it
  // gone from the slot and is dropped.
  auto remove = [](engine::Runtime& rt, platform::IBannerView&) { ReCreateBanner(rt); };
  subs.push_back(banner->opening.Subscribe(WhileCurrent(runtime, banner, remove)));
  subs.push_back(banner->closed.Subscribe(WhileCurrent(runtime, banner, remove)));
  // Leaving the application from the banner changes nothing here: the player comes back to it.
  banner->Load(AdRequestFor(runtime.preferences(), runtime.log(), kRatingGeneral));
}

// Only removes, despite its name: no new banner is requested. Repeated calls do nothing, which the
// component relies on, as a win or loss is followed by OnDestroy.
void BannerAdHandler::ReCreateBanner(engine::Runtime& runtime) {
  BannerSlot* slot = runtime.FindModule<BannerSlot>();
  if (!slot || !slot->view) return;
  // Taken out of the slot first: whatever the banner raises from here on finds no banner.
  std::shared_ptr<platform::IBannerView> banner = std::move(slot->view);
  slot->view.reset();
  // From here the local pointer alone keeps the banner for the two calls below.
  slot->subscriptions.clear();
  banner->Hide();
  banner->Destroy();
}

void BannerAdHandler::OnWin() { ReCreateBanner(runtime()); }
void BannerAdHandler::OnLoose() { ReCreateBanner(runtime()); }

void BannerAdHandler::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void BannerAdHandler::Start() {
  if (_userStats && _userStats->IsToLoadBanner()) {
    runtime().log().Log("Show banner ad");
    // A surviving banner has to be shown from here, because RequestBanner returns early for it
    // without making it visible.
    if (platform::IBannerView* alive = bannerView(runtime()))
      alive->Show();
    else
      RequestBanner(runtime(), platform::AdSize::Standard);
  }
  // Registered even when banners are off or there is no profile, so a banner left alive from
  // before is still removed at the end of the battle.
  if (Notifiere) {
    Listen(Notifiere->OnWin, [this] { OnWin(); });
    Listen(Notifiere->OnLoose, [this] { OnLoose(); });
  } else {
    runtime().log().Warning("BannerAdHandler: no battle hub; the banner stays until the scene ends");
  }
}

// Covers a battle left without a win or a loss.
void BannerAdHandler::OnDestroy() { ReCreateBanner(runtime()); }

}  // namespace Ads
