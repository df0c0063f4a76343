// The game executable: parses the command line, builds the runtime and runs the frames.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FilePreferences.h"
#include "scenes/GameScenes.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParseResult parsed = app::ParseAppOptions(args);
  if (!parsed.options) {
    std::cerr << "tuvrik: " << parsed.error << "\n" << app::Usage();
    return 2;
  }
  const app::AppOptions& options = *parsed.options;
  if (options.help) {
    std::cout << app::Usage();
    return 0;
  }

  std::filesystem::path dataDir = options.dataDir.empty() ? app::DefaultDataDir() : options.dataDir;
  engine::Logger bootLog;
  bootLog.AddSink(engine::Logger::ConsoleSink());

  // Headless frames run as fast as the CPU allows on a manual clock that starts at the device's
  // date; the window loop (when it exists) runs on the system clocks.
  engine::SystemTimeSource system;
  engine::RuntimeOptions ro;
  ro.timeSource = std::make_unique<engine::ManualTimeSource>(system.LocalNow());
  ro.preferences = std::make_unique<engine::FilePreferences>(dataDir / "preferences.json", bootLog);
  ro.seed = options.seed;
  ro.dataDir = dataDir;
  engine::Runtime runtime(std::move(ro));
  runtime.log().AddSink(engine::Logger::ConsoleSink());

  scenes::RegisterGameScenes(runtime);
  runtime.scenes().LoadScene(scenes::kFirstScene);

  long long frame = 0;
  while (!runtime.quitRequested() && (!options.frames || frame < *options.frames)) {
    runtime.Step(engine::Runtime::kFixedStep);
    ++frame;
  }
  return 0;
}
