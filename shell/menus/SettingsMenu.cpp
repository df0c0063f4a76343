// The settings popup.
#include "shell/menus/SettingsMenu.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/MusicManager.h"
#include "shell/SettingsSystem.h"
#include "shell/debug/UiDebug.h"
#include "shell/menus/SettingsShortPanel.h"
#include "shell/sound/SoundConfig.h"

namespace {

constexpr float kTabFadeSeconds = 0.25f;  // each half of a tab cross-fade
constexpr const char* kMusicParameter = "MusVol";
constexpr const char* kSoundParameter = "SfxVol";

// A missing panel or one without a canvas group is skipped, so callers can pass the tab panels
// unchecked.
void SetAlpha(engine::GameObject* panel, float alpha) {
  if (!panel) return;
  if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
}

void SetShown(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// Awake passes this handler on to the sound configuration and the settings, so it has to be in
// place before then.
void SettingsMenu::Inject(engine::Injector& injector) {
  if (!_statsHandler) _statsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void SettingsMenu::Awake() {
  if (_soundConfig) _soundConfig->SetStatsHandler(_statsHandler);
  if (m_settings) {
    // The settings get the handler before they load, so it is already there during LoadSettings.
    // Start changes and saves the same settings, which is why loading belongs in Awake.
    m_settings->SetStatsHandler(_statsHandler);
    m_settings->LoadSettings();
  }
}

void SettingsMenu::Start() {
  PopUpAnimations::HeadIconAnimation(light, gears);
  if (m_settings) {
    m_settings->BoardAnimationType = BoardAnimationType::Twin;
    m_settings->SaveSettings();
  }
  ApplayMusic();
  ApplaySound();
  UpdateSoundMusicIcons();
  // The first call flips the flag and the second flips it back, for example true, false, true. The
  // value survives, and the on and off objects end up matching it.
  SetTutorial();
  SetTutorial();
  // Two flips turn 3 into 1 and then 2, and 1 into 2 and then 1. A level of 1 or less ends at 1, a
  // higher one at 2.
  SetDifficulty();
  SetDifficulty();
}

bool SettingsMenu::IsDebug() const { return UiDebug::IS_DEBUG(runtime()); }

void SettingsMenu::IsDebug(bool value) {
  UiDebug::SetIS_DEBUG(runtime(), value);
  ShowDebugFlag();
}

void SettingsMenu::ShowDebugFlag() {
  // Reads the flag back instead of taking the value just set, so the switch shows what IsDebug
  // really reports.
  const bool on = IsDebug();
  SetShown(DebugOn, on);
  SetShown(DebugOff, !on);
}

bool SettingsMenu::popupShown() const { return settingsPopUp && settingsPopUp->activeSelf(); }

void SettingsMenu::ApplayMusic() {
  if (m_mixer && _soundConfig) m_mixer->SetFloat(kMusicParameter, _soundConfig->MusicVolumeOn());
}

void SettingsMenu::ApplaySound() {
  if (m_mixer && _soundConfig) m_mixer->SetFloat(kSoundParameter, _soundConfig->SfxVolumeOn());
}

void SettingsMenu::UpdateSoundMusicIcons() {
  if (!_soundConfig) return;
  // Only a level of exactly -80 gets the off sprite; a saved slider level of -79 still shows as
  // on.
  if (soundImage) soundImage->sprite = _soundConfig->SfxVolumeOn() == kOffDb ? soundSprite_Off : soundSprite_On;
  if (musicImage) musicImage->sprite = _soundConfig->MusicVolumeOn() == kOffDb ? musicSprite_Off : musicSprite_On;
  ShowLevels();
}

// Takes the levels from the mixer, not from the configuration, so the mixer must be up to date
// before this runs. The sliders are set without notifying, so showing a level doesn't count as the
// player moving the slider. A parameter the mixer can't read leaves its slider alone.
void SettingsMenu::ShowLevels() {
  if (!m_mixer) return;
  float level = 0;
  if (musicSlider && m_mixer->GetFloat(kMusicParameter, level)) musicSlider->SetValueWithoutNotify(level);
  if (soundSlider && m_mixer->GetFloat(kSoundParameter, level)) soundSlider->SetValueWithoutNotify(level);
}

void SettingsMenu::SetTutorial() {
  // Without the on object the flag isn't flipped at all, whereas SetDifficulty changes the level
  // even when its switch objects are missing.
  if (!TutorialOnMobile || !m_settings) return;
  m_settings->NeedTotorial = !m_settings->NeedTotorial;
  SetShown(TutorialOnMobile, m_settings->NeedTotorial);
  SetShown(TutorialOffMobile, !m_settings->NeedTotorial);
  m_settings->SaveSettings();
}

void SettingsMenu::SetDifficulty() {
  if (!m_settings) return;
  // Any level above 1 goes to 1 and the rest go to 2, so repeated presses alternate between 1 and
  // 2.
  m_settings->BotAILevel = m_settings->BotAILevel > 1 ? 1 : 2;
  SetShown(DifficulyOnMobile, m_settings->BotAILevel == 1);
  SetShown(DifficulyOffMobile, m_settings->BotAILevel != 1);
  m_settings->SaveSettings();
}

void SettingsMenu::SetSound() {
  if (m_settings) m_settings->SaveSettings();
  ApplaySound();
}

void SettingsMenu::SetMusic() {
  if (m_settings) m_settings->SaveSettings();
  ApplayMusic();
}

void SettingsMenu::MusicOnOrOff() {
  if (!_soundConfig) return;
  // A slider level is not remembered across the switch: from -35 the first press gives -80 and the
  // second gives -20.
  _soundConfig->SetMusicVolumeOn(_soundConfig->MusicVolumeOn() > kOffDb ? kOffDb : kMusicOnDb);
  // The mixer is set before UpdateSoundMusicIcons, which moves the sliders to the mixer's levels.
  if (m_mixer) m_mixer->SetFloat(kMusicParameter, _soundConfig->MusicVolumeOn());
  UpdateSoundMusicIcons();
  if (settingsShortPanel) settingsShortPanel->UpdateSoundMusicIconsUI();
}

void SettingsMenu::SoundOnOrOff() {
  if (!_soundConfig) return;
  // The same switch for effects, with 0 as the on level: from -10 it goes to -80, then to 0.
  _soundConfig->SetSfxVolumeOn(_soundConfig->SfxVolumeOn() > kOffDb ? kOffDb : kSoundOnDb);
  if (m_mixer) m_mixer->SetFloat(kSoundParameter, _soundConfig->SfxVolumeOn());
  UpdateSoundMusicIcons();
  if (settingsShortPanel) settingsShortPanel->UpdateSoundMusicIconsUI();
}

// Changes the mixer only. The level enters the configuration when SaveSoundSettings reads it back;
// until then ApplayMusic would replace it with the configured one.
void SettingsMenu::OnChangeMusicVolume(float value) {
  if (m_mixer) m_mixer->SetFloat(kMusicParameter, value);
}

void SettingsMenu::OnChangeSoundVolume(float value) {
  if (m_mixer) m_mixer->SetFloat(kSoundParameter, value);
}

void SettingsMenu::SaveSoundSettings() {
  if (!m_mixer || !_soundConfig) return;
  float sound = 0, music = 0;
  // A level is stored only if the mixer could read it, so a failed read doesn't overwrite the
  // configuration with 0.
  if (m_mixer->GetFloat(kSoundParameter, sound)) _soundConfig->SetSfxVolumeOn(sound);
  if (m_mixer->GetFloat(kMusicParameter, music)) _soundConfig->SetMusicVolumeOn(music);
}

void SettingsMenu::ShowHideSettingsPopUp(bool val) {
  if (val) {
    PopUpAnimations::ShowPopUpAnim(settingsFade, settingsPopUp);
    // The levels, the debug flag and the chosen character can change while the popup is hidden, so
    // they are read again at each opening.
    ShowLevels();
    ShowDebugFlag();
    RefreshPreview();
  } else {
    PopUpAnimations::HidePopUpAnim(settingsFade, settingsPopUp);
  }
}

// Switches the panels at once, for a popup that is still hidden. Lang and Char hide DataTab, Info
// leaves it as it is, and None changes nothing.
void SettingsMenu::ShowPanels(SettingsTabs tab) {
  switch (tab) {
    case SettingsTabs::Info:
      SetShown(AboutTab, true);
      SetShown(InfoCategory, true);
      SetShown(AnimationsTab, false);
      SetShown(DifficultyTab, false);
      break;
    case SettingsTabs::Lang:
      SetShown(DifficultyTab, true);
      for (engine::GameObject* go : {AnimationsTab, AboutTab, DataTab, InfoCategory}) SetShown(go, false);
      break;
    case SettingsTabs::Char:
      SetShown(AnimationsTab, true);
      for (engine::GameObject* go : {DifficultyTab, AboutTab, DataTab, InfoCategory}) SetShown(go, false);
      break;
    case SettingsTabs::None:
      break;
  }
}

void SettingsMenu::OpenSettingsPopUpTab(SettingsTabs tab) {
  // An earlier tab change leaves the old panels at alpha 0, and ShowPanels only sets them active.
  // Without this reset, leaving Info, closing the popup and opening it on Info again would show
  // invisible panels.
  for (engine::GameObject* go : {AnimationsTab, DifficultyTab, AboutTab, DataTab, InfoCategory}) SetAlpha(go, 1);
  const bool shown = popupShown();
  if (tab == currentTab && shown) return;
  if (shown) {
    // currentTab changes only after this call, because TabTransition picks the panels to fade out
    // by it.
    TabTransition(tab);
    currentTab = tab;
    return;
  }
  currentTab = tab;
  ShowPanels(tab);
  ShowHideSettingsPopUp(true);
}

void SettingsMenu::FadeIn(engine::GameObject* panel) {
  if (!panel) return;
  // Alpha goes to 0 before the panel becomes active, so it doesn't flash at full strength before
  // the fade. A panel without a canvas group just appears.
  SetAlpha(panel, 0);
  panel->SetActive(true);
  if (auto* group = panel->GetComponent<engine::CanvasGroup>()) UiTweens::Alpha(runtime(), *group, 1, kTabFadeSeconds);
}

// Fades out the panels of currentTab and lets the end of the first fade run showNext, which fades
// in the new tab's panels and switches off the others. The old panels stay active until then, or
// their fade would not be seen.
void SettingsMenu::TabTransition(SettingsTabs tab) {
  std::vector<engine::GameObject*> leaving;
  switch (currentTab) {
    case SettingsTabs::Info: leaving = {AboutTab, DataTab, InfoCategory}; break;
    case SettingsTabs::Lang: leaving = {DifficultyTab}; break;
    case SettingsTabs::Char: leaving = {AnimationsTab}; break;
    case SettingsTabs::None: return;
  }
  // showNext can run a quarter of a second later, when the menu may already be destroyed; the
  // handle then yields null and the callback stops.
  engine::Handle<SettingsMenu> self(this);
  auto showNext = [self, tab] {
    SettingsMenu* menu = self.get();
    if (!menu) return;
    switch (tab) {
      case SettingsTabs::Info:
        menu->FadeIn(menu->AboutTab);
        menu->FadeIn(menu->InfoCategory);
        SetShown(menu->AnimationsTab, false);
        SetShown(menu->DifficultyTab, false);
        break;
      case SettingsTabs::Lang:
        menu->FadeIn(menu->DifficultyTab);
        for (engine::GameObject* go : {menu->AnimationsTab, menu->AboutTab, menu->DataTab, menu->InfoCategory})
          SetShown(go, false);
        break;
      case SettingsTabs::Char:
        menu->FadeIn(menu->AnimationsTab);
        menu->RefreshPreview();
        for (engine::GameObject* go : {menu->DifficultyTab, menu->AboutTab, menu->DataTab, menu->InfoCategory})
          SetShown(go, false);
        break;
      case SettingsTabs::None:
        break;
    }
  };
  // One fade carries the hand-over, so the next tab comes exactly once.
  bool handedOver = false;
  for (engine::GameObject* panel : leaving) {
    auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!group) continue;
    engine::TweenHandle fade = UiTweens::Alpha(runtime(), *group, 0, kTabFadeSeconds);
    if (!handedOver) fade.OnComplete(showNext);
    handedOver = true;
  }
  // If no leaving panel has a canvas group there is no fade to wait for, so the next tab is shown
  // immediately.
  if (!handedOver) showNext();
}

// A missing configuration counts as 0 skins, which makes both arrows do nothing.
int SettingsMenu::SkinCount() const { return _animationConfig ? _animationConfig->size() : 0; }

void SettingsMenu::SaveSkin(int id) {
  if (!_statsHandler) return;
  _statsHandler->UserData().SkinID = id;
  _statsHandler->SaveUserStats();
  // The preview reads the id from the user data, so it is refreshed after the new id is written.
  RefreshPreview();
}

void SettingsMenu::NextAvatarSkin() {
  const int count = SkinCount();
  if (count <= 0 || !_statsHandler) return;
  const int next = _statsHandler->UserData().SkinID + 1;
  // With 5 skins, 4 leads to 5 and wraps to 0.
  SaveSkin(next >= count ? 0 : next);
}

void SettingsMenu::PreviousAvatarSkin() {
  const int count = SkinCount();
  if (count <= 0 || !_statsHandler) return;
  const int previous = _statsHandler->UserData().SkinID - 1;
  // With 5 skins, 0 leads to -1 and wraps to 4.
  SaveSkin(previous < 0 ? count - 1 : previous);
}

void SettingsMenu::RefreshPreview() {
  runtime().log().Log("_animationConfig: characters");
  if (!_animationConfig || _animationConfig->size() == 0 || !_statsHandler || !_eyes) return;
  int id = _statsHandler->UserData().SkinID;
  // A stored id beyond the table (it shrank since) previews the first character; the record
  // keeps its id until the player picks another.
  if (id < 0 || id >= _animationConfig->size()) id = 0;
  const SpineAnimationSettings& entry = _animationConfig->Characters[static_cast<std::size_t>(id)];
  const std::string& animation = entry.Eyes.States.Idle;
  // The skeleton is loaded only while the graphic has none, with the skin name set before
  // Initialize. Later calls keep that skeleton and change just its animation and skin.
  if (!_eyes->valid()) {
    _eyes->SetInitialSkinName(entry.Eyes.AnimationSkinName);
    if (auto data = _animationConfig->Skeleton(entry.Eyes.AssetData)) _eyes->Initialize(data);
  }
  if (animation.empty() || !_eyes->state()) return;
  _eyes->SetAnimationName(animation);
  _eyes->state()->SetAnimation(0, animation, true);
  if (engine::Skeleton* skeleton = _eyes->skeleton()) {
    skeleton->SetSkin(entry.Eyes.AnimationSkinName);
    // Changing the skin alone can leave attachments of the previous one in their slots; resetting
    // the slots brings in those of the new skin.
    skeleton->SetSlotsToSetupPose();
  }
}

void SettingsMenu::PlayPressButtonSound() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::ButtonClickMain);
}
