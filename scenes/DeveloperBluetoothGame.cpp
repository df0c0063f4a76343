/*
 * Joins two runs through a loopback bridge and then starts the network game by pressing the
 * lobby's Bluetooth button once. Start settles which run listens and which connects, and Update
 * then watches the bridge, the scene and the waiting time in each frame. Every failure goes
 * through Fail, whose text in the shared DeveloperRun also stops further updates.
 */
#include "scenes/DeveloperBluetoothGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbyUIManager.h"
#include "platform/ble/LocalBle.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "shell/flow/SceneConstsName.h"

namespace scenes {

// Does nothing without developer switches or with port 0. The object has to survive scene loads
// because Update follows the run from the main menu into the battle.
void StartDeveloperBluetoothGame(engine::Runtime& runtime) {
  DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  if (!dev || dev->bluetoothPort == 0) return;
  engine::GameObject* go = runtime.CreateGameObject("DeveloperBluetoothGame");
  runtime.DontDestroyOnLoad(go);
  go->AddComponent<DeveloperBluetoothGame>()->run = dev;
}

void DeveloperBluetoothGame::Start() {
  startedAt_ = runtime().time().time;
  auto& radio = runtime().Module<platform::ble::LocalBle>().radio;
  std::string error;
  // Tries to connect, then to listen, then to connect once more; the run fails only when all three
  // attempts do.
  if (!radio.ConnectOverLoopback(run->bluetoothPort, error)) {
    listening_ = radio.ListenOnLoopback(run->bluetoothPort, error);
    // Both runs tried to connect before either listened: the other one listens now.
    if (!listening_ && !radio.ConnectOverLoopback(run->bluetoothPort, error))
      return Fail("no radio to meet on port " + std::to_string(run->bluetoothPort) + ": " + error);
  }
  runtime().log().Log(std::string("Bluetooth game: ") + (listening_ ? "listening" : "connected") + " on port " +
                      std::to_string(run->bluetoothPort));
  auto& assets = runtime().Module<GameAssets>();
  // A link that drops after the battle is over is no failure.
  Listen(assets.lobby.OnConnectionLost, [this] {
    if (!run->battleOver) Fail("the Bluetooth link was lost");
  });
  Listen(assets.lobby.OnErrorConnect, [this](const std::string& error) {
    if (!run->battleOver) Fail("the network game ended: " + error);
  });
}

bool DeveloperBluetoothGame::ReadyToPress() const {
  engine::Runtime& rt = runtime();
  if (rt.scenes().activeSceneName() != Common::SceneConstsName::MainMenu || !rt.FindWithTag(LobbyManager::kTag))
    return false;
  // The listening run hosts, so it has nobody to wait for.
  if (listening_) return true;
  auto& radio = rt.Module<platform::ble::LocalBle>().radio;
  // The other run's game is heard over the bridge once it hosts.
  return !radio.Advertisers().empty();
}

void DeveloperBluetoothGame::Update() {
  if (!run || !run->networkFailure.empty()) return;
  auto& radio = runtime().Module<platform::ble::LocalBle>().radio;
  // Remembers that the bridge was up once, which tells a lost bridge from one not made yet.
  if (radio.bridgeUp()) bridged_ = true;
  if (bridged_ && !radio.bridgeUp() && !run->battleOver) return Fail("the other run's radio is gone");
  if (runtime().scenes().activeSceneName() == Common::SceneConstsName::Game) battleSeen_ = true;
  // Counted from Start: a run started at 5 fails past 605 unless the battle scene was seen.
  if (!battleSeen_ && runtime().time().time - startedAt_ > kWaitForOpponent) return Fail("no opponent came");
  if (pressed_ || !bridged_ || !ReadyToPress()) return;
  LobbyUIManager* ui = LobbyUIManager::Instance(runtime());
  if (!ui) return;
  // Set only once the lobby's UI is found, so a missing one is tried again in the next frame, and
  // the button is pressed no more than once.
  pressed_ = true;
  runtime().log().Log("Bluetooth game: the Bluetooth button is pressed");
  ui->BlueToothPlay();
}

// The first reason is kept and later ones are dropped. A run that is not headless stays open.
void DeveloperBluetoothGame::Fail(const std::string& why) {
  if (!run || !run->networkFailure.empty()) return;
  runtime().log().Error("Bluetooth game: " + why);
  run->networkFailure = why;
  if (run->headless) runtime().Quit();
}

}  // namespace scenes
