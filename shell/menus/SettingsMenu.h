// The settings popup of the main menu: character, language and information tabs, the tutorial
// and difficulty switches and the volumes.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SettingsShortPanel;
class SettingsSystem;
class SoundConfig;
class SpineAnimationConfig;
namespace engine {
class AudioMixer;
class GameObject;
class Image;
class SkeletonGraphic;
class Slider;
class Transform;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

// Every switch of the popup writes into the player settings or the sound configuration and is
// saved at once. When the popup starts (with the main menu, whose object it lives on) it puts
// the board animation back to Twin, and flips the tutorial and difficulty switches twice each:
// the tutorial flag stays as it was, and the difficulty ends at 1 when it was 1 and at 2 in
// every other case (a stored 3 becomes 2), since the popup offers only those two levels.
//
// Tabs: opening the popup on the tab it already shows does nothing; on another tab while shown
// it fades the old tab's panels out (0.25 s) and the new one's in (0.25 s); while hidden it sets
// the panels at once and shows the popup. The volumes are decibels on the mixer's "MusVol" and
// "SfxVol": -80 is off, music on is -20 and effects on 0. A missing mixer or sound
// configuration makes the volume calls do nothing.
class SettingsMenu : public engine::Component {
 public:
  enum class SettingsTabs { Char = 0, Lang = 1, Info = 2, None = 3 };

  static constexpr float kOffDb = -80;
  static constexpr float kMusicOnDb = -20;
  static constexpr float kSoundOnDb = 0;

  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;  // injected when not set
  engine::GameObject* settingsFade = nullptr;
  engine::GameObject* settingsPopUp = nullptr;
  engine::Transform* light = nullptr;
  engine::Transform* gears = nullptr;
  SettingsShortPanel* settingsShortPanel = nullptr;
  SettingsSystem* m_settings = nullptr;
  // Both groups belong to this one mixer.
  engine::AudioMixer* m_mixer = nullptr;
  SoundConfig* _soundConfig = nullptr;
  const SpineAnimationConfig* _animationConfig = nullptr;
  engine::SkeletonGraphic* _eyes = nullptr;
  engine::GameObject* TutorialOnMobile = nullptr;
  engine::GameObject* TutorialOffMobile = nullptr;
  engine::GameObject* DifficulyOnMobile = nullptr;
  engine::GameObject* DifficulyOffMobile = nullptr;
  engine::Image* soundImage = nullptr;
  engine::Image* musicImage = nullptr;
  std::string soundSprite_On;
  std::string soundSprite_Off;
  std::string musicSprite_On;
  std::string musicSprite_Off;
  // The volume sliders show the mixer's levels whenever the popup opens or a switch changes them.
  engine::Slider* musicSlider = nullptr;
  engine::Slider* soundSlider = nullptr;
  // Each carries a canvas group.
  engine::GameObject* AnimationsTab = nullptr;
  engine::GameObject* DifficultyTab = nullptr;
  engine::GameObject* AboutTab = nullptr;
  engine::GameObject* DataTab = nullptr;
  engine::GameObject* InfoCategory = nullptr;
  SettingsTabs currentTab = SettingsTabs::Char;
  // The two looks of the developer build's debug switch, bound to IsDebug; a release build has
  // none.
  engine::GameObject* DebugOn = nullptr;
  engine::GameObject* DebugOff = nullptr;

  // The debug overlay's flag (read true only while an overlay is in the loaded scenes); setting
  // it stores it at once and shows it on the switch.
  bool IsDebug() const;
  void IsDebug(bool value);

  void ApplayMusic();
  void ApplaySound();
  void UpdateSoundMusicIcons();
  void SetTutorial();
  void SetDifficulty();
  void SetSound();
  void SetMusic();
  void MusicOnOrOff();
  void SoundOnOrOff();
  void OnChangeMusicVolume(float value);
  void OnChangeSoundVolume(float value);
  void SaveSoundSettings();
  void ShowHideSettingsPopUp(bool val);
  void OpenSettingsPopUpTab(SettingsTabs tab);
  void NextAvatarSkin();
  void PreviousAvatarSkin();
  void PlayPressButtonSound();

  bool popupShown() const;
  std::string TypeName() const override { return "SettingsMenu"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;

 private:
  void ShowPanels(SettingsTabs tab);
  void TabTransition(SettingsTabs tab);
  void FadeIn(engine::GameObject* panel);
  void RefreshPreview();
  void ShowLevels();
  void ShowDebugFlag();
  void SaveSkin(int id);
  int SkinCount() const;
};
