// Results an offering load leaves for the next load of the same tables, and every reason it does not.
#include "engine/storage/LoadHandOver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/ParsedFiles.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LoadHandOver;
using testing_support::ScratchDataDir;

// An asset folder with two tables, and a loader adding up their "n" through the data tables, the
// second table read by a load of its own inside the first.
class Sums {
 public:
  Sums() {
    Write("outer", 1);
    Write("inner", 2);
  }

  fs::path assets() const { return dir_.path(); }
  void Write(const std::string& table, int n) const {
    ScratchDataDir::WriteFile(dir_ / (table + ".json"), R"({"n": )" + std::to_string(n) + "}");
  }

  // `during` runs inside the outer load, as a loader's own work would.
  std::shared_ptr<const int> Load(std::string_view path = "outer", const fs::path* assets = nullptr,
                                  const std::function<void()>& during = {}) {
    const fs::path folder = assets ? *assets : dir_.path();
    return LoadHandOver::Shared().Load<const int>("sum", folder, path, [&] {
      ++makes;
      const engine::DataTables tables(folder, quiet_);
      int sum = tables.Parsed(path)->at("n").get<int>();
      sum += *LoadHandOver::Shared().Load<const int>("sum", folder, "inner", [&] {
        ++makes;
        return std::make_shared<const int>(tables.Parsed("inner")->at("n").get<int>());
      });
      if (during) during();
      return std::make_shared<const int>(sum);
    });
  }

  int makes = 0;

 private:
  ScratchDataDir dir_;
  engine::Logger quiet_;
};

TEST(LoadHandOver, TheNextLoadTakesWhatAnOfferingLoadMadeOnceAndOnlyOnce) {
  Sums sums;
  std::shared_ptr<const int> offered;
  {
    const LoadHandOver::Offering offering;
    const std::shared_ptr<const int> first = sums.Load();
    offered = sums.Load();
    EXPECT_NE(offered, first);  // an offering load makes its own, even with a result waiting
  }
  ASSERT_EQ(*offered, 3);
  sums.makes = 0;
  EXPECT_EQ(sums.Load(), offered);
  EXPECT_EQ(sums.makes, 0);
  const std::shared_ptr<const int> second = sums.Load();
  EXPECT_NE(second, offered);
  EXPECT_EQ(*second, 3);
  EXPECT_EQ(sums.makes, 2);
  // The inner load offered nothing of its own: the outer result holds it.
  EXPECT_EQ(LoadHandOver::Shared().Load<const int>("sum", sums.assets(), "inner", [] { return nullptr; }), nullptr);
}

TEST(LoadHandOver, ALoadThatCouldMakeSomethingElseMakesItsOwn) {
  struct Case {
    const char* name;
    std::function<void()> duringOffer;   // inside the offering load
    std::function<void(Sums&)> between;  // after the offer, before the next load
    const fs::path* nextFolder;          // where the next load reads; null for the same folder
    int sum;                             // what the next load must answer
  };
  const ScratchDataDir elsewhere;
  ScratchDataDir::WriteFile(elsewhere / "outer.json", R"({"n": 5})");
  ScratchDataDir::WriteFile(elsewhere / "inner.json", R"({"n": 6})");
  const auto nothing = [](Sums&) {};
  const Case cases[] = {
      {"the table changed", {}, [](Sums& s) { s.Write("outer", 10); }, nullptr, 12},
      {"a table of the inner load changed", {}, [](Sums& s) { s.Write("inner", 20); }, nullptr, 21},
      {"the offering load wrote a log line", [] { engine::Logger().Warning("a warning the next load writes again"); },
       nothing, nullptr, 3},
      {"the offering load read more than its tables", [] { LoadHandOver::NoteOutsideRead(); }, nothing, nullptr, 3},
      {"the offering load found a table missing",
       [] { engine::ParsedFiles::Shared().Read(fs::temp_directory_path() / "no-such-table.json"); }, nothing, nullptr,
       3},
      {"another asset folder", {}, nothing, &elsewhere.path(), 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sums sums;
    std::shared_ptr<const int> offered;
    {
      const LoadHandOver::Offering offering;
      offered = sums.Load("outer", nullptr, c.duringOffer);
    }
    if (c.between) c.between(sums);
    sums.makes = 0;
    const std::shared_ptr<const int> next = sums.Load("outer", c.nextFolder);
    EXPECT_NE(next, offered);
    EXPECT_EQ(*next, c.sum);
    EXPECT_EQ(sums.makes, 2);
  }
}

}  // namespace
