// The quick settings panel that drops down from the main menu's settings button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class SettingsMenu;
class SoundConfig;
namespace engine {
class AudioMixer;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

// Switches effects and music on or off and opens the settings popup on one of its tabs through
// three tab buttons, an arrow marking the chosen one. Opening fades the panel in over 0.35 s;
// closing also closes the popup, stores the mixer's current volumes into the profile and fades
// the panel out over 0.35 s, after which every tab button looks deselected. The information
// tab's data category is remembered while the panel stays open, and forgotten when it closes or
// another tab button is used. The arrow and the tab icons share one parent: the arrow moves to
// the chosen icon's height.
class SettingsShortPanel : public engine::Component {
 public:
  enum class TabType { Info = 0, Language = 1, Character = 2 };
  struct SettingsTabs {
    TabType tabType = TabType::Info;
    engine::Image* tabIcon = nullptr;
    std::string spriteSelected;
    std::string spriteDeselected;
  };

  static constexpr float kFadeSeconds = 0.35f;

  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;  // injected when not set
  SoundConfig* _soundConfig = nullptr;
  engine::AudioMixer* m_mixer = nullptr;
  SettingsMenu* _settingsMenu = nullptr;
  engine::GameObject* _arrow = nullptr;
  engine::GameObject* _shortPanel = nullptr;  // carries a canvas group
  engine::GameObject* _offSoundIcon = nullptr;
  engine::GameObject* _offMusicIcon = nullptr;
  std::vector<SettingsTabs> settingsTabs;

  void UpdateSoundMusicIconsUI();
  void ShowHideShortPanel();
  void SelectSound();
  void SelectMusic();
  void SelectDifficulty();
  void SelectAnimations();
  void SelectAbout();

  bool isShown() const { return _isShown; }
  std::string TypeName() const override { return "SettingsShortPanel"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;

 private:
  void MarkTab(TabType type);

  engine::CanvasGroup* _canvasGroup = nullptr;
  bool _isShown = false;
};
