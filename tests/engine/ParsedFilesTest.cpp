// The memo of parsed JSON files: one parse while a file stays as it was, a new one for any change.
#include "engine/storage/ParsedFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDataDir;

// Backdates the file, as a table that shipped long ago would be.
void Age(const fs::path& file, std::chrono::minutes ago) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - ago);
}

// With no racy window the stamp alone vouches for a file, as it does for the shipped tables:
// each way of changing the file must still change what is read.
TEST(ParsedFiles, AnUnchangedFileIsParsedOnceAndEveryChangeToItIsReadAnew) {
  ScratchDataDir dir;
  const fs::path file = dir / "ships.json";
  const fs::path other = dir / "ships.new";
  engine::ParsedFiles memo(std::chrono::nanoseconds(0));
  ScratchDataDir::WriteFile(file, R"({"size":3})");
  Age(file, std::chrono::minutes(60));
  const auto first = memo.Read(file).json;
  ASSERT_TRUE(first);
  EXPECT_EQ(memo.Read(file).json.get(), first.get());

  struct Case {
    const char* name;
    std::function<void()> change;
    int size;
  };
  const Case cases[] = {
      {"a longer text",
       [&] { ScratchDataDir::WriteFile(file, R"({"size":12})"), Age(file, std::chrono::minutes(60)); }, 12},
      {"the same length, another time",
       [&] { ScratchDataDir::WriteFile(file, R"({"size":13})"), Age(file, std::chrono::minutes(50)); }, 13},
      {"another file of the same length and time renamed over it",
       [&] {
         ScratchDataDir::WriteFile(other, R"({"size":14})");
         fs::last_write_time(other, fs::last_write_time(file));
         fs::rename(other, file);
       },
       14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    const engine::ParsedFiles::Result read = memo.Read(file);
    ASSERT_TRUE(read.json);
    EXPECT_EQ(read.json->at("size"), c.size);
  }
  EXPECT_EQ(first->at("size"), 3);  // a reader's table never changes under it

  ScratchDataDir::WriteFile(file, R"({"size":)");
  EXPECT_EQ(memo.Read(file).problem, engine::ParsedFiles::Problem::Damaged);
  fs::remove(file);
  EXPECT_EQ(memo.Read(file).problem, engine::ParsedFiles::Problem::Missing);
}

}  // namespace
