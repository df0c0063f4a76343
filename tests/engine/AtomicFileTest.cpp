// Dropping the temporary files of saves that never reached their rename, and only those.
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDataDir;

std::vector<std::string> Names(const std::vector<fs::path>& paths) {
  std::vector<std::string> names;
  for (const fs::path& p : paths) names.push_back(p.filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A folder shared by several stores, with every near miss of a temporary name beside the two
// real ones: only "<file>.tmp" and "<file>.tmp.XXXXXX" that are regular files go.
TEST(DropUnfinishedWrite, RemovesOnlyTheFilesTemporaryFilesAndReportsThem) {
  ScratchDataDir dir;
  const std::vector<std::string> dropped = {"save.json.tmp", "save.json.tmp.Ab3xYz"};
  const std::vector<std::string> kept = {
      "save.json",            // the file itself
      "save.json.tmp.Ab3xY",  // one letter short
      "save.json.tmp.Ab3xYzz",
      "save.json.tmpXAb3xYz",  // no dot before the letters
      "save.json.tmp-",
      "other.json.tmp",  // another store's
      "other.json.tmp.Ab3xYz",
      "xsave.json.tmp",
      "save.json.tm",
  };
  for (const std::string& name : dropped) dir.Write(name, "{\"half\":");
  for (const std::string& name : kept) dir.Write(name, "{}");
  // At a temporary name, but not a file a save left: a folder and a link are left alone.
  fs::create_directories(dir / "save.json.tmp.Folder" / "inside");
  fs::create_symlink(dir / "save.json", dir / "save.json.tmp.Linked");

  const std::vector<fs::path> removed = engine::DropUnfinishedWrite(dir / "save.json");

  EXPECT_EQ(Names(removed), dropped);
  for (const fs::path& p : removed) EXPECT_EQ(p.parent_path(), dir.path());
  for (const std::string& name : dropped) EXPECT_FALSE(dir.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(dir.Exists(name)) << name;
  EXPECT_TRUE(fs::is_directory(dir / "save.json.tmp.Folder" / "inside"));
  EXPECT_TRUE(fs::is_symlink(dir / "save.json.tmp.Linked"));
  EXPECT_EQ(dir.Read("save.json"), "{}");
}

TEST(DropUnfinishedWrite, AMissingFolderOrAPathWithoutAFileNameDropsNothing) {
  ScratchDataDir dir;
  EXPECT_TRUE(engine::DropUnfinishedWrite(dir / "missing" / "save.json").empty());
  EXPECT_TRUE(engine::DropUnfinishedWrite(fs::path()).empty());
  EXPECT_TRUE(engine::DropUnfinishedWrite(dir.path() / "").empty());
}

}  // namespace
