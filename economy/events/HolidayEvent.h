// The holiday calendar of the main menu: a dated login calendar of daily coins.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/events/EventCalendar.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}
class HolidayDailyReward;

// The days' statuses, stored as JSON under "currentHolidayStatus3".
struct HolidayStatus {
  std::vector<int> holidayDayStatus;
};
ENGINE_RECORD(HolidayStatus, holidayDayStatus)

// Its button is shown only inside the calendar's window. The popup shows one tile per day of the
// window; today's tile can be collected once (its coins, saved at once), and a day that passed
// without a collection turns missed when the popup is next opened. An older state under
// "currentHolidayStatus2" is deleted; a stored state that does not read, or holds another number
// of days, starts over with every day closed.
class HolidayEvent final : public engine::Component {
 public:
  enum class DailyRewardStatus { closed = 0, opend = 1, collected = 2, missed = 3 };
  static constexpr const char* newHolidayID = "currentHolidayStatus3";
  static constexpr const char* oldHolidayID = "currentHolidayStatus2";
  using TileFactory = std::function<HolidayDailyReward*(engine::GameObject& holder)>;

  explicit HolidayEvent(EventCalendar calendar = EventCalendar::BuiltIn());

  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;
  engine::Handle<engine::GameObject> holidayEventFade, holidayEventPopUp, holidayEventButton;
  engine::Handle<engine::Button> collectButton;
  TileFactory dayTemplate;
  engine::Handle<engine::RectTransform> daysHolder, daysScrollArea;

  void ShowHolidayEventPopUp();
  void HideHolidayEventPopUp();
  void ClaimReward();

  int currentDayIndex() const { return currentDayIndex_; }
  DailyRewardStatus StatusOf(int day) const;
  const std::vector<engine::Handle<HolidayDailyReward>>& tiles() const { return holidayDailyReward; }
  const EventCalendar& calendar() const { return calendar_; }

  std::string TypeName() const override { return "HolidayEvent"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  void SpawnDaysElements();
  void SetUpCalculateDays();
  void SetUpPopUp();
  void SetHolidayDailyReward();
  engine::Routine MoveToCurrentDay();
  void Save();

  EventCalendar calendar_;
  std::vector<engine::Handle<HolidayDailyReward>> holidayDailyReward;
  HolidayStatus currentHolidayStatus;
  int currentDayIndex_ = 0;
};
