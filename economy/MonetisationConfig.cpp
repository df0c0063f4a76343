// The built-in daily reward table.
#include "economy/MonetisationConfig.h"

DailyAllData DailyAllData::GetDefault() {
  DailyAllData d;
  // Gold is the fifth argument, ahead of the radar: day 3 grants 400 gold and no weapons.
  d.Data = {
      DailyData(1, 0, 0, 0, 100, 0, 0, 0), DailyData(2, 1, 0, 0, 0, 0, 0, 0), DailyData(3, 0, 0, 0, 400, 0, 0, 0),
      DailyData(4, 0, 2, 0, 0, 0, 0, 0),   DailyData(5, 0, 0, 3, 0, 0, 0, 0),
  };
  return d;
}
