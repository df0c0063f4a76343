// Where the game's log lines go: the terminal shows warnings and errors, the file keeps everything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/ScratchDataDir.h"

namespace {

// Compares what the game prints with what its log file keeps. Terminal runs the game with both
// output streams merged and returns the whole text. The test runs one command quietly, sorts the
// lines of terminal and file by their prefix, then repeats it with --verbose. The file is read
// between the two runs, so the verbose one cannot have added to it.
std::string Terminal(const std::string& args) {
  std::string out;
  FILE* pipe = ::popen((std::string(TUVRIK_BINARY) + " " + args + " 2>&1").c_str(), "r");
  // A failed start gives empty text, which the test's first expectation then rejects.
  if (!pipe) return out;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  ::pclose(pipe);
  return out;
}

TEST(LogOutput, TheTerminalShowsOnlyWarningsUnlessVerboseAndTheFileKeepsEveryLine) {
  testing_support::ScratchDataDir dir;
  // A damaged platform file gives one error line at start.
  dir.Write("platform.json", "{ damaged");
  const std::string run = "--headless --frames 30 --data-dir " + dir.path().string();

  const std::string quiet = Terminal(run);
  EXPECT_NE(quiet.find("error: Platform settings"), std::string::npos) << quiet;
  for (std::size_t at = 0; at < quiet.size();) {
    const std::size_t end = quiet.find('\n', at);
    // When the last line has no newline, end is npos and the count is huge; substr cuts it to what
    // is left.
    const std::string line = quiet.substr(at, end - at);
    EXPECT_TRUE(line.starts_with("warning: ") || line.starts_with("error: ")) << line;
    at = end == std::string::npos ? quiet.size() : end + 1;
  }
  const std::string file = dir.Read("tuvrik.log");
  EXPECT_NE(file.find("error: Platform settings"), std::string::npos);
  const std::size_t infoLines = [&] {
    std::size_t n = 0, at = 0;
    while (at < file.size()) {
      const std::size_t end = file.find('\n', at);
      const std::string line = file.substr(at, end - at);
      if (!line.starts_with("warning: ") && !line.starts_with("error: ")) ++n;
      // Steps past the newline, or to the end of the text so that the loop stops.
      at = end == std::string::npos ? file.size() : end + 1;
    }
    return n;
  }();
  EXPECT_GT(infoLines, 0u) << "the file keeps the plain lines the terminal leaves out";

  const std::string verbose = Terminal(run + " --verbose");
  EXPECT_GT(verbose.size(), quiet.size());
}

}  // namespace
