// The settings panel's automated scenario.
#include "shell/debug/OpenSettingsPanelTest.h"

#include <cstdio>

#include "common/TestLabScenarios.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "platform/testlab/ITestLab.h"
#include "shell/menus/SettingsShortPanel.h"

namespace {

// Drives the quick settings panel through a fixed series of calls when the test lab runs the
// matching scenario. Start looks up the panel, checks the scenario and writes the start line, then
// launches the Run coroutine, which pauses after each call and finally reports completion.
// CheckFramerate is a separate path that shares only the test-lab pointer.
constexpr double kBeforeOpen = 3;  // seconds after the menu starts
constexpr double kStep = 2;        // seconds between the panel's steps, and before the report

}  // namespace

void OpenSettingsPanelTest::Inject(engine::Injector& injector) {
  _testLab = injector.TryResolve<platform::ITestLab>();
}

void OpenSettingsPanelTest::Start() {
  // An object of that name replaces a panel assigned beforehand; when none is found, the assigned
  // one stays and the scenario can still run.
  if (engine::GameObject* holder = runtime().Find(shortPanelName))
    settingsShortPanel = holder->GetComponent<SettingsShortPanel>();
  if (!_testLab || !_testLab->IsTestScenario()) return;
  if (_testLab->Scenario() != Common::TestLabScenarios::kSettingsPanel) return;
  if (!settingsShortPanel) {
    runtime().log().Error("OpenSettingsPanelTest: no SettingsShortPanel on \"" + shortPanelName + "\"");
    return;
  }
  _testLab->AppendResult(kStartLine);
  StartCoroutine(Run(), "Run");
}

engine::Routine OpenSettingsPanelTest::Run() {
  // The coroutine spans many frames, so the panel is asked for again before each call. If it has
  // gone, the calls are skipped but the waits and the final report still happen, and the run ends.
  engine::Handle<SettingsShortPanel> panel(settingsShortPanel);
  co_await engine::Wait::Seconds(kBeforeOpen);
  using Step = void (SettingsShortPanel::*)();
  // Counted from the start of the routine, the six calls fall at 3, 5, 7, 9, 11 and 13 s, the
  // closing one at 15 s and the report at 17 s.
  for (Step step : {&SettingsShortPanel::ShowHideShortPanel, &SettingsShortPanel::SelectAbout,
                    &SettingsShortPanel::SelectAnimations, &SettingsShortPanel::SelectDifficulty,
                    &SettingsShortPanel::SelectMusic, &SettingsShortPanel::SelectSound}) {
    if (SettingsShortPanel* p = panel.get()) (p->*step)();
    co_await engine::Wait::Seconds(kStep);
  }
  // Showing and hiding are one toggle, so this call closes the panel only because the first step
  // opened it.
  if (SettingsShortPanel* p = panel.get()) p->ShowHideShortPanel();
  co_await engine::Wait::Seconds(kStep);
  _testLab->ReportComplete();
}

void OpenSettingsPanelTest::CheckFramerate(float afterTime) {
  if (!_testLab) return;
  const engine::FrameClock& clock = runtime().time();
  // Strictly later: with afterTime 10, a clock at exactly 10 writes nothing.
  if (clock.time <= afterTime) return;
  char line[96];
  std::snprintf(line, sizeof line, "Number frames after %g seconds: %lld\n", clock.time,
                static_cast<long long>(clock.frameCount));
  _testLab->AppendResult(line);
  _testLab->ReportComplete();
}
