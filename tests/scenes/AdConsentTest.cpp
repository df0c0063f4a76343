// The player's consent and data page in the menu's privacy window, and the advert controls that
// react while the profile says adverts are off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BattleSystemNotofier.h"
#include "economy/ads/AdBannerViewUpdater.h"
#include "economy/ads/BannerAdHandler.h"
#include "economy/ads/DisableObjectOnPurchaseMobile.h"
#include "economy/ads/DisableObjectOnPurchaseStandalone.h"
#include "economy/ads/PersonalizedAdsHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "platform/device/IDevice.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "scenes/AdsOffLooks.h"
#include "scenes/MenuWidgets.h"
#include "scenes/PrivacyViews.h"
#include "shell/RemoteConfig.h"
#include "shell/analytics/AppStateData.h"
#include "tests/support/FakeAdsBanner.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using testing_support::TestWorld;
namespace pw = platform::placeholder_widgets;

// A menu with the privacy window and a result-like panel with a video offer, over the fake ads
// client, both analytics services, the device and a profile whose back-end says whether adverts
// are on.
struct AdsScreens : testing::Test {
  AdsScreens() {
    // Remote config is shared beyond this fixture, so values set by an earlier test must not reach
    // this one.
    RemoteConfig::Reset();
    auto& bind = world.runtime().injector();
    // The injector is given addresses of the fixture's own members. They are all constructed
    // before this body runs, and the bindings are in place before Open builds a component that may
    // ask for them.
    bind.Bind<platform::IAdsClient>(&ads);
    bind.Bind<platform::IMobileAnalytics>(&analytics);
    bind.Bind<platform::IAnalytics>(&events);
    bind.Bind<platform::IDevice>(&device);
    bind.Bind<UserStats::Common::UserStatsHandler>(&profile);
  }
  ~AdsScreens() override {
    // Objects go first, while the services are still bound, so a component that uses one as it is
    // destroyed still finds it. The bindings go next, before the members they point to are
    // destroyed.
    world.runtime().DestroyAllObjects();
    auto& bind = world.runtime().injector();
    bind.Unbind<platform::IAdsClient>();
    bind.Unbind<platform::IMobileAnalytics>();
    bind.Unbind<platform::IAnalytics>();
    bind.Unbind<platform::IDevice>();
    bind.Unbind<UserStats::Common::UserStatsHandler>();
  }

  // Builds the screen and fills the pointers below. They belong to this scene's objects, so they
  // are stale once those are destroyed and valid again after the next Open. Set the store before
  // calling this when a test is about how a screen starts.
  void Open() {
    world.LoadScene("Start", [this](engine::Runtime& runtime, engine::Scene&) {
      engine::GameObject* canvas = scenes::MakeCanvasObject(runtime, "Canvas", 0);
      privacy = scenes::BuildPrivacyViews(*canvas);
      offerPanel = pw::AddElement(*canvas, "OfferPanel", scenes::Placement::Centered({720, 560}));
      video = pw::AddButton(*offerPanel, "Video", scenes::Placement::Centered({300, 70}, {-40, -100}), "button",
                            "Watch video", 26);
      // The last number is the x the video button takes while adverts are off; it is placed at -40
      // and moves to -80.
      scenes::AddAdsOffLook(*offerPanel, *video, {-225, -100}, -80);
      mobileOnly = world.Create("MobileOnly", canvas);
      mobileOnly->AddComponent<DisableObjectOnPurchaseMobile>();
      desktopOnly = world.Create("DesktopOnly", canvas);
      desktopOnly->AddComponent<DisableObjectOnPurchaseStandalone>();
    });
    // Two frames let the new components start and react before a test looks at them.
    world.Step(2);
  }
  void Tap(const std::string& name) {
    engine::GameObject* go = world.runtime().Find(name);
    // A missing object ends only this helper: the failure is recorded and the calling test carries
    // on.
    ASSERT_NE(go, nullptr) << name;
    testing_support::TapElement(world, *go);
    world.AdvanceSeconds(1);  // past the window's opening animation
  }
  // False for an object that cannot be found as well as for one that is inactive itself or through
  // a parent.
  bool Shown(const std::string& name) {
    engine::GameObject* go = world.runtime().Find(name);
    return go && go->activeInHierarchy();
  }
  float VideoX() { return video->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x; }
  // Takes the image's alpha when there is one; otherwise the object must have a Text.
  float Alpha(engine::GameObject& go) {
    if (auto* image = go.GetComponent<engine::Image>()) return image->color.a;
    return go.GetComponent<engine::Text>()->color.a;
  }

  // Declared first because the fakes below take its runtime as they are constructed; it is also
  // destroyed last, after them.
  TestWorld world;
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeMobileAnalytics analytics{world.runtime()};
  testing_support::FakeAnalytics events{world.runtime()};
  testing_support::FakeDevice device{&world.runtime()};
  // The profile's back-end: tests flip showVideo and showBanner here to turn adverts or banners on
  // and off.
  testing_support::MemoryUserStatsData store;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  // Built from the four members above, so it has to stay below them.
  UserStats::Common::UserStatsHandler profile{score, gold, streak, store, true};
  scenes::PrivacyViews privacy;
  engine::GameObject* offerPanel = nullptr;
  engine::Button* video = nullptr;
  engine::GameObject* mobileOnly = nullptr;
  engine::GameObject* desktopOnly = nullptr;
};

TEST_F(AdsScreens, ThePrivacySwitchesReachTheAdsClientTheNextRequestsAndTheAnalytics) {
  Open();
  Tap("PrivacyButton");
  ASSERT_TRUE(Shown("PrivacyPanel"));
  EXPECT_TRUE(Shown("PersonalizedAdsSwitch"));
  // Both start as a fresh install reads them: allowed.
  EXPECT_TRUE(privacy.ads->personalizedAdsOn->activeSelf());
  EXPECT_FALSE(privacy.ads->personalizedAdsOff->activeSelf());

  struct Step {
    const char* name;
    bool personalised;
  };
  // The same switch is tapped twice: from allowed to refused, then back.
  for (const Step& s : {Step{"refused", false}, Step{"allowed again", true}}) {
    SCOPED_TRACE(s.name);
    Tap("PersonalizedAdsSwitch");
    EXPECT_EQ(AppStateData::isAdsPersonalized(world.runtime().preferences()), s.personalised);
    // Reads the stored key directly as well; the default of -1 tells a value never written from a
    // stored 0.
    EXPECT_EQ(world.runtime().preferences().GetInt("isAdsPersonalized", -1), s.personalised ? 1 : 0);
    EXPECT_EQ(privacy.ads->personalizedAdsOn->activeSelf(), s.personalised);
    EXPECT_EQ(privacy.ads->personalizedAdsOff->activeSelf(), !s.personalised);
    EXPECT_EQ(ads.mediationConsent(), s.personalised);
    // An advert asked for from now on carries the choice.
    Ads::BannerAdHandler::RequestBanner(world.runtime(), platform::AdSize::Standard);
    ASSERT_NE(ads.LastBanner(), nullptr);
    ASSERT_FALSE(ads.LastBanner()->requests().empty());
    // The extra is present only after a refusal; when adverts may be personalised it is left out
    // altogether.
    EXPECT_EQ(ads.LastBanner()->requests().back().Extra("npa").has_value(), !s.personalised);
    Ads::BannerAdHandler::ReCreateBanner(world.runtime());
  }
  // Exactly two also means that opening the window passed nothing on by itself.
  EXPECT_EQ(ads.calls().Count("SetMediationConsent"), 2) << "toggled twice, handed on twice";

  // A single tap from the allowed state; both the running service and the stored choice must
  // change.
  Tap("AnalyticsSwitch");
  EXPECT_EQ(analytics.collectionEnabled(), false);
  EXPECT_FALSE(AppStateData::isFirebaseAnalyticsEnabled(world.runtime().preferences()));
  Tap("PrivacyClose");
  EXPECT_FALSE(Shown("PrivacyPanel"));
}

TEST_F(AdsScreens, TheDataPageButtonOpensThePlayersDataPageInTheBrowser) {
  Open();
  Tap("PrivacyButton");
  ASSERT_TRUE(Shown("DataPageButton"));
  Tap("DataPageButton");
  EXPECT_EQ(events.calls().Count("RequestDataPrivacyUrl"), 1);
  // Comparing the whole list checks that the address the analytics service supplied was opened,
  // and that it was opened once.
  EXPECT_EQ(device.openedUrls(), std::vector<std::string>{events.privacyUrl});
  EXPECT_TRUE(Shown("PrivacyPanel")) << "the window stays for the player's return";
}

// The reactions as each screen starts, with adverts on and off.
TEST_F(AdsScreens, AdvertControlsLockDimHideAndMoveWhileAdvertsAreOff) {
  for (bool adsOn : {true, false}) {
    SCOPED_TRACE(adsOn ? "adverts on" : "adverts off");
    // Clears the previous pass, so finding by name cannot hit the old screen; Open then sets the
    // pointers anew.
    world.runtime().DestroyAllObjects();
    // Set before Open, because the lock and the dimming follow the state the screen starts with.
    store.showVideo = adsOn;
    Open();
    Tap("PrivacyButton");
    EXPECT_EQ(Shown("PersonalizedAdsRow"), adsOn) << "nothing to personalise without adverts";
    EXPECT_EQ(video->interactable(), adsOn);
    EXPECT_FLOAT_EQ(Alpha(video->gameObject()), adsOn ? 1.f : 0.5f);
    // The label has a colour of its own and must fade along with the button's image.
    EXPECT_FLOAT_EQ(video->gameObject().GetComponentInChildren<engine::Text>()->color.a, adsOn ? 1.f : 0.5f);
    EXPECT_EQ(Shown("AdMark"), adsOn);
    EXPECT_FLOAT_EQ(VideoX(), adsOn ? -40.f : -80.f);
    EXPECT_FALSE(mobileOnly->activeSelf()) << "the phone variant hides its object either way";
    // Like the phone variant above, this one gives the same result in both passes: its object
    // stays active.
    EXPECT_TRUE(desktopOnly->activeSelf());
  }
}

// Only the offer follows a change during the screen; the one-time looks keep what they started with.
TEST_F(AdsScreens, AChangeOfTheAdvertsStateDuringAScreenMovesOnlyTheOffer) {
  Open();
  ASSERT_TRUE(Shown("AdMark"));
  // Only the back-end's answer changes; no component is told about it.
  store.showVideo = false;
  // Nothing but time passes between the change and the checks, so the offer has to notice by
  // itself within 1.1 seconds.
  world.AdvanceSeconds(1.1);
  EXPECT_FALSE(Shown("AdMark"));
  EXPECT_FLOAT_EQ(VideoX(), -80.f);
  EXPECT_TRUE(video->interactable()) << "locked only as it started";
  store.showVideo = true;
  world.AdvanceSeconds(1.1);
  EXPECT_TRUE(Shown("AdMark"));
  // The move works both ways: the button returns to the x it was built with.
  EXPECT_FLOAT_EQ(VideoX(), -40.f);
}

}  // namespace

namespace {

// With banners off the battle asks for none and its camera keeps where the scene put it.
TEST_F(AdsScreens, WithBannersOffNoBannerIsRequestedAndTheCameraStays) {
  for (bool bannersOn : {true, false}) {
    SCOPED_TRACE(bannersOn ? "banners on" : "banners off");
    store.showBanner = bannersOn;
    // The banner component keeps a pointer to this local, so the objects must be destroyed before
    // the pass ends and the notifier goes out of scope.
    BattleSystemNotofier hub;
    engine::Transform* camera = nullptr;
    // The fake's call count runs on across passes, so each pass compares with its own start: the
    // second begins at 1 and must stay there.
    const int before = ads.calls().Count("CreateBannerView");
    world.LoadScene("Game", [&](engine::Runtime& runtime, engine::Scene&) {
      engine::GameObject* rig = runtime.CreateGameObject("CameraRig");
      // Nothing gives the camera a position, so its local y under the rig is 0 unless the banner
      // code moves it.
      camera = &runtime.CreateGameObject("Main Camera", rig)->transform();
      auto* banner = runtime.CreateGameObject("Banner")->AddComponent<Ads::BannerAdHandler>();
      banner->Notifiere = &hub;
      banner->gameObject().AddComponent<Ads::AdBannerViewUpdater>()->Camera = camera;
    });
    world.Step(2);
    EXPECT_EQ(ads.calls().Count("CreateBannerView") - before, bannersOn ? 1 : 0);
    const engine::Vec3 at = camera->localPosition();
    // With banners the camera takes the y of the banner pose; without them it keeps the scene's 0.
    EXPECT_FLOAT_EQ(at.y, bannersOn ? Ads::AdBannerViewUpdater::kBannerPose.y : 0.f);
    // Also clears the way for the next pass, which builds objects with the same names.
    world.runtime().DestroyAllObjects();
  }
}

}  // namespace
