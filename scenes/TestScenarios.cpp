// The automated scenarios' scene objects.
#include "scenes/TestScenarios.h"

#include "battle/scenarios/LaunchSinglePlayerBattleTest1.h"
#include "battle/scenarios/LaunchSinglePlayerBattleTest2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "presentation/menus/ButtonAnimation.h"
#include "shell/debug/OpenSettingsPanelTest.h"

namespace scenes {

void AddMenuScenario(engine::Runtime& runtime, engine::GameObject& menu, engine::GameObject& singlePlay) {
  auto* scenario = runtime.CreateGameObject("TestScenario")->AddComponent<LaunchSinglePlayerBattleTest1>();
  // This scene names its objects its own way; the scenario looks them up by these names.
  scenario->startMenuName = menu.name();
  scenario->singlePlayName = singlePlay.name();
}

void AddSettingsScenario(engine::Runtime& runtime) {
  runtime.CreateGameObject("SettingsPanelTest")->AddComponent<OpenSettingsPanelTest>();
}

void AddBattleScenario(engine::Runtime& runtime, engine::GameObject& autoPlace) {
  if (!autoPlace.GetComponent<ButtonAnimation>()) autoPlace.AddComponent<ButtonAnimation>();
  auto* scenario = runtime.CreateGameObject("TestScenario")->AddComponent<LaunchSinglePlayerBattleTest2>();
  scenario->autoPlaceButtonName = autoPlace.name();
}

}  // namespace scenes
