// The main menu's settings: the settings button, the quick settings panel and the settings popup.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class SettingsMenu;
class SettingsShortPanel;

namespace scenes {

struct SettingsViews {
  SettingsMenu* menu = nullptr;
  SettingsShortPanel* shortPanel = nullptr;
};

// Builds them under the menu's canvas, the gear button in the top-right corner opening the quick
// panel below it. The popup lies under the quick panel, whose tab buttons switch the popup's tabs
// while it is open.
SettingsViews BuildSettingsViews(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace scenes
