// The quick settings panel.
#include "shell/menus/SettingsShortPanel.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/PopUpAnimations.h"
#include "presentation/menus/UiTweens.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/MusicManager.h"
#include "shell/menus/InfoCategoryController.h"
#include "shell/menus/SettingsMenu.h"
#include "shell/sound/SoundConfig.h"

namespace {

// Toggles the quick panel and turns its buttons into volume changes or into calls that open the
// settings popup on one tab. Awake hands the profile to the sound config, so Inject has to run
// before it for an injected profile to arrive. A volume switch writes the config first and then
// passes the same value to the mixer and refreshes the popup's icons. _isShown flips at once while
// a fade is still running, so the end of a fade-out checks it again. The data category flag lives
// in InfoCategoryController, where closing and two of the tab buttons clear it.
void ForgetDataCategory() {
  if (InfoCategoryController* c = InfoCategoryController::Instance) c->isDataPanelActive = false;
}

}  // namespace

void SettingsShortPanel::Inject(engine::Injector& injector) {
  // A handler set beforehand is kept; the injector only fills an empty field.
  if (!_statsHandler) _statsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void SettingsShortPanel::Awake() {
  _canvasGroup = _shortPanel ? _shortPanel->GetComponent<engine::CanvasGroup>() : nullptr;
  // Must come before the icon refresh below, which does nothing while the config has no profile.
  if (_soundConfig) _soundConfig->SetStatsHandler(_statsHandler);
  UpdateSoundMusicIconsUI();
}

void SettingsShortPanel::UpdateSoundMusicIconsUI() {
  // Reading a volume without a profile throws, so the icons stay as they are until one has been
  // handed in.
  if (!_soundConfig || !_soundConfig->hasStatsHandler()) return;
  // The icon marks the off state, so it shows only when the stored level equals kOffDb exactly.
  if (_offSoundIcon) _offSoundIcon->SetActive(_soundConfig->SfxVolumeOn() == SettingsMenu::kOffDb);
  if (_offMusicIcon) _offMusicIcon->SetActive(_soundConfig->MusicVolumeOn() == SettingsMenu::kOffDb);
}

void SettingsShortPanel::ShowHideShortPanel() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary);
  _isShown = !_isShown;
  if (_isShown) {
    // The popup can change the volumes too, so the icons are read afresh at each opening.
    UpdateSoundMusicIconsUI();
    // The object is activated before the fade so that the panel can be seen while its alpha rises.
    if (_shortPanel) _shortPanel->SetActive(true);
    if (_canvasGroup) UiTweens::Alpha(runtime(), *_canvasGroup, 1, kFadeSeconds);
  } else {
    if (_arrow) _arrow->SetActive(false);
    if (_settingsMenu) {
      PopUpAnimations::HidePopUpAnim(_settingsMenu->settingsFade, _settingsMenu->settingsPopUp);
      _settingsMenu->SaveSoundSettings();
    }
    // The fade may outlive this panel, so the callback holds a handle and tests it instead of
    // capturing a raw pointer.
    engine::Handle<SettingsShortPanel> self(this);
    auto hide = [self] {
      SettingsShortPanel* panel = self.get();
      // Opened again before the fade ended: the panel stays.
      if (!panel || panel->_isShown) return;
      // The icons are reset only here, so the chosen tab keeps its selected look while the panel
      // fades.
      for (const SettingsTabs& tab : panel->settingsTabs)
        if (tab.tabIcon) tab.tabIcon->sprite = tab.spriteDeselected;
      if (panel->_shortPanel) panel->_shortPanel->SetActive(false);
    };
    // Without a canvas group there is nothing to fade and the panel is hidden at once; _isShown is
    // already false, so the callback's check lets it through.
    if (_canvasGroup)
      UiTweens::Alpha(runtime(), *_canvasGroup, 0, kFadeSeconds).OnComplete(hide);
    else
      hide();
    ForgetDataCategory();
  }
}

void SettingsShortPanel::SelectSound() {
  if (!_soundConfig) return;
  // The state before the tap. It picks the new level and also serves as the off icon's new
  // visibility: sound that was on is now off, so the icon appears.
  const bool on = _soundConfig->SfxVolumeOn() > SettingsMenu::kOffDb;
  // Switching on sets the fixed kSoundOnDb, not the level the player had before switching off.
  _soundConfig->SetSfxVolumeOn(on ? SettingsMenu::kOffDb : SettingsMenu::kSoundOnDb);
  if (_offSoundIcon) _offSoundIcon->SetActive(on);
  if (m_mixer) m_mixer->SetFloat("SfxVol", _soundConfig->SfxVolumeOn());
  if (_settingsMenu) _settingsMenu->UpdateSoundMusicIcons();
}

// Works like SelectSound on the music volume, with its own on level and mixer parameter.
void SettingsShortPanel::SelectMusic() {
  if (!_soundConfig) return;
  const bool on = _soundConfig->MusicVolumeOn() > SettingsMenu::kOffDb;
  _soundConfig->SetMusicVolumeOn(on ? SettingsMenu::kOffDb : SettingsMenu::kMusicOnDb);
  if (_offMusicIcon) _offMusicIcon->SetActive(on);
  if (m_mixer) m_mixer->SetFloat("MusVol", _soundConfig->MusicVolumeOn());
  if (_settingsMenu) _settingsMenu->UpdateSoundMusicIcons();
}

// Visits the whole list, so icons of other types are deselected in the same pass. When no entry
// with an icon has this type, the arrow stays where it was.
void SettingsShortPanel::MarkTab(TabType type) {
  for (const SettingsTabs& tab : settingsTabs) {
    if (!tab.tabIcon) continue;
    if (tab.tabType != type) {
      tab.tabIcon->sprite = tab.spriteDeselected;
      continue;
    }
    tab.tabIcon->sprite = tab.spriteSelected;
    if (!_arrow) continue;
    _arrow->SetActive(true);
    auto* arrowRect = _arrow->GetComponent<engine::RectTransform>();
    auto* iconRect = tab.tabIcon->gameObject().GetComponent<engine::RectTransform>();
    // Only the height is taken over; the arrow keeps its own horizontal position.
    if (arrowRect && iconRect) arrowRect->SetAnchoredY(iconRect->anchoredPosition().y);
  }
}

void SettingsShortPanel::SelectDifficulty() {
  MarkTab(TabType::Character);
  if (_settingsMenu) _settingsMenu->OpenSettingsPopUpTab(SettingsMenu::SettingsTabs::Char);
  // Leaving for another tab drops the remembered data category, so the next SelectAbout starts on
  // the information panel.
  ForgetDataCategory();
}

void SettingsShortPanel::SelectAnimations() {
  MarkTab(TabType::Language);
  if (_settingsMenu) _settingsMenu->OpenSettingsPopUpTab(SettingsMenu::SettingsTabs::Lang);
  ForgetDataCategory();
}

// Unlike the other two tab buttons, this one reads the data category flag and leaves it unchanged,
// then sets panels and button effects to match.
void SettingsShortPanel::SelectAbout() {
  MarkTab(TabType::Info);
  if (_settingsMenu) _settingsMenu->OpenSettingsPopUpTab(SettingsMenu::SettingsTabs::Info);
  InfoCategoryController* controller = InfoCategoryController::Instance;
  if (!controller) return;
  if (controller->isDataPanelActive) {
    if (controller->data) controller->data->SetActive(true);
    InfoCategoryController::SetSelectedCategoryEffect(controller->dataBtn);
    InfoCategoryController::SetNonSelectedCategoryEffect(controller->infoBtn);
  } else {
    // The information panel comes back too: the data category may have hidden it.
    if (controller->info) controller->info->SetActive(true);
    if (controller->data) controller->data->SetActive(false);
    InfoCategoryController::SetSelectedCategoryEffect(controller->infoBtn);
    InfoCategoryController::SetNonSelectedCategoryEffect(controller->dataBtn);
  }
}
