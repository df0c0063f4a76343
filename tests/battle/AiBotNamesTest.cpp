// The computer's display names and the support-bot switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/ai/BotNameList.h"
#include "battle/ai/SupportBotSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

std::map<std::string, int> Draws(const BotNameList& list, int n) {
  // The fixed seed gives the same counts on every run, so the tolerances below cannot fail now and
  // then.
  engine::Random random(3);
  std::map<std::string, int> out;
  for (int i = 0; i < n; ++i) ++out[list.GetRandomName(random)];
  return out;
}

TEST(BotNameListTest, TheLastNameHasNineChancesWhereTheOthersHaveTen) {
  const int n = 29000;
  const auto draws = Draws(BotNameList{{"Ada", "Bo", "Cy"}}, n);
  // Must stop the test here if a name is missing, because at() would throw.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_NEAR(draws.at("Ada") / double(n), 10.0 / 29, 0.012);
  EXPECT_NEAR(draws.at("Bo") / double(n), 10.0 / 29, 0.012);
  // The three names share 10 + 10 + 9 = 29 chances. This line tells the rule from an even draw:
  // 9/29 is about 0.310, and 1/3 lies outside the tolerance.
  EXPECT_NEAR(draws.at("Cy") / double(n), 9.0 / 29, 0.012);
}

TEST(BotNameListTest, OneNameIsAlwaysGivenAndNoNameGivesBot) {
  EXPECT_EQ(Draws(BotNameList{{"Solo"}}, 200), (std::map<std::string, int>{{"Solo", 200}}));
  EXPECT_EQ(Draws(BotNameList{}, 10), (std::map<std::string, int>{{"Bot", 10}}));
}

TEST(BotNameListTest, TheShippedNamesLoad) {
  testing_support::TestWorld w;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  auto list = BotNameList::Load(tables, BotNameList::kDefaultPath, w.runtime().log());
  ASSERT_TRUE(list);
  EXPECT_GE(list->Names.size(), 2u);
}

// Indexes in the message count from zero, and a repeat is reported at its later place: the second
// "Ada" is Names[2]. A name of blanks counts as empty.
TEST(BotNameListTest, ABadTableIsRefusedNamingTheFileAndEntry) {
  struct Case {
    const char* name;
    const char* text;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"empty name", R"({"Names": ["Ada", "  "]})", "Names[1]"},
      {"repeated name", R"({"Names": ["Ada", "Bo", "Ada"]})", "Names[2]"},
      {"not a list", R"({"Names": "Ada"})", "names"},
      {"damaged file", R"({"Names": [)", "bots/names"},
  };
  testing_support::ScratchDataDir dir;
  std::filesystem::create_directories(dir / "bots");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case starts a new log, so a message from an earlier case cannot satisfy the
    // check.
    testing_support::TestWorld w;
    dir.Write("bots/names.json", c.text);
    engine::DataTables tables(dir.path(), w.runtime().log());
    EXPECT_FALSE(BotNameList::Load(tables, "bots/names", w.runtime().log()));
    EXPECT_TRUE(w.log().Contains(c.logged));
  }
}

TEST(SupportBotSelectorTest, OnCreationTheSupportBotGoesAndThePlayerShows) {
  testing_support::TestWorld w;
  engine::GameObject* player = w.Create("player");
  player->SetActive(false);
  // The handle turns false once its object is destroyed, which is how the removal is seen below.
  engine::Handle<engine::GameObject> supportBot(w.Create("support bot"));
  {
    // The selector acts on creation, so both fields have to be set before this scope closes.
    engine::Runtime::ConstructionScope scope(w.runtime());
    auto* selector = w.CreateWith<SupportBotSelector>("selector");
    selector->Player = player;
    selector->SupportBot = supportBot;
  }
  w.Step();
  EXPECT_TRUE(player->activeSelf());
  EXPECT_FALSE(supportBot);
  // Either object may be missing.
  w.CreateWith<SupportBotSelector>("empty selector");
  w.Step();
}

}  // namespace
