// The menu half of the automated battle scenario: starts a game against the computer.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class ButtonAnimation;
class StartMenu;
namespace platform {
class ITestLab;
}

// In the main menu of a test-lab run: 3 s after the menu starts it plays the single-player
// button's click (its sound and squash, no action) and 0.5 s later starts the game against the
// computer. Outside a test scenario, and in the settings panel's scenario, it looks nothing up
// and does nothing. Its targets are found by scene object name; it reports nothing to the
// harness (the battle half does).
class LaunchSinglePlayerBattleTest1 : public engine::Component {
 public:
  std::string startMenuName = "StartMenu";
  std::string singlePlayName = "SinglePlay";

  std::string TypeName() const override { return "LaunchSinglePlayerBattleTest1"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  engine::Routine Run();

  platform::ITestLab* _testLab = nullptr;
  StartMenu* _startMenu = nullptr;
  ButtonAnimation* _singlePlay = nullptr;
};
