// The menu half of the automated battle scenario.
#include "battle/scenarios/LaunchSinglePlayerBattleTest1.h"

#include "common/TestLabScenarios.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "platform/testlab/ITestLab.h"
#include "presentation/menus/ButtonAnimation.h"
#include "shell/menus/StartMenu.h"

namespace {
// Both times feed consecutive waits, so the game starts 3 + 0.5 = 3.5 s after Start.
constexpr double kBeforeClick = 3;  // seconds after the menu starts
constexpr double kClickToStart = 0.5;
}  // namespace

void LaunchSinglePlayerBattleTest1::Inject(engine::Injector& injector) {
  _testLab = injector.TryResolve<platform::ITestLab>();
}

void LaunchSinglePlayerBattleTest1::Start() {
  if (!_testLab || !_testLab->IsTestScenario()) return;
  if (!Common::TestLabScenarios::IsBattleScenario(_testLab->Scenario())) return;
  engine::GameObject* menu = runtime().Find(startMenuName);
  engine::GameObject* button = runtime().Find(singlePlayName);
  _startMenu = menu ? menu->GetComponent<StartMenu>() : nullptr;
  _singlePlay = button ? button->GetComponent<ButtonAnimation>() : nullptr;
  // The menu is the one required target; a missing button is tolerated, because Run tests it
  // before the click.
  if (!_startMenu) {
    runtime().log().Error("LaunchSinglePlayerBattleTest1: no StartMenu on \"" + startMenuName + "\"");
    return;
  }
  // Reached with _startMenu set, which is why Run can use it without a check of its own.
  StartCoroutine(Run(), "Run");
}

engine::Routine LaunchSinglePlayerBattleTest1::Run() {
  co_await engine::Wait::Seconds(kBeforeClick);
  // Plays the press for show. Starting the game is the separate call below, so it happens even
  // when no button was found.
  if (_singlePlay) _singlePlay->OnClick();
  co_await engine::Wait::Seconds(kClickToStart);
  _startMenu->StartGame();
}
