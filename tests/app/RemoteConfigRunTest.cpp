// What --remote-config gives the game: a newer released version shows the menu's update window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/PlatformStack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameScenes.h"
#include "shell/CheckForUpdate.h"
#include "shell/flow/AgreementPopup.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/ui/PopupWindows.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using Common::SceneConstsName;

// The game's own platform stack and scenes over a data directory, with the remote settings file
// the command line names (or none), run from the start-up into the main menu as a player who has
// agreed before. Whether the menu then shows its update window.
bool UpdateWindowShownInTheMenu(const std::optional<std::string>& remoteFile) {
  testing_support::ScratchDataDir dir;
  engine::RuntimeOptions ro;
  ro.dataDir = dir.path();
  engine::Runtime runtime(std::move(ro));
  runtime.preferences().SetInt(Common::AgreementPopup::kAgreementKey, 1);
  app::PlatformOptions options;
  if (remoteFile) {
    dir.Write("remote.json", *remoteFile);
    options.remoteConfig = dir / "remote.json";
  }
  app::PlatformStack platform(runtime, options);
  scenes::DeveloperRun run;
  run.headless = true;
  runtime.injector().Bind(&run);
  scenes::RegisterGameScenes(runtime);
  runtime.scenes().LoadScene(SceneConstsName::FirstScene);

  const int limit = static_cast<int>(30 / engine::Runtime::kFixedStep);
  for (int i = 0; i < limit && (runtime.scenes().activeSceneName() != SceneConstsName::MainMenu || runtime.Find("StartUp")); ++i)
    runtime.Step();
  EXPECT_EQ(runtime.scenes().activeSceneName(), SceneConstsName::MainMenu);
  EXPECT_EQ(runtime.Find("StartUp"), nullptr) << "the start-up has handed over";
  auto* check = runtime.FindObjectOfType<CheckForUpdate>(true);
  const bool shown = check && check->updatePanel && check->updatePanel->popUp->activeSelf();
  runtime.DestroyAllObjects();
  return shown;
}

TEST(RemoteConfigRun, ANewerVersionInTheRemoteSettingsFileShowsTheUpdateWindowInTheMenu) {
  EXPECT_FALSE(UpdateWindowShownInTheMenu(std::nullopt)) << "the built-in record names this version";
  EXPECT_TRUE(UpdateWindowShownInTheMenu(R"({"PROD_2_CONTENT": "{\"GameVersion\": \"1.0.900\"}"})"));
  EXPECT_FALSE(UpdateWindowShownInTheMenu(R"({"DEV_CONTENT": "{\"GameVersion\": \"1.0.900\"}"})"))
      << "a production run reads the production key";
}

}  // namespace
