// The battle half of the automated battle scenario: places the fleet, starts and reports.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class ButtonAnimation;
class SelectBombPanel;
class ShipPlacer;
namespace platform {
class ITestLab;
}

// In the battle scene of a test-lab run, on a fixed timetable from its start: at 2 s it closes the
// weapon choice; at 4, 5.5 and 7 s it presses the automatic placement button (its sound and
// squash, then the button's own bound action if it has one) and half a second later places the
// fleet automatically, three placements in all; at 10.5 s it finishes the placement, which makes
// the player ready and starts the battle; at 14.5 s it reports the scenario complete. Outside a
// test scenario, and in the settings panel's scenario, it looks nothing up and does nothing.
// Targets are found by scene object name.
class LaunchSinglePlayerBattleTest2 : public engine::Component {
 public:
  std::string selectBombName = "SelectBomb";
  std::string shipPlacerName = "ShipPlacer";
  std::string autoPlaceButtonName = "ButtonAutoPlace (1)";

  std::string TypeName() const override { return "LaunchSinglePlayerBattleTest2"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  engine::Routine Run();

  platform::ITestLab* _testLab = nullptr;
  SelectBombPanel* _selectBomb = nullptr;
  ShipPlacer* _shipPlacer = nullptr;
  ButtonAnimation* _autoPlaceButton = nullptr;
};
