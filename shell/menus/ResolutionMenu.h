// The resolution and full-screen block of the settings popup.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Screen.h"

class SettingsSystem;
namespace engine {
class Dropdown;
class GameObject;
}  // namespace engine

// Lists the display's resolutions that suit the game's landscape screen: wider than 800 pixels
// and with a width-to-height ratio from 1.59 to 1.7888889 (16:10 to 16:9), each size once however
// many refresh rates the display offers it at, in the display's order. The full-screen switch is
// an object whose active state is the setting; each press flips it, the window and the saved
// setting. Applying the chosen resolution stores it in the player settings and sizes the window
// to it (the window keeps the desktop's size while full screen and takes the chosen one when it
// leaves full screen); a full-screen press stores the window's size with it. A stored size marks
// a choice made here: the next start puts that size and full-screen mode back on the window. A
// record without one (a first run) leaves the window as it opens, whatever its full-screen
// default says.
class ResolutionMenu : public engine::Component {
 public:
  static constexpr int kMinWidth = 800;  // this width and less is left out
  static constexpr double kMinAspect = 1.59;
  static constexpr double kMaxAspect = 1.7888889;

  ::SettingsSystem* _settings = nullptr;
  engine::Dropdown* _resDropdown = nullptr;
  engine::GameObject* _fullScreen = nullptr;
  std::vector<engine::GameObject*> DisableForAndroid;

  // The options the screen offers from these display modes: "W * H" labels in order.
  static std::vector<std::string> Options(const std::vector<engine::Resolution>& modes,
                                          std::map<std::string, engine::Resolution>* byLabel = nullptr);
  static std::string Label(int width, int height);
  // At start-up: the size and mode the player chose here go back on the window.
  static void RestoreScreen(engine::Screen& screen, const ::SettingsSystem& settings);

  void UpdateCanvas();
  void ApplyResolutions();
  void ApplyFullScreen();
  const std::map<std::string, engine::Resolution>& supportedResolutions() const { return _supportedResolutions; }

  std::string TypeName() const override { return "ResolutionMenu"; }

 protected:
  void Start() override;

 private:
  std::map<std::string, engine::Resolution> _supportedResolutions;
  std::vector<std::string> options_;
};
