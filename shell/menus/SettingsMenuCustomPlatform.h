// Which platform's variants of the settings popup's panels are shown.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Menu {

// Shows the about panel and the resolution block of one platform and hides the others' (a
// missing object is skipped). The Linux game is a desktop build: it picks the desktop variant
// when it is created, which is the one with the resolution block.
class SettingsMenuCustomPlatform : public engine::Component {
 public:
  engine::GameObject* SteamResolution = nullptr;
  engine::GameObject* IosAbout = nullptr;
  engine::GameObject* AndroidAbout = nullptr;
  engine::GameObject* SteamAbout = nullptr;
  engine::GameObject* QiroTableAbout = nullptr;  // left as the scene set it
  engine::GameObject* RateButtonForAndroid = nullptr;

  void SetAndroid();
  void SetSteam();
  void SetIos();

  std::string TypeName() const override { return "SettingsMenuCustomPlatform"; }

 protected:
  void Awake() override { SetSteam(); }
};

}  // namespace Menu
