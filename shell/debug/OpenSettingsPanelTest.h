// The settings panel's automated scenario of a test-lab run.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class SettingsShortPanel;
namespace platform {
class ITestLab;
}

// In the main menu of a test-lab run started as the settings panel's scenario: writes "open
// settings panel" to the results, then on a fixed timetable opens the quick settings panel (3 s
// after the menu starts) and, 2 s apart, selects the about tab, the language tab, the character
// tab, the music switch and the sound switch, closes the panel, and 2 s later reports the test
// complete. The panel is found by its scene object name; without it the scenario does not start.
// Outside that scenario it does nothing more than look the panel up.
class OpenSettingsPanelTest : public engine::Component {
 public:
  static constexpr const char* kStartLine = "open settings panel";

  std::string shortPanelName = "Settings ShortPanel";
  SettingsShortPanel* settingsShortPanel = nullptr;

  // Once more than `afterTime` seconds of the game have passed: writes "Number frames after T
  // seconds: N" (the game time and the frames since start) to the results and reports the test
  // complete. Nothing in the scenario calls it; it is there for a harness run that measures.
  void CheckFramerate(float afterTime);

  std::string TypeName() const override { return "OpenSettingsPanelTest"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  engine::Routine Run();

  platform::ITestLab* _testLab = nullptr;
};
