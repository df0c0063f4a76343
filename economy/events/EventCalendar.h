// The dated events' windows and rewards, read from the data folder.
#pragma once

#include <string>
#include <vector>

#include "economy/MonetisationBundlesConfig.h"
#include "engine/storage/JsonRecord.h"
#include "engine/time/DateTime.h"

namespace engine {
class DataTables;
class Logger;
}  // namespace engine

// A new season is a change of this file: the holiday calendar's first day, its length and the
// coins of each day; the birthday event's window, its win cap, its boxes and its one-time gift.
// Dates are local times in the storage format ("yyyy-MM-dd HH:mm:ss"); both windows are open
// strictly after their start and strictly before their end.
struct EventCalendar {
  static constexpr const char* kPath = "economy/events";

  struct Holiday {
    std::string startDate = "2020-06-25 00:00:00";
    int days = 15;
    std::vector<int> rewardAmount;  // coins of day 1, day 2, ...; one per day
  };
  struct BirthdayBox {
    int winAmount = 0;
    std::vector<MonetisationBundlesConfig::BundleItems> bundle_items;
  };
  struct Birthday {
    std::string startDate = "2020-07-27 00:00:00";
    std::string endDate = "2020-08-03 00:00:00";
    int maxWinAmount = 15;
    std::vector<BirthdayBox> boxes;  // five, in order of their win amounts
    MonetisationBundlesConfig::Bundles gift;
  };

  Holiday holiday;
  Birthday birthday;

  engine::DateTime HolidayStart() const;
  engine::DateTime HolidayEnd() const;  // the start plus the days
  engine::DateTime BirthdayStart() const;
  engine::DateTime BirthdayEnd() const;
  static bool Inside(engine::DateTime now, engine::DateTime start, engine::DateTime end) {
    return now > start && now < end;
  }

  // Reads and checks the file; what does not hold is reported with the file's name and the
  // built-in season stands in its place.
  static EventCalendar Load(const engine::DataTables& tables, engine::Logger& log);
  std::vector<std::string> Check() const;
  // The shipped season (the one the file holds).
  static EventCalendar BuiltIn();
};

ENGINE_RECORD(EventCalendar::Holiday, startDate, days, rewardAmount)
ENGINE_RECORD(EventCalendar::BirthdayBox, winAmount, bundle_items)
ENGINE_RECORD(EventCalendar::Birthday, startDate, endDate, maxWinAmount, boxes, gift)
ENGINE_RECORD(EventCalendar, holiday, birthday)
