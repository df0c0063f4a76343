// The start-up checks: the shipped tables pass, and every damaged copy stops the start with one
// message naming its file, row and field.
#include "app/DataCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/RunChecks.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteTable.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"
#include "shell/sound/SoundConfigLoader.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Runs the start-up data check over the shipped tables and over scratch copies of them; its answer
// is a list of fault lines, and an empty list is a pass. Joined turns that list into one string to
// compare and print. DamagedCopy gives a case its own copy to edit on disk, so the shipped files
// stay as they are. The later tests run checks and real loads over one copy in turn, because a
// passing check leaves results in state shared by the whole process, and those must not hide a
// later edit.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

TEST(StartupCheck, TheShippedDataPasses) {
  // Comparing the text with "" instead of testing the list for emptiness makes a failure print the
  // fault lines themselves.
  EXPECT_EQ(Joined(app::CheckShippedData(engine::DataTables::ShippedAssetDir())), "");
}

// A copy of the shipped data with one table changed.
struct DamagedCopy {
  testing_support::ScratchDataDir dir;
  // The tables sit in a subfolder, which leaves room beside them for the separate player directory
  // handed to StartupCheck.
  fs::path assets() const { return dir / "data"; }
  DamagedCopy() { fs::copy(engine::DataTables::ShippedAssetDir(), assets(), fs::copy_options::recursive); }
  // The table is named by its path under the assets without the ending, as in "quests/catalogue".
  // The whole file is parsed, changed in memory and written over; the ordered Json type keeps the
  // keys in file order.
  void Edit(const std::string& table, const std::function<void(Json&)>& change) const {
    const fs::path file = assets() / (table + ".json");
    std::ifstream in(file);
    Json json = Json::parse(in);
    change(json);
    // The temporary stream closes at the end of this statement, so the new text is written out
    // before a check or load reads the file.
    std::ofstream(file) << json.dump(1);
  }
  // Writes raw text, for contents that no edit of parsed Json can produce, such as a table cut off
  // in the middle or an empty file.
  void Replace(const std::string& table, const std::string& text) const {
    std::ofstream(assets() / (table + ".json")) << text;
  }
};

// Each case is judged twice: CheckShippedData must give a line holding every part of the case's
// message, and StartupCheck must return 1 and print that it is not starting. For the duplicate
// score id, rows[2] is given the Id 'HIT', so one line has to hold score.json, rows[2], 'Id' and
// the words that 'HIT' is used twice.
TEST(StartupCheck, EveryDamagedTableStopsTheStartWithAMessageNamingFileRowAndField) {
  struct Case {
    const char* name;
    std::function<void(const DamagedCopy&)> damage;
    std::vector<std::string> message;  // all of these in one line
  };
  const Case cases[] = {
      {"a field of the wrong type",
       [](const DamagedCopy& d) { d.Edit("quests/catalogue", [](Json& j) { j["questStatsElement"][0]["actionId"] = "zero"; }); },
       {"catalogue.json", "questStatsElement[0]", "actionId"}},
      {"a score row without its value",
       [](const DamagedCopy& d) { d.Edit("profile/score", [](Json& j) { j["rows"][1].erase("Value"); }); },
       {"score.json", "rows[1]", "'Value' is missing"}},
      {"a duplicate score id",
       [](const DamagedCopy& d) { d.Edit("profile/score", [](Json& j) { j["rows"][2]["Id"] = "HIT"; }); },
       {"score.json", "rows[2]", "'Id'", "'HIT' is used twice"}},
      {"a duplicate sound name",
       [](const DamagedCopy& d) { d.Edit("sound/sounds", [](Json& j) { j["sounds"][2]["name"] = "ButtonClickMain"; }); },
       {"sounds.json", "sounds[2]", "'name'", "'ButtonClickMain' is used twice"}},
      {"a missing sound row",
       [](const DamagedCopy& d) {
         d.Edit("sound/sounds", [](Json& j) {
           // The rows to keep go into a new array, since erasing from the array inside the
           // range-for would invalidate its iterators.
           Json kept = Json::array();
           for (auto& row : j["sounds"])
             if (row["soundType"] != "AutoPositioning") kept.push_back(row);
           j["sounds"] = kept;
         });
       },
       {"sounds.json", "'soundType'", "no row for 'AutoPositioning'"}},
      {"a hit effect naming a missing sprite",
       [](const DamagedCopy& d) { d.Edit("effects/hit_effects", [](Json& j) { j["Effects"][0]["MeshSprite"] = "gone"; }); },
       {"hit_effects.json", "Effects[0]", "'MeshSprite'", "unknown sprite 'gone'"}},
      {"a truncated table", [](const DamagedCopy& d) { d.Replace("profile/achievements", "{\"rows\": [{\"Id\": \"ach"); },
       {"achievements.json"}},
      {"garbage", [](const DamagedCopy& d) { d.Replace("bots/bot_names", "\x01\x02 not json"); }, {"bot_names.json"}},
      {"an empty table", [](const DamagedCopy& d) { d.Replace("quests/rewards", ""); }, {"rewards.json"}},
      {"the wrong shape", [](const DamagedCopy& d) { d.Replace("profile/gold", "[1, 2, 3]"); }, {"gold.json"}},
      {"a folder in place of a table",
       [](const DamagedCopy& d) {
         // The file has to go first, because no directory can be made at a path that a file still
         // holds.
         fs::remove(d.assets() / "effects/hit_effects.json");
         fs::create_directories(d.assets() / "effects/hit_effects.json");
       },
       {"hit_effects.json"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DamagedCopy copy;
    c.damage(copy);
    const std::vector<std::string> faults = app::CheckShippedData(copy.assets());
    bool found = false;
    for (const std::string& line : faults) {
      // Starts anew for each line, so a file name in one line and a field in another do not add up
      // to a match.
      bool all = true;
      for (const std::string& part : c.message) all &= line.find(part) != std::string::npos;
      found |= all;
    }
    EXPECT_TRUE(found) << Joined(faults);
    // Capturing starts only here, so the text examined below comes from StartupCheck and not from
    // the check above.
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::StartupCheck(copy.dir / "player", copy.assets()), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("not starting"), std::string::npos) << printed;
  }
}

// The tables of a passing check stay parsed for the process: a table damaged after it is read anew.
TEST(StartupCheck, ATableDamagedAfterAPassingCheckStopsTheNextCheck) {
  const DamagedCopy copy;
  ASSERT_EQ(Joined(app::CheckShippedData(copy.assets())), "");
  // The same path has just passed, so an answer taken from the tables kept by that check would be
  // a pass again; only a fresh read can see that rows[1] has lost its Value.
  copy.Edit("profile/score", [](Json& j) { j["rows"][1].erase("Value"); });
  const std::string faults = Joined(app::CheckShippedData(copy.assets()));
  EXPECT_NE(faults.find("'Value' is missing"), std::string::npos) << faults;
}

// The check leaves what its loaders made to the game's loads of the same tables: the first takes
// it, and it is what a load of its own gives; a table edited after the check is read as it is then.
TEST(StartupCheck, TheGamesLoadsAfterAPassingCheckReadEveryTableAsItIsThen) {
  engine::Logger log;
  struct Case {
    const char* name;
    const char* table;
    std::function<void(Json&)> edit;
    std::string edited;                                     // what the game's load reads after the edit
    // Has to read the same field that edit changes, as the result is compared with edited.
    std::function<std::string(const fs::path&)> gameLoad;  // the loader, as the game runs it
  };
  const Case cases[] = {
      {"the sound table", "sound/sounds", [](Json& j) { j["sounds"][0]["name"] = "Renamed"; }, "Renamed",
       [&](const fs::path& assets) { return SoundConfigLoader::Load(engine::DataTables(assets, log), log)->Sounds[0].name; }},
      {"the sprite table", "sprites", [](Json& j) { j["sprites"]["backdrop"]["color"] = "#ff0000"; },
       "1.000000 0.000000 0.000000",
       [&](const fs::path& assets) {
         engine::SpriteTable sprites(assets, log);
         sprites.LoadFile(assets / "sprites.json");
         const engine::Color c = sprites.Find("backdrop")->color;
         // The edited "#ff0000" is full red with no green or blue, and std::to_string prints six
         // decimals, which gives "1.000000 0.000000 0.000000".
         return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
       }},
      {"a ship skeleton", "skeletons/ship_eyes", [](Json& j) { j["name"] = "edited eyes"; }, "edited eyes",
       [&](const fs::path& assets) {
         return engine::SkeletonData::Load(engine::DataTables(assets, log), "skeletons/ship_eyes", log)->name;
       }},
      {"an animator graph", "animators/weapon_bee", [](Json& j) { j["name"] = "edited bee"; }, "edited bee",
       [&](const fs::path& assets) {
         return engine::AnimatorController::Load(engine::DataTables(assets, log), "animators/weapon_bee", log)->name;
       }},
  };
  engine::LoadHandOver& handOver = engine::LoadHandOver::Shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DamagedCopy copy;
    ASSERT_EQ(Joined(app::CheckShippedData(copy.assets())), "");
    // Counted after the check instead of fixed, since the store is shared by the process and other
    // tables wait in it too: with 12 waiting, one load has to leave 11.
    const std::size_t waiting = handOver.size();
    const std::string taken = c.gameLoad(copy.assets());
    EXPECT_EQ(handOver.size(), waiting - 1);
    EXPECT_EQ(taken, c.gameLoad(copy.assets()));  // made by the load itself this time

    // The loads above have used up what the first check left, so the check runs again before the
    // edit. What it leaves is then out of date, and the load has to give "Renamed" for the sound
    // table, not the name read before.
    ASSERT_EQ(Joined(app::CheckShippedData(copy.assets())), "");
    copy.Edit(c.table, c.edit);
    EXPECT_EQ(c.gameLoad(copy.assets()), c.edited);
  }
}

}  // namespace
