// The developer Bluetooth game: two runs meet over their simulated radios without the menus.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Runtime;
}

namespace scenes {

struct DeveloperRun;

// With --bluetooth PORT the run joins its simulated air to another run's over loopback port PORT
// (connecting when a run listens there, listening otherwise) and presses the network menu's
// Bluetooth button for the player: the listening run at once (it hears nobody and hosts), the
// connecting run once it hears the other run's game (it joins it). --autoplay then plays the
// battle. The other run's radio gone, the link lost before the battle ends, or no battle within
// kWaitForOpponent seconds of game time ends a headless run with the reason in the run. Lives the
// whole run.
class DeveloperBluetoothGame : public engine::Component {
 public:
  static constexpr double kWaitForOpponent = 600;  // game seconds
  DeveloperRun* run = nullptr;

  std::string TypeName() const override { return "DeveloperBluetoothGame"; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool ReadyToPress() const;
  void Fail(const std::string& why);
  double startedAt_ = 0;
  bool listening_ = false;
  bool bridged_ = false;
  bool pressed_ = false;
  bool battleSeen_ = false;
};

// Places the Bluetooth game when the run's developer switches ask for one; once per run.
void StartDeveloperBluetoothGame(engine::Runtime& runtime);

}  // namespace scenes
