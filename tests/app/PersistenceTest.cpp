// What one run of the game grants is there in the next: the profile, its cloud copy and the quests
// survive restarts of the game over the same data directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/PlatformStack.h"
#include "economy/quests/QuestsController.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FilePreferences.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;
using UserStats::Common::UserStatInstaller;

// One headless start of the game as main() makes it, over a data directory.
struct GameRun {
  explicit GameRun(const fs::path& dir) {
    engine::RuntimeOptions ro;
    ro.preferences = std::make_unique<engine::FilePreferences>(dir / "preferences.json", bootLog);
    ro.dataDir = dir;
    runtime = std::make_unique<engine::Runtime>(std::move(ro));
    platform = std::make_unique<app::PlatformStack>(*runtime, app::PlatformOptions{});
    scenes::RegisterGameScenes(*runtime);
    runtime->scenes().LoadScene(scenes::kFirstScene);
    for (int i = 0; i < 60; ++i) runtime->Step();
  }
  ~GameRun() {
    for (int i = 0; i < 5; ++i) runtime->Step();
    platform.reset();
    runtime.reset();
  }
  UserStats::Common::UserStatsHandler& profile() { return *UserStatInstaller::HandlerStat; }

  engine::Logger bootLog;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<app::PlatformStack> platform;
};

std::string QuestIds(engine::Runtime& runtime) {
  std::string ids;
  if (auto* q = QuestsController::InstanceOf(runtime))
    for (auto& slot : q->GetCurrentQuestsProgress().QuestCompletion) ids += slot.QuestId + " ";
  return ids;
}

TEST(Persistence, WhatOneRunGrantsIsThereInTheNextAndThroughTheRealGame) {
  const fs::path dir = fs::temp_directory_path() / ("tuvrik-persist-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  std::string quests;
  {
    GameRun first(dir);
    ASSERT_NE(UserStatInstaller::HandlerStat, nullptr);
    first.profile().IncrementGoldByValue(250);
    first.profile().IncrementBombByType(3, 2);
    first.profile().SaveUserStats();
    quests = QuestIds(*first.runtime);
    EXPECT_FALSE(quests.empty());
  }
  // The real game over the same directory must keep every value it finds.
  const std::string cmd =
      std::string(TUVRIK_BINARY) + " --headless --frames 90 --data-dir " + dir.string() + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  {
    GameRun third(dir);
    EXPECT_EQ(third.profile().TotalGold(), 250);
    EXPECT_EQ(third.profile().TotalBomb3(), 2);
    EXPECT_EQ(QuestIds(*third.runtime), quests);
  }
  fs::remove_all(dir);
}

}  // namespace
