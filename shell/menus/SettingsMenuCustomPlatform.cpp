// The platform variants of the settings popup.
#include "shell/menus/SettingsMenuCustomPlatform.h"

#include <initializer_list>

#include "engine/core/GameObject.h"

namespace Menu {

namespace {
// Hiding comes second, so an object named in both lists would end up hidden. Null entries are
// skipped.
void Show(std::initializer_list<engine::GameObject*> shown, std::initializer_list<engine::GameObject*> hidden) {
  for (engine::GameObject* go : shown)
    if (go) go->SetActive(true);
  for (engine::GameObject* go : hidden)
    if (go) go->SetActive(false);
}
}  // namespace

void SettingsMenuCustomPlatform::SetAndroid() { Show({AndroidAbout}, {SteamResolution, IosAbout, SteamAbout}); }

// Of the three variants only this one touches RateButtonForAndroid; SetAndroid and SetIos leave
// its state alone.
void SettingsMenuCustomPlatform::SetSteam() {
  Show({SteamResolution, SteamAbout}, {IosAbout, AndroidAbout, RateButtonForAndroid});
}

void SettingsMenuCustomPlatform::SetIos() { Show({IosAbout}, {SteamResolution, AndroidAbout, SteamAbout}); }

}  // namespace Menu
