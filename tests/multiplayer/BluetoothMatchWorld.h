// Two devices, each the whole game in its own headless world, on one simulated Bluetooth air.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ble/SimulatedBleDevice.h"
#include "platform/ble/SimulatedRadio.h"
#include "scenes/DeveloperRun.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/TestWorld.h"

class BattleController;
class BlueToothPlayer;
namespace scenes {
class GameAssets;
}

namespace multiplayer_test {

// The game's one-per-run entry points (the `Instance` pointers and the run-long switches) are one
// per process; two runs in one process each keep their own here, put in place while that run steps.
struct RunGlobals {
  void Capture();
  void Apply() const;
  static void Clear();

  void* sceneLoader = nullptr;
  void* music = nullptr;
  void* localisation = nullptr;
  void* infoCategory = nullptr;
  void* shopCategory = nullptr;
  void* purchaseAnimation = nullptr;
  void* coinsFly = nullptr;
  void* boardAnimation = nullptr;
  void* networkGame = nullptr;
  void* relayGame = nullptr;
  void* universalApi = nullptr;
  void* bluetoothGame = nullptr;
  void* userStats = nullptr;
  bool bluetoothRestart = false;
  bool needToChangeHost = true;
  bool isHost = false;
  bool pause = false, finished = false;
  bool noCancelAction = false;
  int bombs[6] = {};
  int goldenBomb = -1;
  int wins = 0;
};

// One device: its world, its fakes, its developer switches (autoplay plays its battles) and its
// radio, bound as the game's Bluetooth radio, on an air of its own that moves with its frames (the
// two airs are joined over loopback, as two processes would be).
struct BluetoothDevice {
  BluetoothDevice(const platform::ble::RadioSettings& settings, std::uint64_t seed, const std::string& name);
  ~BluetoothDevice();

  engine::Runtime& runtime() { return world->runtime(); }
  scenes::GameAssets& assets();
  BattleController* driver();
  BlueToothPlayer* peer();
  std::string scene();

  std::unique_ptr<testing_support::TestWorld> world;
  std::unique_ptr<testing_support::FakeGameServices> services;
  std::unique_ptr<testing_support::FakeAnalytics> analytics;
  std::unique_ptr<testing_support::FakeMobileAnalytics> mobileAnalytics;
  platform::ble::SimulatedRadio air;
  std::unique_ptr<platform::ble::SimulatedBleDevice> radio;
  scenes::DeveloperRun run;
  RunGlobals globals;
};

// Two devices in the main menu; every step moves both worlds one frame and their airs with them.
class BluetoothMatchWorld {
 public:
  explicit BluetoothMatchWorld(double loss = 0);
  ~BluetoothMatchWorld();

  void Step(int frames = 1);
  bool RunUntil(const std::function<bool()>& condition, double maxSeconds);
  void AdvanceSeconds(double seconds);
  // Runs `call` with `device`'s run in place (for taps and look-ups that reach the game).
  void On(BluetoothDevice& device, const std::function<void()>& call);
  // Taps the named object of `device` (the button of that name in `window`, when given) once it is
  // shown; false when it is not within `seconds`.
  bool Tap(BluetoothDevice& device, const std::string& name, double seconds = 10, const std::string& window = "");
  bool Shown(BluetoothDevice& device, const std::string& name);
  // Drags from the centre of the named object of `device` by `by` screen pixels.
  void Drag(BluetoothDevice& device, const std::string& name, engine::Vec2 by);

  std::unique_ptr<BluetoothDevice> a, b;
};

}  // namespace multiplayer_test
