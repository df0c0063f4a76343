// The holiday calendar.
#include "economy/events/HolidayEvent.h"

#include "economy/events/HolidayDailyReward.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"

namespace {
// Runs the calendar from the saved day statuses. Start loads or resets them and spawns the tiles;
// opening the popup works out today's index from the device clock, brings the statuses up to date
// and then draws the button and tiles from them. ClaimReward acts on the index left by the last
// opening, so that opening has to come before a claim. The statuses and currentDayIndex_ are the
// state these steps share.
constexpr float kRowDelay = 0.25f, kRowFade = 0.25f;                            // the tiles' fade-in, seconds
constexpr float kButtonDelay = 0.35f, kButtonTime = 0.25f, kButtonScale = 0.6f;  // the collect button
constexpr float kScrollDelay = 0.2f;                                             // seconds before the row moves

// The fades below need a CanvasGroup. One is added at the first call, and later calls find that
// same one.
engine::CanvasGroup* GroupOf(engine::GameObject& go) {
  auto* group = go.GetComponent<engine::CanvasGroup>();
  return group ? group : go.AddComponent<engine::CanvasGroup>();
}
}  // namespace

HolidayEvent::HolidayEvent(EventCalendar calendar) : calendar_(std::move(calendar)) {}

void HolidayEvent::Inject(engine::Injector& injector) {
  // A handler that was set beforehand is kept. The lookup may leave it null, which ClaimReward
  // checks.
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void HolidayEvent::Start() {
  engine::Runtime& rt = runtime();
  engine::Preferences& prefs = rt.preferences();
  if (!prefs.GetString(oldHolidayID).empty()) prefs.DeleteKey(oldHolidayID);
  const int days = calendar_.holiday.days;
  const std::string text = prefs.GetString(newHolidayID);
  HolidayStatus stored;
  // The length has to equal the calendar's days because every status is looked up by day number.
  // With 7 days, a stored list of 5 is dropped, even if it parses.
  if (!text.empty() && engine::FromJson(text, stored) && static_cast<int>(stored.holidayDayStatus.size()) == days) {
    currentHolidayStatus = std::move(stored);
  } else {
    // The fresh state is saved at once, so the next start finds a list of the right length.
    currentHolidayStatus.holidayDayStatus.assign(days, static_cast<int>(DailyRewardStatus::closed));
    Save();
  }
  const bool inside =
      EventCalendar::Inside(rt.deviceClock().Now(), calendar_.HolidayStart(), calendar_.HolidayEnd());
  // The button's visibility is settled once, here. The popup reads the clock again each time it
  // opens.
  if (holidayEventButton) holidayEventButton->SetActive(inside);
  SpawnDaysElements();
}

void HolidayEvent::Save() { runtime().preferences().SetString(newHolidayID, engine::ToJson(currentHolidayStatus)); }

HolidayEvent::DailyRewardStatus HolidayEvent::StatusOf(int day) const {
  const auto& s = currentHolidayStatus.holidayDayStatus;
  // A day outside the list reads as closed, so it can neither show the collect button nor be
  // claimed.
  if (day < 0 || day >= static_cast<int>(s.size())) return DailyRewardStatus::closed;
  return static_cast<DailyRewardStatus>(s[day]);
}

void HolidayEvent::SpawnDaysElements() {
  if (!dayTemplate || !daysHolder) return;
  // Tiles are later found by position, so position equals day only while the factory returns a
  // tile for each day; a null result is left out.
  for (int i = 0; i < calendar_.holiday.days; ++i)
    if (HolidayDailyReward* tile = dayTemplate(daysHolder->gameObject())) holidayDailyReward.emplace_back(tile);
}

void HolidayEvent::ShowHolidayEventPopUp() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  PopUpAnimations::ShowPopUpAnim(holidayEventFade.get(), holidayEventPopUp.get());
  const engine::DateTime now = runtime().deviceClock().Now();
  // The cast drops the fraction: 2.9 days after the start gives index 2, the third day.
  currentDayIndex_ = static_cast<int>((now - calendar_.HolidayStart()).TotalDays());
  if (currentDayIndex_ < 0 || currentDayIndex_ >= calendar_.holiday.days) return;
  // The statuses must be updated first, since both the button and the tiles are drawn from
  // StatusOf.
  SetUpCalculateDays();
  SetUpPopUp();
  SetHolidayDailyReward();
  StartCoroutine(MoveToCurrentDay(), "MoveToCurrentDay");
}

void HolidayEvent::HideHolidayEventPopUp() {
  PopUpAnimations::HidePopUpAnim(holidayEventFade.get(), holidayEventPopUp.get());
}

void HolidayEvent::SetUpCalculateDays() {
  auto& s = currentHolidayStatus.holidayDayStatus;
  // Only closed days change, so collected ones keep their status. With index 2, three closed days
  // become missed, missed, opend. Nothing is saved here: the result reaches storage with the next
  // claim, and until then it can be worked out again from the clock.
  for (int i = 0; i <= currentDayIndex_ && i < static_cast<int>(s.size()); ++i)
    if (s[i] == static_cast<int>(DailyRewardStatus::closed))
      s[i] = static_cast<int>(i == currentDayIndex_ ? DailyRewardStatus::opend : DailyRewardStatus::missed);
}

void HolidayEvent::SetUpPopUp() {
  engine::Runtime& rt = runtime();
  if (daysHolder) {
    engine::CanvasGroup* row = GroupOf(daysHolder->gameObject());
    row->alpha = 0;
    UiTweens::Alpha(rt, *row, 1, kRowFade).SetDelay(kRowDelay);
  }
  if (!collectButton) return;
  engine::GameObject& button = collectButton->gameObject();
  if (StatusOf(currentDayIndex_) != DailyRewardStatus::opend) {
    button.SetActive(false);
    return;
  }
  // ClaimReward switches the button off, so it has to be made usable again for a new day.
  collectButton->SetInteractable(true);
  engine::CanvasGroup* group = GroupOf(button);
  // Alpha and scale are set before the button is activated; otherwise it would show at full size
  // until the delayed tweens begin.
  group->alpha = 0;
  button.transform().SetLocalScale({kButtonScale, kButtonScale, 1});
  button.SetActive(true);
  engine::Tween::Scale(rt, button.transform(), 1.f, kButtonTime).SetDelay(kButtonDelay);
  UiTweens::Alpha(rt, *group, 1, kButtonTime).SetDelay(kButtonDelay);
}

void HolidayEvent::SetHolidayDailyReward() {
  for (int i = 0; i < static_cast<int>(holidayDailyReward.size()); ++i)
    if (HolidayDailyReward* tile = holidayDailyReward[i].get()) {
      // A reward list shorter than the calendar counts as 0 coins for the remaining days. The tile
      // receives the day counted from 1.
      const int coins = i < static_cast<int>(calendar_.holiday.rewardAmount.size()) ? calendar_.holiday.rewardAmount[i] : 0;
      tile->SetDailyReward(StatusOf(i), i + 1, coins);
    }
}

engine::Routine HolidayEvent::MoveToCurrentDay() {
  co_await engine::Wait::Seconds(kScrollDelay);
  // Checked after the wait, because the row or the tiles may have gone in the meantime.
  if (!daysHolder || !daysScrollArea || currentDayIndex_ >= static_cast<int>(holidayDailyReward.size())) co_return;
  HolidayDailyReward* tile = holidayDailyReward[currentDayIndex_].get();
  if (!tile) co_return;
  engine::Transform& row = daysHolder->transform();
  const engine::Vec3 at = row.position();
  // Shifts the row by the gap between the scroll area and today's tile. With the row at 100, the
  // area at 300 and the tile at 500, the row goes to -100, and a tile that moves with it lands at
  // 300.
  const float x = at.x + daysScrollArea->transform().position().x - tile->transform().position().x;
  row.SetPosition({x, at.y, 0});
}

void HolidayEvent::ClaimReward() {
  if (currentDayIndex_ < 0 || currentDayIndex_ >= calendar_.holiday.days ||
      StatusOf(currentDayIndex_) != DailyRewardStatus::opend)
    return;
  engine::Runtime& rt = runtime();
  if (collectButton) {
    collectButton->SetInteractable(false);
    engine::GameObject& button = collectButton->gameObject();
    // The tween may outlive the button, so the callback holds a handle and tests it.
    engine::Handle<engine::GameObject> held(&button);
    engine::Tween::Scale(rt, button.transform(), kButtonScale, kButtonTime).OnComplete([held] {
      if (held) held->SetActive(false);
    });
    UiTweens::Alpha(rt, *GroupOf(button), 0, kButtonTime);
  }
  if (currentDayIndex_ < static_cast<int>(holidayDailyReward.size()))
    if (HolidayDailyReward* tile = holidayDailyReward[currentDayIndex_].get()) tile->DailyRewardCollected();
  // An index past the list would have read as closed above, so this write stays in range. Marking
  // the day before the payout makes a repeated call stop at the opening check.
  currentHolidayStatus.holidayDayStatus[currentDayIndex_] = static_cast<int>(DailyRewardStatus::collected);
  Save();
  const int coins = currentDayIndex_ < static_cast<int>(calendar_.holiday.rewardAmount.size())
                        ? calendar_.holiday.rewardAmount[currentDayIndex_]
                        : 0;
  if (_userStatsHandler) {
    _userStatsHandler->IncrementGoldByValue(coins);
    _userStatsHandler->SaveUserStats();
  }
  // The button is still active here, as its shrink has only begun, and the coins start from its
  // position.
  if (collectButton)
    if (CoinsFlyAnimation* fly = CoinsFlyAnimation::InstanceOf(rt)) fly->SpawnAndAnimateCoins(collectButton->transform());
}
