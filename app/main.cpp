// The game executable: parses the command line, builds the runtime and runs the frames.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "app/AppOptions.h"
#include "app/PlatformStack.h"
#include "app/RunChecks.h"
#include "app/ShiftedTimeSource.h"
#include "app/WindowModule.h"
#include "engine/core/LogFile.h"
#include "app/WindowScript.h"
#include "app/WindowScriptPlayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/WindowHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/FilePreferences.h"
#include "platform/links/LinkHandOver.h"
#include "platform/links/LocalDynamicLinks.h"
#include "platform/ble/LocalBle.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameScene.h"
#include "scenes/GameScenes.h"
#include "shell/flow/SceneConstsName.h"

namespace {

constexpr const char* kLogFileName = "tuvrik.log";
// How many times faster than the wall clock a headless network game runs.
constexpr double kNetworkPace = 10;
constexpr double kBluetoothLead = 0.5;              // seconds of air time
constexpr std::chrono::seconds kBluetoothWait{30};  // of the wall clock

// Scene names are only known once registered; a throwaway runtime answers before anything is
// written, so a wrong name is refused like any other bad option.
bool SceneExists(const std::string& name) {
  engine::Runtime probe;
  scenes::RegisterGameScenes(probe);
  return probe.scenes().IsRegistered(name);
}

// A headless Bluetooth game keeps step with the other run as well: while this run's air is more
// than kBluetoothLead seconds ahead of the other's it waits for it, so a run held up (by its disk,
// by a busy machine) is never taken for a silent device by the other. Neither can be ahead of the
// other, so they never both wait; a bridge that goes down, or kBluetoothWait, ends the wait.
void KeepStepWithTheOtherRadio(engine::Runtime& runtime) {
  auto* ble = runtime.FindModule<platform::ble::LocalBle>();
  if (!ble) return;
  platform::ble::SimulatedRadio& radio = ble->radio;
  const auto start = std::chrono::steady_clock::now();
  while (radio.bridgeUp() && radio.remoteNow() && radio.Now() - *radio.remoteNow() > kBluetoothLead &&
         std::chrono::steady_clock::now() - start < kBluetoothWait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    radio.PollBridge();
  }
}

}  // namespace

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
  // The battle switches only act in the battle scene: given without a scene, the run starts there.
  const bool battleSwitches = options.autoplay || !options.battleLog.empty();
  // A pin game waits in the main menu for its room; the room manager then loads the battle.
  const bool menuGame = !options.pin.empty() || options.pinPopups || options.invite || options.bluetoothPort;
  const std::string sceneName = !options.scene.empty() ? options.scene
                                : menuGame             ? std::string(Common::SceneConstsName::MainMenu)
                                : battleSwitches       ? scenes::kGameScene
                                                       : scenes::kFirstScene;
  if (!SceneExists(sceneName)) {
    std::cerr << "tuvrik: unknown scene: " << sceneName << "\n" << app::Usage();
    return 2;
  }

  // A script that does not read is refused before anything is written, like a bad option.
  std::optional<app::WindowScript> script;
  if (!options.script.empty()) {
    std::string error;
    script = app::ReadWindowScript(options.script, &error);
    if (!script) {
      std::cerr << "tuvrik: --script: " << error << "\n" << app::Usage();
      return 2;
    }
  }

  std::filesystem::path dataDir = options.dataDir.empty() ? app::DefaultDataDir() : options.dataDir;
  // A link for a game that already runs for this player goes to that game; this run ends there.
  const std::filesystem::path handOverSocket = platform::LinkHandOver::SocketPath(dataDir);
  if (!options.openLink.empty() && !handOverSocket.empty()) {
    std::string error;
    if (platform::LinkHandOver::Send(handOverSocket, options.openLink, &error)) {
      std::cout << "the link was handed to the running game\n";
      return 0;
    }
  }
  // The window's libraries load while the data is checked; opening the window waits for them.
  const bool windowWanted = !options.headless && app::DisplayAvailable();
  std::optional<app::WindowModulePreload> windowModule;
  if (windowWanted) windowModule.emplace();
  if (const int status = app::StartupCheck(dataDir, engine::RuntimeOptions{}.assetDir); status != 0) return status;
  // The terminal shows what needs a person's eye; the file keeps every line for a bug report.
  const engine::LogLevel consoleLevel = options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning;
  engine::LogFile logFile(dataDir / kLogFileName);
  engine::Logger bootLog;
  bootLog.AddSink(engine::Logger::ConsoleSink(consoleLevel));
  bootLog.AddSink(logFile.Sink());

  // The frame as it was before it was made cheap (shapes rasterised every frame, a spinning
  // pacer, the window's libraries loaded by every run), kept so benchmarks can set one beside
  // the other in a single run.
  const bool slowFrame = std::getenv("TUVRIK_SLOW_FRAME") != nullptr;

  // The window comes first: whether there is one decides the runtime's clock.
  std::unique_ptr<engine::WindowHost> window;
  if (windowWanted) {
    std::string error;
    engine::WindowHost::Options windowOptions;
    windowOptions.shapeCache = !slowFrame;
    windowOptions.spinPacer = slowFrame;
    window = app::OpenWindow(windowOptions, &error);
    if (!window) bootLog.Warning("no window (" + error + "); running headless");
  } else if (slowFrame) {
    std::string error;
    app::LoadWindowModule(&error);
  }

  // Headless frames run as fast as the CPU allows on a manual clock that starts at the device's
  // date; the window loop runs on the system clocks at the capped frame rate. A window run of a
  // given number of frames steps the game like a headless one (the fixed step on the manual
  // clock), so its N frames cover the same game time however slowly they are drawn.
  const bool fixedStep = !window || options.frames.has_value();
  engine::RuntimeOptions ro;
  std::optional<engine::DateTime> day;
  if (options.date) {
    day = engine::DateTime::TryMake((*options.date)[0], (*options.date)[1], (*options.date)[2]);
    if (!day) {
      std::cerr << "tuvrik: --date names no day of the calendar\n";
      return 2;
    }
  }
  if (!fixedStep) {
    ro.timeSource = std::make_unique<engine::SystemTimeSource>();
    if (day) ro.timeSource = std::make_unique<app::ShiftedTimeSource>(std::move(ro.timeSource), *day);
  } else {
    engine::SystemTimeSource system;
    const engine::DateTime now = system.LocalNow();
    ro.timeSource = std::make_unique<engine::ManualTimeSource>(day ? *day + now.TimeOfDay() : now);
  }
  auto preferences = std::make_unique<engine::FilePreferences>(dataDir / "preferences.json", bootLog);
  const engine::FilePreferences& savedPreferences = *preferences;
  ro.preferences = std::move(preferences);
  ro.seed = options.seed;
  ro.dataDir = dataDir;
  engine::Runtime runtime(std::move(ro));
  runtime.log().AddSink(engine::Logger::ConsoleSink(consoleLevel));
  runtime.log().AddSink(logFile.Sink());

  engine::RenderSystem& render = runtime.Module<engine::RenderSystem>();
  if (window) window->Attach(runtime);

  app::PlatformOptions platformOptions;
  if (!options.remoteConfig.empty()) platformOptions.remoteConfig = options.remoteConfig;
  platformOptions.testScenario = options.testScenario;
  platformOptions.window = window != nullptr;
  platformOptions.relay = options.relay;
  if (window) {
    engine::WindowHost* host = window.get();
    platformOptions.clipboard = [host](const std::string& text) { return host->SetClipboardText(text); };
  }
  app::PlatformStack platformStack(runtime, platformOptions);
  // Later starts with a link hand it over here; it goes before the services it feeds.
  platform::LinkHandOver handOver;
  if (!handOverSocket.empty()) {
    platform::LocalDynamicLinks* links = &platformStack.links();
    std::string error;
    if (!handOver.Listen(handOverSocket, [links](const std::string& link) { links->Deliver(link); }, &error))
      runtime.log().Warning("Links opened later cannot reach this game: " + error);
  }
  if (!options.openLink.empty()) platformStack.links().Deliver(options.openLink);

  scenes::DeveloperRun developerRun;
  developerRun.headless = window == nullptr;
  developerRun.seed = options.seed;
  developerRun.autoplay = options.autoplay;
  developerRun.battleLog = options.battleLog;
  developerRun.pin = options.pin;
  developerRun.pinPopups = options.pinPopups;
  developerRun.invite = options.invite;
  developerRun.bluetoothPort = options.bluetoothPort;
  // Autoplay in the main menu without a room of its own: the run waits for an invitation link.
  developerRun.awaitInvitation = options.autoplay && !menuGame && sceneName == Common::SceneConstsName::MainMenu;
  runtime.injector().Bind(&developerRun);

  scenes::RegisterGameScenes(runtime);
  runtime.scenes().LoadScene(sceneName);

  std::optional<app::WindowScriptPlayer> scriptPlayer;
  if (script) {
    if (window)
      scriptPlayer.emplace(std::move(*script), *window);
    else
      std::cerr << "tuvrik: --script needs a window; its steps are not played\n";
  }
  auto screenshotTo = [&](const std::string& path) {
    if (render.backend().Screenshot(path))
      std::cout << "screenshot written to " << path << "\n";
    else
      std::cerr << "tuvrik: the screenshot could not be written to " << path << "\n";
  };

  // A headless network game is paced: its clocks must not run away from the other device's, which
  // only moves as fast as the relay answers.
  const bool networkPaced = !window && (menuGame || developerRun.awaitInvitation);
  const auto pacingStart = std::chrono::steady_clock::now();
  long long frame = 0;
  double dt = engine::Runtime::kFixedStep;
  while (!runtime.quitRequested() && (!options.frames || frame < *options.frames)) {
    if (networkPaced) {
      const auto due = pacingStart + std::chrono::duration<double>(frame * dt / kNetworkPace);
      std::this_thread::sleep_until(std::chrono::time_point_cast<std::chrono::steady_clock::duration>(due));
    }
    if (networkPaced && options.bluetoothPort) KeepStepWithTheOtherRadio(runtime);
    if (scriptPlayer) scriptPlayer->BeforeEvents(frame);
    if (window && !window->PumpEvents()) break;
    runtime.Step(dt);
    if (scriptPlayer) scriptPlayer->AfterDraw(frame, screenshotTo);
    ++frame;
    // After a counted run's last frame there is no next one to wait for.
    if (window && !(options.frames && frame >= *options.frames)) {
      const double paced = window->PaceFrame();
      if (!fixedStep) dt = paced;
    }
  }

  if (!options.screenshot.empty()) {
    if (!window)
      std::cerr << "tuvrik: --screenshot needs a window; nothing written\n";
    else
      screenshotTo(options.screenshot);
  }
  if (window && std::getenv("TUVRIK_DRAW_TIMING")) std::cout << window->DrawReport() << "\n";
  int status = 0;
  if (!developerRun.networkFailure.empty()) {
    std::cerr << "tuvrik: " << (options.pin.empty() ? "bluetooth game: " : "pin game: ") << developerRun.networkFailure
              << "\n";
    status = 1;
  }
  if (options.autoplay) {
    if (developerRun.battleOver) {
      std::cout << developerRun.summary << "\n";
    } else if (developerRun.headless) {
      std::cerr << "tuvrik: the autoplayed battle did not end\n";
      status = 1;
    }
  }
  if (window) window->Detach(runtime);
  // The objects save and report as they go, through the platform services: they go first.
  runtime.DestroyAllObjects();
  app::FinishCloudWrites(runtime, app::kExitCloudBudget);
  runtime.preferences().Flush();
  if (developerRun.battleLogFailed) status = 1;
  if (developerRun.headless && savedPreferences.failedSaves() > 0) {
    std::cerr << "tuvrik: " << savedPreferences.failedSaves() << " saves of the player's preferences failed\n";
    status = 1;
  }
  runtime.injector().Unbind<scenes::DeveloperRun>();
  return status;
}
