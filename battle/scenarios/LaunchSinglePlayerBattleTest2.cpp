// The battle half of the automated battle scenario.
#include "battle/scenarios/LaunchSinglePlayerBattleTest2.h"

#include "battle/placement/ShipPlacer.h"
#include "battle/weapons/SelectBombPanel.h"
#include "common/TestLabScenarios.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "platform/testlab/ITestLab.h"
#include "presentation/menus/ButtonAnimation.h"

namespace {

// Seconds from the scene's start.
constexpr double kHideSelection = 2;
// Moments on the scene's clock, not gaps between presses. With kPressToPlace added, the placements
// fall at 4.5, 6 and 7.5 s, each before the next press.
constexpr double kPresses[] = {4, 5.5, 7};
constexpr double kPressToPlace = 0.5;
constexpr double kFinish = 10.5;
constexpr double kReport = 14.5;

}  // namespace

void LaunchSinglePlayerBattleTest2::Inject(engine::Injector& injector) {
  _testLab = injector.TryResolve<platform::ITestLab>();
}

void LaunchSinglePlayerBattleTest2::Start() {
  if (!_testLab || !_testLab->IsTestScenario()) return;
  if (!Common::TestLabScenarios::IsBattleScenario(_testLab->Scenario())) return;
  engine::GameObject* selection = runtime().Find(selectBombName);
  engine::GameObject* placer = runtime().Find(shipPlacerName);
  engine::GameObject* button = runtime().Find(autoPlaceButtonName);
  _selectBomb = selection ? selection->GetComponent<SelectBombPanel>() : nullptr;
  _shipPlacer = placer ? placer->GetComponent<ShipPlacer>() : nullptr;
  _autoPlaceButton = button ? button->GetComponent<ButtonAnimation>() : nullptr;
  // The placer is required, as Run calls it unchecked. The weapon panel and the button may be
  // missing; their steps are then skipped while the timetable stays the same.
  if (!_shipPlacer) {
    runtime().log().Error("LaunchSinglePlayerBattleTest2: no ShipPlacer on \"" + shipPlacerName + "\"");
    return;
  }
  StartCoroutine(Run(), "Run");
}

engine::Routine LaunchSinglePlayerBattleTest2::Run() {
  double at = 0;
  // Turns a moment of the timetable into the wait from the previous one: until(2) waits 2 s,
  // until(4) then waits 2 s, until(4.5) waits 0.5 s. Moments must be passed in ascending order, or
  // the wait would come out negative.
  auto until = [&at](double time) {
    const double wait = time - at;
    at = time;
    return engine::Wait::Seconds(wait);
  };
  co_await until(kHideSelection);
  if (_selectBomb) _selectBomb->HideSelectBombPanel();
  for (double press : kPresses) {
    co_await until(press);
    if (_autoPlaceButton) _autoPlaceButton->OnClickWithAnimationNotFinished();
    co_await until(press + kPressToPlace);
    _shipPlacer->AutoPlace();
  }
  // The last placement was at 7.5 s, so this waits 3 s before finishing.
  co_await until(kFinish);
  _shipPlacer->FinishWork();
  co_await until(kReport);
  _testLab->ReportComplete();
}
