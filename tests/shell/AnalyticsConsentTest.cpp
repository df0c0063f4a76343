// Consent: the stored flags, their effect on adverts and analytics collection, and the data page.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FilePreferences.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "platform/device/IDevice.h"
#include "shell/analytics/AnalyticsOptOutHandler.h"
#include "shell/analytics/AppStateData.h"
#include "shell/analytics/EnablePrivacyOnLaunch.h"
#include "shell/analytics/FirebaseAnalticsHandler.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::Answer;

// The keys are spelled out here so that a changed key fails a test. A missing key reads as
// consent, so a renamed one would turn a stored refusal into a yes.
constexpr const char* kAds = "isAdsPersonalized";
constexpr const char* kAnalytics = "isFirebaseAnalyticsEnabled";

// A world with every service the consent code talks to bound where the game looks for it.
class ConsentTest : public ::testing::Test {
 protected:
  // The injector gets pointers to this fixture's fakes, so they must be bound before a component
  // that looks them up is made.
  ConsentTest() {
    engine::Injector& bind = w.runtime().injector();
    bind.Bind<platform::IAdsClient>(&ads);
    bind.Bind<platform::IMobileAnalytics>(&mobile);
    bind.Bind<platform::IAnalytics>(&analytics);
    bind.Bind<platform::IDevice>(&device);
  }
  // The world is the first member and so is destroyed last, after the fakes. Unbinding here keeps
  // the injector from holding pointers to fakes that are already gone.
  ~ConsentTest() override {
    engine::Injector& bind = w.runtime().injector();
    bind.Unbind<platform::IAdsClient>();
    bind.Unbind<platform::IMobileAnalytics>();
    bind.Unbind<platform::IAnalytics>();
    bind.Unbind<platform::IDevice>();
  }

  engine::Preferences& prefs() { return w.runtime().preferences(); }
  // Stores a raw value, or removes the key for a fresh install.
  void Store(const char* key, std::optional<int> value) {
    // An empty optional deletes the key instead of writing a default, because an absent flag and a
    // stored 0 read differently.
    if (value)
      prefs().SetInt(key, *value);
    else
      prefs().DeleteKey(key);
  }
  // Makes a component the way a scene does: injected, then woken.
  template <class T, class... A>
  T* Make(A&&... args) {
    // The scope lasts until the function returns, so it covers the component's construction inside
    // AddComponent. The type's name only labels the object.
    engine::Runtime::ConstructionScope scope(w.runtime());
    return w.Create(typeid(T).name())->AddComponent<T>(std::forward<A>(args)...);
  }

  // Declared first because the fakes below take its runtime in their initialisers.
  testing_support::TestWorld w;
  testing_support::FakeAdsClient ads{w.runtime()};
  testing_support::FakeMobileAnalytics mobile{w.runtime()};
  testing_support::FakeAnalytics analytics{w.runtime()};
  testing_support::FakeDevice device{&w.runtime()};
};

TEST_F(ConsentTest, OnlyAStoredOneOrNothingReadsAsConsent) {
  struct Case {
    std::optional<int> stored;  // nullopt: a fresh install
    bool reads;
  };
  // The values 2 and -1 show that the flag is compared with 1 and not merely tested for being
  // non-zero. A missing key counts as consent for both flags.
  for (Case c : {Case{std::nullopt, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    Store(kAds, c.stored);
    Store(kAnalytics, c.stored);
    EXPECT_EQ(AppStateData::isAdsPersonalized(prefs()), c.reads);
    EXPECT_EQ(AppStateData::isFirebaseAnalyticsEnabled(prefs()), c.reads);
  }
}

TEST_F(ConsentTest, EachFlagIsStoredAsOneOrZeroUnderItsOwnKeyAndSurvivesARestart) {
  const testing_support::ScratchDataDir dir;
  const auto file = dir / "consent.json";
  {
    // This block ends before the file is opened again, so the second object can know the flags
    // only from disk, as after a restart.
    engine::FilePreferences stored(file, w.runtime().log());
    AppStateData::SetAdsPersonalized(stored, false);
    // The fallback of -9 is a value neither setter writes, so a key that was never stored cannot
    // pass for a 0.
    EXPECT_EQ(stored.GetInt(kAds, -9), 0);
    EXPECT_FALSE(stored.HasKey(kAnalytics)) << "writing one flag must leave the other alone";
    AppStateData::SetFirebaseAnalyticsEnabled(stored, false);
    // Writing false and then true must leave 1, so the last write wins.
    AppStateData::SetFirebaseAnalyticsEnabled(stored, true);
    EXPECT_EQ(stored.GetInt(kAnalytics, -9), 1);
  }
  {
    engine::FilePreferences reopened(file, w.runtime().log());
    EXPECT_FALSE(AppStateData::isAdsPersonalized(reopened));
    EXPECT_TRUE(AppStateData::isFirebaseAnalyticsEnabled(reopened));
  }
}

TEST_F(ConsentTest, LaunchHandsTheStoredFlagsToTheAdvertsAndTheCollectionSwitchAtOnce) {
  struct Case {
    std::optional<int> ads;
    std::optional<int> analytics;
    bool consent;
    bool collection;
  };
  // The rows 0 and 1, then 1 and 0, would expose flags handed to the wrong service. The row with 2
  // shows that launch reads the flags by the same rule as AppStateData, where only 1 or nothing is
  // consent.
  for (Case c : {Case{std::nullopt, std::nullopt, true, true}, Case{0, 1, false, true}, Case{1, 0, true, false},
                 Case{0, 0, false, false}, Case{2, 2, false, false}}) {
    SCOPED_TRACE(testing::Message() << "ads " << c.ads.value_or(-99) << " analytics " << c.analytics.value_or(-99));
    Store(kAds, c.ads);
    Store(kAnalytics, c.analytics);
    Make<EnablePrivacyOnLaunch>();  // no frame stepped: it acts when created
    EXPECT_EQ(ads.mediationConsent(), c.consent);
    EXPECT_EQ(mobile.collectionEnabled(), c.collection);
  }
}

// The settings toggle with its two state objects.
class AnalyticsToggleTest : public ConsentTest {
 protected:
  // Each call makes a fresh pair of state objects, so on and off point to those of the newest
  // toggle. The step gives the component its start, which shows the stored state.
  FirebaseAnalticsHandler* MakeToggle() {
    on = w.Create("AnalyticsOn");
    off = w.Create("AnalyticsOff");
    FirebaseAnalticsHandler* toggle = Make<FirebaseAnalticsHandler>(on, off);
    w.Step();
    return toggle;
  }
  engine::GameObject* on = nullptr;
  engine::GameObject* off = nullptr;
};

TEST_F(AnalyticsToggleTest, StartShowsTheStoredStateWithoutTouchingTheSwitch) {
  struct Case {
    std::optional<int> stored;
    bool shown;
    const char* logged;
  };
  for (Case c : {Case{std::nullopt, true, "---- ANALYTICS IS ENABLED"}, Case{1, true, "---- ANALYTICS IS ENABLED"},
                 Case{0, false, "---- ANALYTICS IS DISABLED"}, Case{2, false, "---- ANALYTICS IS DISABLED"}}) {
    SCOPED_TRACE(c.logged);
    // Toggles from earlier rows are still in the world. Clearing the log leaves just the line the
    // new toggle writes, so a count of exactly 1 also shows that the old ones stay quiet.
    w.log().Clear();
    Store(kAnalytics, c.stored);
    MakeToggle();
    EXPECT_EQ(on->activeSelf(), c.shown);
    EXPECT_EQ(off->activeSelf(), !c.shown);
    EXPECT_EQ(w.log().Count(c.logged), 1);
    // The fake's value is empty until someone sets it, so this tells "never touched" apart from
    // "set to false".
    EXPECT_FALSE(mobile.collectionEnabled().has_value());
  }
}

TEST_F(AnalyticsToggleTest, EachFlipStoresShowsAndAppliesTheNewValueAndTwoFlipsRestoreEverything) {
  FirebaseAnalticsHandler* toggle = MakeToggle();
  struct Step {
    bool enabled;
    const char* logged;
  };
  // Nothing is stored at first, which reads as enabled, so the first flip must store 0 and the
  // second brings back 1.
  for (Step s : {Step{false, "---- ANALYTICS IS DISABLED"}, Step{true, "---- ANALYTICS IS ENABLED"}}) {
    SCOPED_TRACE(s.logged);
    w.log().Clear();
    toggle->SetAnalticsCollectionState();
    EXPECT_EQ(prefs().GetInt(kAnalytics, -9), s.enabled ? 1 : 0);
    EXPECT_EQ(mobile.collectionEnabled(), s.enabled);
    EXPECT_EQ(on->activeSelf(), s.enabled);
    EXPECT_EQ(off->activeSelf(), !s.enabled);
    EXPECT_EQ(w.log().Count(s.logged), 1);
  }
  // Two flips make exactly two calls, so creating the toggle added none of its own.
  EXPECT_EQ(mobile.calls().Count("SetCollectionEnabled"), 2);
}

TEST_F(AnalyticsToggleTest, ACollectionFlagLeavesAdvertConsentAndTheGameEventsAlone) {
  Store(kAds, 1);
  FirebaseAnalticsHandler* toggle = MakeToggle();
  toggle->SetAnalticsCollectionState();
  // The flip wrote the analytics flag, and the advert flag stored beforehand still reads as
  // consent. The advert client was not called either.
  EXPECT_TRUE(AppStateData::isAdsPersonalized(prefs()));
  EXPECT_EQ(ads.calls().Count("SetMediationConsent"), 0);
}

TEST_F(AnalyticsToggleTest, ApplyFollowsTheStoredFlag) {
  FirebaseAnalticsHandler* toggle = MakeToggle();
  // The toggle exists before these values are stored, so ApplyGdpr must read the flag at each call
  // and not reuse what it saw at its start. Stored 0, 1 and 2 give off, on and off.
  for (int stored : {0, 1, 2}) {
    Store(kAnalytics, stored);
    toggle->ApplyGdpr();
    EXPECT_EQ(mobile.collectionEnabled(), stored == 1) << stored;
  }
}

TEST_F(ConsentTest, DataPageOpensTheAddressTheServiceGivesOrWarnsOnFailure) {
  struct Case {
    const char* name;
    Answer answer;
    bool opened;
  };
  for (const Case& c : {Case{"now", Answer::Now(), true}, Case{"later", Answer::After(2), true},
                        Case{"failure", Answer::Failure("offline"), false}}) {
    SCOPED_TRACE(c.name);
    // The device calls and the log are cleared for each row, so an opened page or a warning from
    // an earlier row cannot satisfy this one.
    device.calls().Clear();
    w.log().Clear();
    analytics.privacyAnswer = c.answer;
    Make<AnalyticsOptOutHandler>()->OpenDataURL();
    // Three seconds is longer than the slowest answer, which comes after two.
    w.AdvanceSeconds(3);
    const auto opens = device.calls().Calls("OpenUrl");
    if (c.opened) {
      ASSERT_EQ(opens.size(), 1u);
      EXPECT_EQ(opens[0].arguments, std::vector<std::string>{analytics.privacyUrl});
      EXPECT_FALSE(w.log().Contains("Failed to get data privacy page URL"));
    } else {
      EXPECT_TRUE(opens.empty());
      EXPECT_TRUE(w.log().Contains("Failed to get data privacy page URL: offline"));
    }
  }
}

TEST_F(ConsentTest, AnAnswerAfterTheControlWentIsDropped) {
  // Both outcomes are tried, because a late success would open a page and a late failure would
  // write a warning, and neither may happen once the control is gone.
  for (Answer answer : {Answer::After(1), Answer::After(1).Failing("offline")}) {
    analytics.privacyAnswer = answer;
    AnalyticsOptOutHandler* handler = Make<AnalyticsOptOutHandler>();
    handler->OpenDataURL();
    // The object is destroyed while the request is still pending. The answer falls due after one
    // second, within the two advanced next.
    w.runtime().Destroy(&handler->gameObject());
    w.AdvanceSeconds(2);
  }
  // Neither the calls nor the log are cleared between the rounds, so these two checks cover both
  // answers.
  EXPECT_EQ(device.calls().Count("OpenUrl"), 0);
  EXPECT_FALSE(w.log().Contains("Failed to get data privacy page URL"));
}

}  // namespace
