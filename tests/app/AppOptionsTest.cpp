// The game's command line: accepted options, refusals, and a refused run that writes nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using app::ParseAppOptions;

TEST(AppOptions, ReadsEveryOption) {
  auto r = ParseAppOptions({"--headless", "--data-dir", "/tmp/x", "--frames", "300", "--seed", "7", "--scene", "Game",
                            "--screenshot", "/tmp/s.png", "--remote-config", "/tmp/r.json", "--test-scenario", "2",
                            "--autoplay", "--battle-log", "/tmp/b.jsonl"});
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
  EXPECT_TRUE(ParseAppOptions({"--help"}).options->help);
  EXPECT_FALSE(ParseAppOptions({}).options->frames.has_value());
}

TEST(AppOptions, RefusesUnknownAndMalformedOptions) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},      {"--frames"},         {"--frames", "ten"}, {"--frames", "-1"},       {"--frames", "5x"},
      {"--seed"},       {"--seed", "-3"},     {"--data-dir"},      {"--data-dir", ""},       {"headless"},
      {"--scene"},      {"--screenshot"},     {"--remote-config"}, {"--test-scenario", "x"}, {"--test-scenario", "-2"},
      {"--battle-log"}, {"--battle-log", ""},
  };
  for (const auto& args : bad) {
    auto r = ParseAppOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_FALSE(r.error.empty()) << args[0];
  }
}

int RunGame(const std::string& args) {
  int status = std::system((std::string(TUVRIK_BINARY) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(AppOptions, RefusedRunExitsWithStatusTwoAndWritesNothing) {
  const testing_support::ScratchDataDir scratch;
  const auto dir = scratch / "refused";
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.string() + " --frames nope"), 2);
  EXPECT_FALSE(std::filesystem::exists(dir));
  EXPECT_EQ(RunGame("--headless --data-dir " + dir.string() + " --frames 3"), 0);
}

}  // namespace
