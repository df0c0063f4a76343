// The achievement texts converter and the achievement event forwarder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "profile/Achievements/AchievementHandler.h"
#include "profile/Achievements/MobileAchievemnt.h"
#include "profile/Tools/ParceChangeVDF.h"
#include "tests/support/TestSourceDir.h"
#include "tests/support/TestWorld.h"

namespace {

// Runs the ParceChangeVDF converter on a fixture and on damaged input, checking what it parsed and
// logged, and then checks that AchievementHandler passes a kill to whichever receiver it holds. A
// converter test sets the text, steps the world once, and reads the result from the component and
// from the world's log, filtered by level. The handler is one object for the whole process, so the
// test that swaps its receiver must put the old one back.
std::string ReadFixture() {
  std::ifstream in(testing_support::TestSourceDir() / "profile/fixtures/achievement-texts.json");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Keeps the order of the log, which the converter test needs to find the last two lines.
std::vector<std::string> Lines(testing_support::TestWorld& world, engine::LogLevel level) {
  std::vector<std::string> out;
  for (const auto& e : world.log().Entries())
    if (e.level == level) out.push_back(e.message);
  return out;
}

ParceChangeVDF* StartConverter(testing_support::TestWorld& world, const std::string& text) {
  auto* converter = world.Create("ParceChangeVDF")->AddComponent<ParceChangeVDF>();
  // The text has to be in place before the step, because the results are read straight after it.
  converter->Text = text;
  world.Step();
  return converter;
}

TEST(ParceChangeVDFTest, LogsTheTextsAndTheTokenFileOfEveryLanguage) {
  testing_support::TestWorld world;
  const std::string text = ReadFixture();
  // A fixture that can't be opened gives an empty string and no exception, so it is caught here
  // and not mistaken for a parse failure.
  ASSERT_FALSE(text.empty());
  ParceChangeVDF* converter = StartConverter(world, text);

  ASSERT_TRUE(converter->parsed().has_value());
  const std::vector<StartJson>& rows = converter->parsed()->achiv;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].SteamLanguageID, "NEW_ACHIEVEMENT_11_1");
  EXPECT_EQ(rows[0].japanese, "最初の一斉射撃");
  EXPECT_EQ(rows[1].brazilian, "Almirante da frota");
  EXPECT_EQ(rows[1].russian, "") << "a language the designers left out is empty";

  // Two lines: the table as read, then the token file.
  const std::vector<std::string> logged = Lines(world, engine::LogLevel::Info);
  ASSERT_GE(logged.size(), 2u);
  // The table is the line before the last, counted from the end so that earlier Info lines do no
  // harm. ordered_json keeps the keys as written, which the order checks on the second line need;
  // plain json would sort them.
  const auto table = nlohmann::ordered_json::parse(logged[logged.size() - 2]);
  EXPECT_EQ(table["achiv"][1]["turkish"], "Filo amirali");
  EXPECT_EQ(table["achiv"][0].size(), 17u) << "the id and sixteen languages";
  const auto vdf = nlohmann::ordered_json::parse(logged.back());
  const std::vector<std::string> languages = {"russian", "english",    "romanian", "ukrainian", "polish",  "italian",
                                              "german",  "french",     "spanish",  "portuguese", "tchinese", "schinese",
                                              "korean",  "japanese",   "brazilian", "turkish"};
  ASSERT_EQ(vdf["lang"].size(), languages.size());
  std::size_t i = 0;
  for (const auto& [language, tok] : vdf["lang"].items()) {
    SCOPED_TRACE(language);
    EXPECT_EQ(language, languages[i++]);
    const auto& tokens = tok["Tokens"];
    ASSERT_EQ(tokens.size(), 98u);
    EXPECT_EQ(tokens.begin().key(), "NEW_ACHIEVEMENT_11_1_NAME");
    // The end iterator is stepped back once to reach the last key; with the first key this pins
    // both ends of the token order.
    EXPECT_EQ((--tokens.end()).key(), "NEW_ACHIEVEMENT_37_17_DESC");
    for (const auto& value : tokens) EXPECT_EQ(value, "") << "which text fills which token is not decided";
  }
  EXPECT_TRUE(Lines(world, engine::LogLevel::Error).empty());
}

TEST(ParceChangeVDFTest, DamagedTextIsAnErrorAndConvertsNothing) {
  // No text, text cut off, a number in place of the array, and a number in place of a string: the
  // last two are valid JSON and must still fail by type.
  for (const char* text : {"", "{\"achiv\": [", "{\"achiv\": 5}", "{\"achiv\": [{\"english\": 3}]}"}) {
    SCOPED_TRACE(text);
    testing_support::TestWorld world;
    ParceChangeVDF* converter = StartConverter(world, text);
    EXPECT_FALSE(converter->parsed().has_value());
    EXPECT_FALSE(converter->converted().has_value());
    ASSERT_EQ(Lines(world, engine::LogLevel::Error).size(), 1u);
    // rfind with position 0 matches only at the start, so this is a prefix check.
    EXPECT_EQ(Lines(world, engine::LogLevel::Error)[0].rfind("The achievement texts do not parse: ", 0), 0u);
  }
}

class CountingAchievement final : public Achievements::IAchievement {
 public:
  void OneKill() override { ++kills; }
  int kills = 0;
};

TEST(AchievementHandlerTest, ForwardsAKillToThePlatformsReceiverAndThePhonesIgnoreIt) {
  Achievements::AchievementHandler& handler = Achievements::AchievementHandler::Instance();
  EXPECT_EQ(&handler, &Achievements::AchievementHandler::Instance()) << "one handler for the process";
  ASSERT_NE(dynamic_cast<Achievements::MobileAchievemnt*>(handler.achievement.get()), nullptr);
  handler.KillOneShip();

  auto counting = std::make_unique<CountingAchievement>();
  // Taken before the move below, because the handler then owns the receiver. The pointer is good
  // only until the phones' receiver is put back, so the count is read before that.
  CountingAchievement* seen = counting.get();
  std::unique_ptr<Achievements::IAchievement> phones = std::move(handler.achievement);
  handler.achievement = std::move(counting);
  handler.KillOneShip();
  handler.KillOneShip();
  EXPECT_EQ(seen->kills, 2);
  handler.achievement = std::move(phones);
}

}  // namespace
