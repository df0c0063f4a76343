/*
 * Decides whether the rating prompt appears and records the player's answer in the preferences.
 * Start checks the stored postponement date, then ShowRateAppPanel checks the win count and the
 * kLinkOpened flag. OpenAppLink, ClosePanel and OpenLinkAnotherTime write the values those checks
 * read at later starts, and each ends by hiding the window.
 */
#include "shell/menus/RateAppPanel.h"

#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/storage/Preferences.h"
#include "engine/time/DateTime.h"
#include "platform/device/IDevice.h"
#include "shell/CheckForUpdate.h"
#include "shell/WebLink.h"
#include "shell/ui/PopupWindows.h"

void RateAppPanel::Inject(engine::Injector& injector) { device_ = injector.TryResolve<platform::IDevice>(); }

void RateAppPanel::Start() {
  _iosLink = CheckForUpdate::kIosStoreLink;
  _androidLink = CheckForUpdate::kAndroidStoreLink;
  engine::Runtime& rt = runtime();
  const std::string stored = rt.preferences().GetString(kCurrentDay, "");
  if (!stored.empty()) {
    const auto last = engine::DateTime::TryParse(stored, rt.deviceClock().culture());
    // The date is written and parsed with the device's culture. One stored 2.5 days ago returns
    // early below; one 3 days old goes on.
    if (!last) {
      rt.log().Log("Rate prompt: the last postponement '" + stored + "' does not read as a date; counted as past");
    } else if ((rt.deviceClock().Now() - *last).TotalDays() < kSnoozeDays) {
      return;
    }
  }
  ShowRateAppPanel();
}

void RateAppPanel::ShowRateAppPanel() {
  if (winGameCount < kWinsToAsk || runtime().preferences().GetInt(kLinkOpened, 0) > 0) return;
  if (ratePanel) ratePanel->ShowModalWindow();
  // Starting again from zero means a further three wins before another prompt.
  winGameCount = 0;
}

void RateAppPanel::OpenAppLink() {
  WebLink::Open(device_, _androidLink, runtime().log());
  runtime().preferences().SetInt(kLinkOpened, 1);
  Hide();
}

void RateAppPanel::ClosePanel() {
  runtime().preferences().SetInt(kLinkOpened, 1);
  Hide();
}

void RateAppPanel::OpenLinkAnotherTime() {
  engine::Runtime& rt = runtime();
  const int n = rt.preferences().GetInt(kRejections, 0);
  // Counts 0 and 1 become 1 and 2 with a fresh date; at 2 the flag is set instead.
  if (n < 2) {
    rt.preferences().SetInt(kRejections, n + 1);
    rt.preferences().SetString(kCurrentDay, rt.deviceClock().Now().ToString(rt.deviceClock().culture()));
  } else {
    rt.preferences().SetInt(kLinkOpened, 1);
  }
  Hide();
}

void RateAppPanel::Hide() {
  if (ratePanel) ratePanel->HideModalWindow();
}
