// Loading configuration tables by path, and reporting bad files and dangling references.
#include "engine/storage/DataTables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;

// The defaulted comparison covers all three fields, so one check on a whole record also catches a
// field that a load changed by mistake.
struct ShipClass {
  std::string id;
  int size = 1;
  std::vector<std::string> skins;
  bool operator==(const ShipClass&) const = default;
};
ENGINE_RECORD(ShipClass, id, size, skins)

// An asset folder of its own under the system's temporary folder, with a file just outside it
// that no table path may reach.
class DataTablesTest : public ::testing::Test {
 protected:
  // Output streams do not create folders, so the nested folder is made here before any test writes
  // into it. The body runs after the members are built, so tables_ is constructed before this code
  // has made the data folder.
  DataTablesTest() {
    fs::create_directories(assets() / "GameShips" / "Ships Classic");
    Write(root_ / "secret.json", R"({"id":"outside"})");
  }

  fs::path assets() const { return root_ / "data"; }
  // An existing file is replaced, and the stream closes on return, so a load that follows sees the
  // complete text.
  void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  // Searches everything logged since the last Clear, so a test with several cases must clear the
  // sink between them.
  bool ErrorNames(const std::string& text) const {
    for (const auto& e : sink_.Entries())
      if (e.level == engine::LogLevel::Error && e.message.find(text) != std::string::npos) return true;
    return false;
  }

  testing_support::ScratchDataDir scratch_;
  // Members are built in this order and depend on it: assets() reads root_, which needs scratch_,
  // and tables_ needs both assets() and log_.
  const fs::path& root_ = scratch_.path();
  engine::Logger log_;
  engine::MemoryLogSink sink_{log_};
  engine::DataTables tables_{assets(), log_};
};

TEST_F(DataTablesTest, LoadsATableByAPathWithSpaces) {
  // The loader is given the path without its extension and adds ".json" itself.
  Write(assets() / "GameShips" / "Ships Classic" / "Ship Classic 2.json", R"({"id":"cruiser","size":3})");
  const auto json = tables_.LoadJson("GameShips/Ships Classic/Ship Classic 2");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->at("id"), "cruiser");
  EXPECT_TRUE(sink_.Entries().empty());
}

TEST_F(DataTablesTest, ATableReadAgainFollowsItsFileAndEveryCopyIsItsOwn) {
  const fs::path file = assets() / "ships.json";
  Write(file, R"({"id":"cruiser","size":3})");
  auto first = tables_.LoadJson("ships");
  ASSERT_TRUE(first);
  (*first)["size"] = 9;  // a reader's own copy: the next reader gets the file's table
  // A second set of tables over the same folder must read 3 from the file, not the 9 written into
  // the first reader's copy.
  engine::DataTables other(assets(), log_);
  EXPECT_EQ(other.LoadJson("ships")->at("size"), 3);
  // Rewritten at once with the same length: the new text is what is read.
  Write(file, R"({"id":"cruiser","size":4})");
  EXPECT_EQ(tables_.LoadJson("ships")->at("size"), 4);
  // The text stops right after the colon. The load has to fail rather than fall back on the table
  // read successfully a moment earlier.
  Write(file, R"({"id":"cruiser","size":)");
  EXPECT_FALSE(tables_.LoadJson("ships"));
  EXPECT_TRUE(ErrorNames("ships.json"));
}

TEST_F(DataTablesTest, AMissingOrDamagedFileIsReportedByName) {
  Write(assets() / "broken.json", R"({"id":"cruiser",)");
  Write(assets() / "empty.json", "");
  struct Case {
    const char* path;
    const char* file;
  };
  // The last case names an existing folder: it is GameShips.json that is looked for, so the folder
  // does not count as a table.
  for (const Case& c : {Case{"GameShips/absent", "absent.json"}, Case{"broken", "broken.json"},
                        Case{"empty", "empty.json"}, Case{"GameShips", "GameShips.json"}}) {
    SCOPED_TRACE(c.path);
    sink_.Clear();
    EXPECT_FALSE(tables_.LoadJson(c.path));
    EXPECT_TRUE(ErrorNames(c.file));
  }
}

TEST_F(DataTablesTest, PathsThatLeaveTheDataFolderAreRefused) {
  // "GameShips/../../secret" goes down one level and up two, ending at the real secret.json, so
  // the refusal cannot come from a missing file. The last path is given its length, 7, because
  // otherwise the string would end at the zero byte after "sec".
  const std::string bad[] = {
      "", "../secret", "GameShips/../../secret", "..", (root_ / "secret").string(), std::string("sec\0ret", 7)};
  for (const std::string& path : bad) {
    SCOPED_TRACE(path);
    sink_.Clear();
    EXPECT_FALSE(tables_.LoadJson(path));
    EXPECT_TRUE(ErrorNames("not a path inside the data folder"));
  }
  // ".." climbs only as a whole segment; inside a name it is just a name.
  Write(assets() / "..ships.json", "{}");
  EXPECT_TRUE(tables_.LoadJson("..ships"));
}

TEST_F(DataTablesTest, LoadsRecordsAndReportsTheFileAndFieldOfABadOne) {
  Write(assets() / "GameShips" / "good.json", R"({"id":"sub","skins":["rust","navy"],"comment":"ignored"})");
  Write(assets() / "GameShips" / "bad.json", R"({"id":"sub","skins":["rust",7]})");
  // The good file has no "size", so the 3 set beforehand must survive the load, while the unlisted
  // "comment" key is ignored.
  ShipClass ship;
  ship.size = 3;
  ASSERT_TRUE(tables_.LoadRecord("GameShips/good", ship));
  EXPECT_EQ(ship, (ShipClass{"sub", 3, {"rust", "navy"}}));

  // The first skin is valid and the second is a number, so the load fails halfway through the
  // list. The record must still hold both earlier skins, with nothing half written.
  EXPECT_FALSE(tables_.LoadRecord("GameShips/bad", ship));
  EXPECT_EQ(ship, (ShipClass{"sub", 3, {"rust", "navy"}}));
  EXPECT_TRUE(ErrorNames("bad.json': field 'skins[1]'"));
}

TEST(ReferenceCheck, NamesTheFileAndEntryOfEveryDanglingReference) {
  const std::set<std::string> skins = {"rust", "navy"};
  engine::ReferenceCheck check;
  check.Require("GameShips/sub.json", "sub", "skin", "rust", skins);
  EXPECT_TRUE(check.ok());
  // One failure is enough to turn ok() false for good here, and the messages are kept in the order
  // of the calls.
  check.Require("GameShips/sub.json", "sub", "skin", "gold", skins);
  check.Require("Shop/offers.json", "offer 3", "skin", "", skins);
  EXPECT_FALSE(check.ok());
  EXPECT_EQ(check.errors(), (std::vector<std::string>{
                                "GameShips/sub.json: entry 'sub' refers to unknown skin 'gold'",
                                "Shop/offers.json: entry 'offer 3' refers to unknown skin ''",
                            }));
}

}  // namespace
