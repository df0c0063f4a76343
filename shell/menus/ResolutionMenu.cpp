// The resolution and full-screen block.
#include "shell/menus/ResolutionMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Dropdown.h"
#include "shell/SettingsSystem.h"

std::string ResolutionMenu::Label(int width, int height) {
  return std::to_string(width) + " * " + std::to_string(height);
}

std::vector<std::string> ResolutionMenu::Options(const std::vector<engine::Resolution>& modes,
                                                 std::map<std::string, engine::Resolution>* byLabel) {
  std::vector<std::string> options;
  std::map<std::string, engine::Resolution> seen;
  for (const engine::Resolution& mode : modes) {
    // A width of 800 is dropped and 801 passes; the height test also keeps the division below from
    // dividing by zero.
    if (mode.width <= kMinWidth || mode.height <= 0) continue;
    const double aspect = static_cast<double>(mode.width) / static_cast<double>(mode.height);
    // 1280 * 800 (1.6) and 1920 * 1080 (1.778) pass, while 1024 * 768 (1.333) and 2560 * 1080
    // (2.37) are left out.
    if (aspect < kMinAspect || aspect > kMaxAspect) continue;
    const std::string label = Label(mode.width, mode.height);
    // The same size at another refresh rate yields the same label, so emplace fails and the first
    // mode offered stays.
    if (!seen.emplace(label, mode).second) continue;
    options.push_back(label);
  }
  // The map sorts by label text, so only the returned vector keeps the display's order.
  if (byLabel) *byLabel = std::move(seen);
  return options;
}

void ResolutionMenu::RestoreScreen(engine::Screen& screen, const ::SettingsSystem& settings) {
  if (settings.ScreenWidth <= 0 || settings.ScreenHeight <= 0) return;
  screen.SetResolution(settings.ScreenWidth, settings.ScreenHeight, settings.FullScreen);
}

void ResolutionMenu::Start() {
  for (engine::GameObject* go : DisableForAndroid)
    if (go) go->SetActive(false);
  if (_fullScreen && _settings) _fullScreen->SetActive(_settings->FullScreen);
  engine::Screen& screen = runtime().Module<engine::Screen>();
  _supportedResolutions.clear();
  options_ = Options(screen.resolutions(), &_supportedResolutions);
  if (!_resDropdown) return;
  _resDropdown->ClearOptions();
  _resDropdown->AddOptions(options_);
  const std::string current = Label(screen.windowWidth(), screen.windowHeight());
  for (std::size_t i = 0; i < options_.size(); ++i) {
    // If the window's size is not among the options, no entry is selected here. Selecting without
    // notifying keeps the dropdown's change handler from running during set-up.
    if (options_[i] != current) continue;
    _resDropdown->SetValueWithoutNotify(static_cast<int>(i));
    break;
  }
  UpdateCanvas();
}

void ResolutionMenu::UpdateCanvas() {
  if (_resDropdown) _resDropdown->RefreshShownValue();
}

void ResolutionMenu::ApplyResolutions() {
  if (!_settings) return;
  // The range check covers an empty list and a value of -1. The lookup by label then succeeds,
  // because Start fills options_ and the map from the same Options call.
  if (_resDropdown && _resDropdown->value() >= 0 && _resDropdown->value() < static_cast<int>(options_.size())) {
    const engine::Resolution& chosen = _supportedResolutions.at(options_[static_cast<std::size_t>(_resDropdown->value())]);
    _settings->ScreenWidth = chosen.width;
    _settings->ScreenHeight = chosen.height;
    runtime().Module<engine::Screen>().SetResolution(chosen.width, chosen.height, _settings->FullScreen);
  }
  _settings->SaveSettings();
}

void ResolutionMenu::ApplyFullScreen() {
  if (!_fullScreen || !_settings) return;
  const bool on = !_fullScreen->activeSelf();
  _fullScreen->SetActive(on);
  // When the flipped switch merely catches up with the saved setting, neither the window nor the
  // record needs a change.
  if (on == _settings->FullScreen) return;
  engine::Screen& screen = runtime().Module<engine::Screen>();
  // The windowed size goes with the mode, so the next start can put both back.
  _settings->ScreenWidth = screen.windowWidth();
  _settings->ScreenHeight = screen.windowHeight();
  screen.SetResolution(screen.windowWidth(), screen.windowHeight(), on);
  _settings->FullScreen = on;
  _settings->SaveSettings();
  UpdateCanvas();
}
