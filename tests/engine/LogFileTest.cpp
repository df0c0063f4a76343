// The log file: every line kept, bounded by rotation, and a console that leaves out the chatter.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/LogFile.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using engine::LogEntry;
using engine::LogLevel;
using testing_support::ScratchDataDir;

TEST(LogFile, KeepsEveryLevelWithItsTagAndAppendsAcrossRuns) {
  ScratchDataDir dir;
  {
    engine::LogFile file(dir / "game.log");
    engine::Logger log;
    log.AddSink(file.Sink());
    log.Log("===1");
    log.Warning("slow");
  }
  {
    engine::LogFile file(dir / "game.log");
    file.Write({LogLevel::Error, "broken"});
  }
  EXPECT_EQ(dir.Read("game.log"), "===1\nwarning: slow\nerror: broken\n");
}

TEST(LogFile, RotatesAtItsCapSoTheTwoFilesStayBounded) {
  ScratchDataDir dir;
  const std::string line(99, 'x');  // 100 bytes with its line end
  {
    engine::LogFile file(dir / "game.log", 1000);
    for (int i = 0; i < 35; ++i) file.Write({LogLevel::Info, line});
  }
  EXPECT_EQ(std::filesystem::file_size(dir / "game.log"), 500u);
  EXPECT_EQ(std::filesystem::file_size(dir / "game.log.1"), 1000u);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"game.log", "game.log.1"}));
}

TEST(LogFile, AnUnwritablePlaceDropsTheLinesWithoutStoppingTheCaller) {
  ScratchDataDir dir;
  dir.Write("blocker", "a file where a folder should be");
  engine::LogFile file(dir / "blocker" / "game.log");
  EXPECT_FALSE(file.isOpen());
  file.Write({LogLevel::Error, "nowhere to go"});
}

TEST(ConsoleSink, LeavesOutLinesBelowItsLevel) {
  // The sink writes to stderr; what matters here is that it filters before writing.
  testing::internal::CaptureStderr();
  auto sink = engine::Logger::ConsoleSink(LogLevel::Warning);
  sink(LogEntry{LogLevel::Info, "chatter"});
  sink(LogEntry{LogLevel::Warning, "look"});
  sink(LogEntry{LogLevel::Error, "fix"});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: look\nerror: fix\n");
}

}  // namespace
