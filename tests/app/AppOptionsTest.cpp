// The game's command line: accepted options, refusals, and a refused run that writes nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/WindowScript.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using app::ParseAppOptions;

// Checks two parsers inside the test process and the built game as a child process.
// ParseAppOptions gives back either options or an error text, while ParseWindowScript gives back
// an optional script and writes its error through a pointer. Refusals are driven by tables of bad
// input, one rule broken per row. The child run then shows that a refusal ends the game before its
// data folder is made.
TEST(AppOptions, ReadsEveryOption) {
  auto r = ParseAppOptions({"--headless", "--data-dir", "/tmp/x", "--frames", "300", "--seed", "7", "--scene", "Game",
                            "--screenshot", "/tmp/s.png", "--remote-config", "/tmp/r.json", "--test-scenario", "2",
                            "--autoplay", "--battle-log", "/tmp/b.jsonl", "--bluetooth", "47210"});
  // Stops the test on a refusal, because the lines below dereference options.
  ASSERT_TRUE(r.options);
  EXPECT_TRUE(r.options->headless);
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
  EXPECT_EQ(r.options->frames, 300);
  EXPECT_EQ(r.options->seed, 7u);
  EXPECT_EQ(r.options->scene, "Game");
  EXPECT_EQ(r.options->screenshot, "/tmp/s.png");
  EXPECT_EQ(r.options->remoteConfig, "/tmp/r.json");
  EXPECT_EQ(r.options->testScenario, 2);
  EXPECT_TRUE(r.options->autoplay);
  EXPECT_EQ(r.options->battleLog, "/tmp/b.jsonl");
  EXPECT_EQ(r.options->bluetoothPort, 47210);
  EXPECT_TRUE(ParseAppOptions({"--help"}).options->help);
  // With no --frames the count stays empty rather than 0, so a caller can tell "not given" from a
  // number.
  EXPECT_FALSE(ParseAppOptions({}).options->frames.has_value());
}

TEST(AppOptions, RefusesUnknownAndMalformedOptions) {
  // Each row is a whole command line. "5x" begins with a valid number, so a parser that stops at
  // the first non-digit would wrongly accept it; ports 0 and 70000 lie on either side of 1..65535.
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},      {"--frames"},         {"--frames", "ten"}, {"--frames", "-1"},       {"--frames", "5x"},
      {"--seed"},       {"--seed", "-3"},     {"--data-dir"},      {"--data-dir", ""},       {"headless"},
      {"--scene"},      {"--screenshot"},     {"--remote-config"}, {"--test-scenario", "x"}, {"--test-scenario", "-2"},
      {"--battle-log"}, {"--battle-log", ""},   {"--bluetooth"},      {"--bluetooth", "0"}, {"--bluetooth", "70000"},
  };
  for (const auto& args : bad) {
    auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

TEST(AppOptions, ReadsTheRelayAddressAndRefusesAMalformedOne) {
  auto r = ParseAppOptions({"--relay", "127.0.0.1:47190"});
  ASSERT_TRUE(r.options);
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(r.options->relay, (relay::RelayAddress{"127.0.0.1", 47190}));
  EXPECT_FALSE(ParseAppOptions({}).options->relay);
  // In turn: nothing at all, no port, a port above 65535, and a port that is not a number.
  for (const char* bad : {"", "localhost", "host:99999", "host:port"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseAppOptions({"--relay", bad}).options);
  }
  EXPECT_FALSE(ParseAppOptions({"--relay"}).options);
}

int RunGame(const std::string& args) {
  int status = std::system((std::string(TUVRIK_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  // system() returns a wait status, not the exit code, so the code must be unpacked; -1 for an
  // abnormal end matches neither status the test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppOptions, RefusedRunExitsWithStatusTwoAndWritesNothing) {
  const testing_support::ScratchDataDir scratch;
  // Only the parent folder exists at this point, so finding this one later would mean the refused
  // run had made it.
  const auto dir = scratch / "refused";
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.string() + " --frames nope"), 2);
  EXPECT_FALSE(std::filesystem::exists(dir));
  // The same folder with a valid frame count runs, which ties the earlier status 2 to the word
  // "nope" and not to the path.
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.string() + " --frames 3"), 0);
}

}  // namespace

namespace {

TEST(WindowScript, ReadsEveryStepInFrameOrderAndRefusesABadLine) {
  std::string error;
  std::optional<app::WindowScript> s = app::ParseWindowScript(
      "# a tap and a look\n20 up 5 6\n10 down 5 6\n\n15 move 7 8\n30 key back\n40 size 800 600\n50 screenshot /tmp/a b.png\n",
      &error);
  ASSERT_TRUE(s) << error;
  // Eight lines give six steps: the comment line and the blank line count for nothing.
  ASSERT_EQ(s->steps.size(), 6u);
  using Kind = app::WindowStep::Kind;
  // The script writes up (20) before down (10) and move (15); ordered by frame they become down,
  // move, up.
  EXPECT_EQ(s->steps[0].kind, Kind::PointerDown);
  EXPECT_EQ(s->steps[1].kind, Kind::PointerMove);
  EXPECT_EQ(s->steps[2].kind, Kind::PointerUp);
  EXPECT_EQ(s->steps[2].x, 5);
  EXPECT_EQ(s->steps[3].kind, Kind::BackKey);
  EXPECT_EQ(s->steps[4].x, 800);
  // The path runs to the end of its line, so the blank in it is kept.
  EXPECT_EQ(s->steps[5].path, "/tmp/a b.png");
  for (const char* bad : {"x down 1 2", "5 down 1", "5 press 1 2", "5 key enter", "5 size 0 10", "5 screenshot",
                          "5 up 1 2 3", "-1 up 1 2"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(app::ParseWindowScript(bad, &error));
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }
  EXPECT_FALSE(app::ReadWindowScript("/nonexistent/script.txt", &error));
}

}  // namespace
