// The rate prompt of the main menu across simulated launches.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "shell/menus/RateAppPanel.h"
#include "shell/ui/PopupWindows.h"
#include "tests/support/TestWorld.h"

namespace {

// One world is the device; each Launch is a start of the game (the win count starts at 0) that
// has won `wins` battles before the menu opens.
struct RateDevice : testing::Test {
  // The win count is static and outlives the fixture, so it is put back for whichever test runs
  // next.
  ~RateDevice() override { RateAppPanel::winGameCount = 0; }

  RateAppPanel* Launch(int wins) {
    // Only the panel is replaced. The world stays, and with it the preferences and the clock,
    // which is how one launch sees what an earlier one stored. The step completes the destruction.
    if (panel) world.runtime().Destroy(&panel->gameObject());
    world.Step();
    // Has to be set before the panel's first frames, in which it decides whether to show itself.
    RateAppPanel::winGameCount = wins;
    engine::GameObject* root = world.Create("RateAppPanel");
    engine::GameObject* fade = world.Create("Fade", root);
    engine::GameObject* popUp = world.Create("Panel", root);
    // Both parts start hidden, so an active pop-up after the two frames below means that the panel
    // opened it.
    fade->SetActive(false);
    popUp->SetActive(false);
    auto* window = root->AddComponent<ModalWindowCtrl>();
    window->fade = fade;
    window->popUp = popUp;
    panel = root->AddComponent<RateAppPanel>();
    panel->ratePanel = window;
    world.Step(2);
    // Sampled before the extra second, so the result tells whether the prompt opened at once.
    shownAtStart = popUp->activeSelf();
    world.AdvanceSeconds(1);
    return panel;
  }
  // Moves the date on from wherever it stands, so successive calls add up.
  void Days(double days) { world.clock().SetNow(world.runtime().deviceClock().Now().AddDays(days)); }
  engine::Preferences& prefs() { return world.runtime().preferences(); }

  testing_support::TestWorld world;
  RateAppPanel* panel = nullptr;
  bool shownAtStart = false;
};

TEST_F(RateDevice, ShownAfterThreeWinsSnoozedThreeDaysAndNeverAfterTheThirdLater) {
  struct Step {
    const char* name;
    double daysBefore;
    int wins;
    bool shown;
    const char* press;  // "later", "close" or nothing
  };
  // The waits are cumulative: 2.9 days and then 0.2 make 3.1 days since the first "later", just
  // past the three-day limit. The last row waits 10 days, so a snooze cannot be what hides the
  // prompt.
  const Step steps[] = {
      {"two wins are not enough", 0, 2, false, nullptr},
      {"three wins", 0, 3, true, "later"},
      {"2.9 days after the first later", 2.9, 3, false, nullptr},
      {"3.1 days after it", 0.2, 3, true, "later"},
      {"three days after the second later", 3.1, 3, true, "later"},
      {"the third later was a refusal", 10, 3, false, nullptr},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Days(s.daysBefore);
    Launch(s.wins);
    EXPECT_EQ(shownAtStart, s.shown);
    if (s.shown) {
      EXPECT_EQ(RateAppPanel::winGameCount, 0) << "showing starts the count again";
    }
    if (s.press && std::string(s.press) == "later") panel->OpenLinkAnotherTime();
  }
  // The third "later" does not raise the counter to 3. It sets the same flag as closing the panel
  // does, and that flag is what ends the prompts.
  EXPECT_EQ(prefs().GetInt(RateAppPanel::kRejections), 2);
  EXPECT_EQ(prefs().GetInt(RateAppPanel::kLinkOpened), 1);
}

TEST_F(RateDevice, RatingOrClosingEndsThePromptsForGood) {
  Launch(3)->ClosePanel();
  EXPECT_EQ(prefs().GetInt(RateAppPanel::kLinkOpened), 1);
  Launch(3);
  EXPECT_FALSE(shownAtStart);
}

TEST_F(RateDevice, APostponementStoredInAnotherLanguagesFormCountsAsPast) {
  // This text cannot be read as a date. Such a value must not block the prompt, so it counts as a
  // wait that is already over.
  prefs().SetString(RateAppPanel::kCurrentDay, "31.12.2026 Uhr 23 und 59");
  Launch(3);
  EXPECT_TRUE(shownAtStart);
  // A date the device culture writes itself reads back.
  panel->OpenLinkAnotherTime();
  EXPECT_FALSE(prefs().GetString(RateAppPanel::kCurrentDay).empty());
  // No time has been added since "later" was pressed. A stored date that failed to read back would
  // count as past and show the prompt again, so its absence proves the round trip.
  Launch(3);
  EXPECT_FALSE(shownAtStart);
}

}  // namespace
