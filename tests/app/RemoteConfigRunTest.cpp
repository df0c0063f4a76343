// What --remote-config gives the game: a newer released version shows the menu's update window.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/PlatformStack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "platform/settings/IRemoteSettings.h"
#include "scenes/MenuAdViews.h"
#include "shell/CheckForUpdate.h"
#include "shell/ModalWindowStandIn.h"
#include "shell/RemoteConfig.h"
#include "tests/support/ScratchDataDir.h"

namespace {

// The game's own platform stack over a data directory, with the remote settings file the command
// line names (or none), and the menu's views in a scene.
bool UpdateWindowShown(const std::optional<std::string>& remoteFile) {
  testing_support::ScratchDataDir dir;
  engine::RuntimeOptions ro;
  ro.dataDir = dir.path();
  engine::Runtime runtime(std::move(ro));
  app::PlatformOptions options;
  if (remoteFile) {
    dir.Write("remote.json", *remoteFile);
    options.remoteConfig = dir / "remote.json";
  }
  app::PlatformStack platform(runtime, options);
  RemoteConfig::StartUp(runtime.injector().TryResolve<platform::IRemoteSettings>(), false, runtime.log());
  scenes::MenuAdViews views;
  runtime.scenes().Register("Start", [&](engine::Runtime& rt, engine::Scene&) {
    engine::GameObject* canvas = rt.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    views = scenes::BuildMenuAdViews(*canvas);
  });
  runtime.scenes().LoadScene("Start");
  for (int i = 0; i < 5; ++i) runtime.Step();
  const bool shown = views.update && views.update->updatePanel->shown();
  runtime.DestroyAllObjects();
  return shown;
}

TEST(RemoteConfigRun, ANewerVersionInTheRemoteSettingsFileShowsTheUpdateWindow) {
  EXPECT_FALSE(UpdateWindowShown(std::nullopt)) << "the built-in record names this version";
  EXPECT_TRUE(UpdateWindowShown(R"({"PROD_2_CONTENT": "{\"GameVersion\": \"1.0.900\"}"})"));
  EXPECT_FALSE(UpdateWindowShown(R"({"DEV_CONTENT": "{\"GameVersion\": \"1.0.900\"}"})"))
      << "a production run reads the production key";
}

}  // namespace
