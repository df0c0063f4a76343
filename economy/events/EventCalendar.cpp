// Reading and checking the event calendar.
#include "economy/events/EventCalendar.h"

#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"

namespace {

// Supplies the settings of the dated events, either wholly from the data file or wholly from the
// built-in season, never a mix. Load reads the record and keeps it only when Check finds no error.
// Dates stay text in the record and are parsed anew on each call of the accessors.
const std::string kFile = std::string(EventCalendar::kPath) + ".json";
// Matches rewardBoxAmount in BirthdayEventStatsHandler; change both together, since stored status
// lists of another length are reset.
constexpr int kBirthdayBoxes = 5;

// Unreadable text becomes the earliest date: as a start it would leave the window open from the
// beginning, as an end it would keep it shut. Check therefore tests the text with Reads instead of
// looking at the result.
engine::DateTime Read(const std::string& text) {
  return engine::DateTime::ParseExact(text, engine::DateTime::kStorageFormat).value_or(engine::DateTime::MinValue());
}

bool Reads(const std::string& text) {
  return engine::DateTime::ParseExact(text, engine::DateTime::kStorageFormat).has_value();
}

}  // namespace

engine::DateTime EventCalendar::HolidayStart() const { return Read(holiday.startDate); }
// With a midnight start and 15 days, the end is the midnight after day 15, so the last day counts
// in full.
engine::DateTime EventCalendar::HolidayEnd() const { return HolidayStart().AddDays(holiday.days); }
engine::DateTime EventCalendar::BirthdayStart() const { return Read(birthday.startDate); }
engine::DateTime EventCalendar::BirthdayEnd() const { return Read(birthday.endDate); }

EventCalendar EventCalendar::BuiltIn() {
  EventCalendar c;
  // The dates, the 15 days and the win cap come from the member defaults, so this list must keep
  // 15 amounts.
  c.holiday.rewardAmount = {50, 60, 80, 100, 130, 160, 320, 200, 250, 310, 390, 490, 610, 760, 1520};
  using Item = MonetisationBundlesConfig::BundleItems;
  c.birthday.boxes = {
      {3, {Item("money", 300), Item("bomb1", 4)}},
      {6, {Item("money", 300), Item("bomb2", 4)}},
      {9, {Item("money", 400), Item("bomb3", 3)}},
      {12, {Item("money", 500), Item("radar", 1)}},
      {15,
       {Item("money", 900), Item("bomb1", 4), Item("bomb2", 4), Item("bomb3", 4), Item("radar", 2),
        Item("bombHor", 2), Item("bombVert", 2)}},
  };
  c.birthday.gift = {"bundle1",
                     30,
                     {Item("money", 900), Item("bomb1", 6), Item("bomb2", 6), Item("bomb3", 6), Item("radar", 4),
                      Item("bombHor", 4), Item("bombVert", 4)}};
  return c;
}

std::vector<std::string> EventCalendar::Check() const {
  std::vector<std::string> errors;
  if (!Reads(holiday.startDate)) errors.push_back(kFile + ": holiday.startDate '" + holiday.startDate + "' is not a date");
  if (holiday.days < 1) errors.push_back(kFile + ": holiday.days must be at least 1");
  if (static_cast<int>(holiday.rewardAmount.size()) != holiday.days)
    errors.push_back(kFile + ": holiday.rewardAmount needs one amount for each of the " +
                     std::to_string(holiday.days) + " days");
  for (const char* field : {"startDate", "endDate"}) {
    const std::string& text = std::string(field) == "startDate" ? birthday.startDate : birthday.endDate;
    if (!Reads(text)) errors.push_back(kFile + ": birthday." + field + " '" + text + "' is not a date");
  }
  // Compared only when both dates read, as a bad date would otherwise raise a second, misleading
  // error. Equal dates fail too, because a window with both bounds excluded would hold no moment.
  if (Reads(birthday.startDate) && Reads(birthday.endDate) && BirthdayEnd() <= BirthdayStart())
    errors.push_back(kFile + ": the birthday window ends before it starts");
  if (static_cast<int>(birthday.boxes.size()) != kBirthdayBoxes)
    errors.push_back(kFile + ": birthday.boxes needs " + std::to_string(kBirthdayBoxes) + " boxes");
  if (birthday.maxWinAmount < 1) errors.push_back(kFile + ": birthday.maxWinAmount must be at least 1");
  return errors;
}

EventCalendar EventCalendar::Load(const engine::DataTables& tables, engine::Logger& log) {
  EventCalendar loaded;
  if (!tables.LoadRecord(kPath, loaded)) return BuiltIn();
  const std::vector<std::string> errors = loaded.Check();
  // Every error is logged before falling back, so one run shows all that is wrong in the file.
  for (const std::string& error : errors) log.Error(error);
  return errors.empty() ? loaded : BuiltIn();
}
