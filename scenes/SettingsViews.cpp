// The main menu's settings screens, as the menu scene holds them.
#include "scenes/SettingsViews.h"

#include <string>
#include <vector>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SpritePart.h"
#include "shell/MusicManager.h"
#include "shell/links/OpenPolicy.h"
#include "shell/links/OpenURLForTextMesh.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/menus/InfoCategoryController.h"
#include "shell/menus/InfoCategoryElement.h"
#include "shell/menus/LanguageMenu.h"
#include "shell/menus/ResolutionMenu.h"
#include "shell/menus/SettingsMenu.h"
#include "shell/menus/SettingsMenuCustomPlatform.h"
#include "shell/menus/SettingsShortPanel.h"

namespace scenes {

namespace {

namespace pw = platform::placeholder_widgets;
using engine::GameObject;
using engine::Vec2;

const engine::Color kInk{0.03f, 0.13f, 0.2f, 1};
const engine::Color kSoftInk{0.25f, 0.35f, 0.45f, 1};
const engine::Color kOffMark{0.9f, 0.22f, 0.27f, 1};
// Shared by the popup and its header bar, so the bar keeps the popup's full width when this
// changes.
constexpr Vec2 kPopupSize{900, 580};
// The tab area is derived from this too. In the 900 by 580 popup a tab is 900 - 40 = 860 wide and
// 580 - 84 - 40 = 456 high, with its centre 42 below the popup's, which leaves a margin of 20 on
// every side under the header.
constexpr float kHeaderHeight = 84;

// Positions count from the parent's centre with y upwards. Inside a tab of 860 by 456, x therefore
// runs from -430 to 430 and y from -228 to 228.
Placement At(Vec2 size, Vec2 position) { return Placement::Centered(size, position); }

// The area of a tab below the popup's header.
Placement TabArea() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -kHeaderHeight - 40}, {0, -kHeaderHeight / 2}}; }

// All tabs get the same area and so lie on top of each other. Nothing here hides one; the pointers
// are handed to the menu for that. The CanvasGroup lets a whole tab be faded as one.
GameObject* TabPanel(GameObject& parent, const std::string& name) {
  GameObject* panel = pw::AddElement(parent, name, TabArea());
  panel->AddComponent<engine::CanvasGroup>();
  return panel;
}

template <class F>
void OnClick(engine::Button* button, F&& call) {
  // The callbacks given to this helper capture an engine::Handle, not a raw pointer, and test it
  // before use, so a click that arrives after the component is gone does nothing. Keep to that
  // when adding a button.
  button->onClick.Add(std::forward<F>(call));
}

// A round button that shows only an icon.
engine::Button* IconButton(GameObject& parent, const std::string& name, const Placement& placement,
                           const std::string& sprite, const std::string& icon, Vec2 iconSize,
                           engine::Image** iconImage = nullptr) {
  // The empty text id and fallback leave the button without words; the icon is laid over it as a
  // child.
  engine::Button* button = MenuButton(parent, name, placement, sprite, "", "");
  engine::Image* image = pw::AddImage(button->gameObject(), "Icon", At(iconSize, {0, 0}), icon);
  // The icon must not catch the pointer, or it would cover the middle of the button that should
  // receive the click.
  image->raycastTarget = false;
  // Callers that change the icon later, such as the music and sound buttons, get the image back
  // through this optional pointer; the others leave it null.
  if (iconImage) *iconImage = image;
  return button;
}

// A switch drawn as a track with its knob: the "On" and "Off" looks are two children, one shown.
struct Switch {
  // No listener is attached yet; the caller adds its own.
  engine::Button* button = nullptr;
  // Both looks lie over the same button, so whoever stores these two pointers has to keep exactly
  // one of them active.
  GameObject* on = nullptr;
  GameObject* off = nullptr;
};

Switch MakeSwitch(GameObject& parent, const std::string& name, Vec2 position) {
  Switch s;
  s.button = pw::AddButton(parent, name, At({96, 50}, position), "toggle_off", "");
  // The look covers the whole button. The track is 96 wide and the knob 40, so a knob centred at
  // 22 spans 2 to 42 and stops 6 short of the right end at 48. The "Off" look mirrors this with
  // -22.
  s.on = &pw::AddImage(s.button->gameObject(), "On", Placement::Stretched(), "toggle_on")->gameObject();
  pw::AddImage(*s.on, "Knob", At({40, 40}, {22, 0}), "toggle_knob");
  s.off = &pw::AddImage(s.button->gameObject(), "Off", Placement::Stretched(), "toggle_off")->gameObject();
  pw::AddImage(*s.off, "Knob", At({40, 40}, {-22, 0}), "toggle_knob");
  // Tracks and knobs are made transparent to the pointer, while the button's own image is left out
  // of the loop because it has to receive the click. Without this a press on the knob would meet
  // the knob's image instead.
  for (auto* image : s.button->gameObject().GetComponentsInChildren<engine::Image>(true))
    if (&image->gameObject() != &s.button->gameObject()) image->raycastTarget = false;
  // The switch starts in its "Off" look whatever the stored setting is; the owner of the two
  // pointers has to bring it in line.
  s.on->SetActive(false);
  return s;
}

engine::Text* RowLabel(GameObject& parent, const std::string& name, Vec2 position, const std::string& textId,
                       const std::string& fallback) {
  // The position is the centre of a box 320 wide and the text is aligned left, so the words start
  // 160 to the left of it: a label at x 260 starts at 100.
  engine::Text* label = LocalisedLabel(parent, name, At({320, 50}, position), textId, fallback, 26, kInk);
  label->alignment = engine::TextAlign::MiddleLeft;
  return label;
}

engine::Slider* VolumeSlider(GameObject& parent, const std::string& name, Vec2 position) {
  engine::Image* track = pw::AddImage(parent, name, At({300, 18}, position), "slider_track");
  auto* slider = track->gameObject().AddComponent<engine::Slider>();
  // Music and effects share this range, and the slider's value is passed to SettingsMenu as it is,
  // without conversion.
  slider->minValue = SettingsMenu::kOffDb;
  slider->maxValue = SettingsMenu::kSoundOnDb;
  GameObject* fillArea = pw::AddElement(track->gameObject(), "Fill Area", Placement::Stretched());
  engine::Image* fill = pw::AddImage(*fillArea, "Fill", Placement::Stretched(), "slider_fill");
  // Neither the fill nor the handle takes the pointer, so a press on them lands on the track,
  // which is the object that carries the Slider.
  fill->raycastTarget = false;
  GameObject* handleArea = pw::AddElement(track->gameObject(), "Handle Slide Area", Placement::Stretched());
  engine::Image* handle = pw::AddImage(*handleArea, "Handle", At({38, 38}, {0, 0}), "slider_knob");
  handle->raycastTarget = false;
  // The slider is given the two rectangles, each inside its own stretched area, so that they move
  // relative to the full track.
  slider->fillRect = fill->gameObject().GetComponent<engine::RectTransform>();
  slider->handleRect = handle->gameObject().GetComponent<engine::RectTransform>();
  return slider;
}

// The header, its spinning light and gear, the title and the close button.
void BuildHeader(GameObject& panel, SettingsMenu& menu) {
  // Anchor and pivot are both at the top centre, so the bar stays on the popup's upper edge at
  // offset 0.
  pw::AddImage(panel, "Header", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kPopupSize.x, kHeaderHeight}, {0, 0}},
               "popup_header");
  // Light and gear share the centre 42 below the top, half of the header's 84. The light is 120
  // high and so reaches 18 past the header above and below; it is added first so that the gear is
  // drawn over it.
  engine::Image* light = pw::AddImage(panel, "Light", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {120, 120}, {70, -42}},
                                      "ad_slot_light");
  light->raycastTarget = false;
  engine::Image* gears =
      pw::AddImage(panel, "Gears", {{0, 1}, {0, 1}, {0.5f, 0.5f}, {64, 64}, {70, -42}}, "icon_gear");
  gears->raycastTarget = false;
  // The menu gets the transforms, not the images, since it only has to turn them.
  menu.light = &light->gameObject().transform();
  menu.gears = &gears->gameObject().transform();
  LocalisedLabel(panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, kHeaderHeight}, {0, 0}}, "Settings_Title",
                 "Settings", 36, engine::Color::White(), true);
  engine::Button* close = IconButton(panel, "CloseButton", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {64, 64}, {-46, -42}},
                                     "button_secondary", "icon_close", {30, 30});
  engine::Handle<SettingsMenu> held(&menu);
  OnClick(close, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    held->ShowHideSettingsPopUp(false);
  });
}

// The character tab: the player's character with the skin arrows, and the two volumes.
void BuildCharacterTab(engine::Runtime& runtime, GameObject& panel, SettingsMenu& menu) {
  GameObject* tab = TabPanel(panel, "AnimationsTab");
  // Must be set before BuildSettingsViews goes on, because the debug switch is later hung on this
  // pointer.
  menu.AnimationsTab = tab;
  engine::Handle<SettingsMenu> held(&menu);

  LocalisedLabel(*tab, "CharacterTitle", At({360, 50}, {-210, 190}), "Settings_Character", "Your character", 28,
                 kInk, true);
  engine::Image* disc = pw::AddImage(*tab, "Preview", At({220, 220}, {-210, 30}), "avatar_disc",
                                     NamedColor(runtime, "avatar_player"));
  disc->raycastTarget = false;
  GameObject* eyesObject = pw::AddElement(disc->gameObject(), "Eyes", Placement::Stretched());
  // The inset of 30 leaves 220 - 2 * 30 = 160 of the disc on each axis. With 160 pixels per unit,
  // one unit of the skeleton fills that area, so change the disc size, the inset and the scale
  // together.
  eyesObject->GetComponent<engine::RectTransform>()->Stretch(30);
  auto* eyes = eyesObject->AddComponent<engine::SkeletonGraphic>();
  eyes->pixelsPerUnit = 160;
  eyes->raycastTarget = false;
  menu._eyes = eyes;
  // The arrows stand 160 to either side of the disc's centre at -210, which gives -370 and -50.
  engine::Button* previous = MenuButton(*tab, "PreviousSkin", At({70, 70}, {-370, 30}), "button", "", "<", 36);
  engine::Button* next = MenuButton(*tab, "NextSkin", At({70, 70}, {-50, 30}), "button", "", ">", 36);
  OnClick(previous, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    held->PreviousAvatarSkin();
  });
  OnClick(next, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    held->NextAvatarSkin();
  });

  RowLabel(*tab, "MusicLabel", {260, 150}, "Settings_Music", "Music");
  // The image comes back into menu.musicImage, and the two sprite names below are the looks the
  // menu can give it. The effects button further down is wired the same way.
  engine::Button* music = IconButton(*tab, "MusicButton", At({64, 64}, {120, 90}), "button_secondary", "icon_music",
                                     {36, 36}, &menu.musicImage);
  menu.musicSprite_On = "icon_music";
  menu.musicSprite_Off = "icon_music_off";
  menu.musicSlider = VolumeSlider(*tab, "MusicVolume", {300, 90});
  RowLabel(*tab, "SoundLabel", {260, 10}, "Settings_Effects", "Effects");
  engine::Button* sound = IconButton(*tab, "SoundButton", At({64, 64}, {120, -50}), "button_secondary", "icon_sound",
                                     {36, 36}, &menu.soundImage);
  menu.soundSprite_On = "icon_sound";
  menu.soundSprite_Off = "icon_sound_off";
  menu.soundSlider = VolumeSlider(*tab, "SoundVolume", {300, -50});
  OnClick(music, [held] {
    if (held) held->MusicOnOrOff();
  });
  OnClick(sound, [held] {
    if (held) held->SoundOnOrOff();
  });
  // The slider reports each change of its value, so the volume follows while the knob is being
  // dragged and not only on release.
  menu.musicSlider->onValueChanged.Add([held](float value) {
    if (held) held->OnChangeMusicVolume(value);
  });
  menu.soundSlider->onValueChanged.Add([held](float value) {
    if (held) held->OnChangeSoundVolume(value);
  });
  // A released effects slider plays a sample at the level just chosen.
  menu.soundSlider->onPointerUp.Add([] {
    // The manager is looked up when the knob is released, not captured when the screen is built,
    // so the callback holds no pointer that could go stale and stays silent when there is no
    // manager.
    if (MusicManager::Instance) MusicManager::Instance->PlayerUnitIdleForSoundSettings();
  });
}

// The developer build's switch of the debug flag, below the volumes. A developer aid, so its
// label is not translated.
void BuildDebugSwitch(GameObject& tab, SettingsMenu& menu) {
  // This label is 200 wide where RowLabel's are 320, so its centre at 200 makes it start at 100,
  // in line with the music and effects labels above.
  engine::Text* label = pw::AddLabel(tab, "DebugLabel", At({200, 50}, {200, -150}), "Debug", 26, kInk);
  label->alignment = engine::TextAlign::MiddleLeft;
  Switch debug = MakeSwitch(tab, "DebugSwitch", {380, -150});
  menu.DebugOn = debug.on;
  menu.DebugOff = debug.off;
  engine::Handle<SettingsMenu> held(&menu);
  OnClick(debug.button, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    // The call without an argument reads the flag and the one with an argument sets it, so each
    // click turns it over.
    held->IsDebug(!held->IsDebug());
  });
}

void BuildLanguageScreen(engine::Runtime& runtime, GameObject& tab) {
  // Everything in this screen is placed relative to this box, whose centre is 150 above the tab's;
  // a child at y -20 sits at 130 in the tab.
  GameObject* root = pw::AddElement(tab, "LanguageMenu", At({860, 120}, {0, 150}));
  auto* language = root->AddComponent<LanguageMenu>();
  language->SettingsSystem = &runtime.Module<GameAssets>().settings;
  LocalisedLabel(*root, "Title", At({400, 44}, {0, 40}), "Settings_Language", "Language", 26, kSoftInk, true);
  // The image starts with one fixed flag. The list filled below pairs each language name with its
  // sprite, so a language named "english" needs a sprite "flag_english". If there is no
  // localisation table, the list stays empty.
  engine::Image* flag = pw::AddImage(*root, "Flag", At({84, 56}, {-120, -20}), "flag_english");
  flag->raycastTarget = false;
  language->flagImage = flag;
  // One flag per language of the table; the sprite table draws "flag_<language>".
  if (const auto* table = Localisation::LocalisationConfig::Instance)
    for (const auto& entry : table->Languages) language->flags.push_back({entry.name, "flag_" + entry.name});
  // Created empty: the name of the language is not known here, so LanguageMenu is given the label
  // to write it.
  language->_languageLbl = pw::AddLabel(*root, "LanguageName", At({260, 56}, {40, -20}), "", 30, kInk, true);
  engine::Button* previous = MenuButton(*root, "PreviousLanguage", At({70, 70}, {-240, -20}), "button", "", "<", 36);
  engine::Button* next = MenuButton(*root, "NextLanguage", At({70, 70}, {240, -20}), "button", "", ">", 36);
  engine::Handle<LanguageMenu> held(language);
  OnClick(previous, [held] {
    if (held) held->PreviousLang();
  });
  OnClick(next, [held] {
    if (held) held->NextLang();
  });
}

// The desktop's resolution choice and full-screen switch.
GameObject* BuildResolution(engine::Runtime& runtime, GameObject& tab) {
  GameObject* root = pw::AddElement(tab, "SteamResolution", At({860, 80}, {0, -170}));
  // The component keeps pointers to the dropdown and the check mark, and both buttons below call
  // it through a handle.
  auto* resolution = root->AddComponent<ResolutionMenu>();
  resolution->_settings = &runtime.Module<GameAssets>().settings;
  RowLabel(*root, "ResolutionLabel", {-270, 0}, "Settings_Resolution", "Resolution");
  engine::Image* box = pw::AddImage(*root, "Resolutions", At({200, 56}, {-155, 0}), "dropdown");
  // No options are added and no listener is attached here. Picking a row therefore calls nothing
  // from this function; the choice is passed on when the apply button is pressed.
  auto* dropdown = box->gameObject().AddComponent<engine::Dropdown>();
  engine::Text* caption = pw::AddLabel(box->gameObject(), "Label", Placement::Stretched(), "", 24, kInk);
  dropdown->captionText = caption;
  dropdown->listSprite = "dropdown";
  dropdown->maxVisibleRows = 5;
  resolution->_resDropdown = dropdown;
  engine::Button* apply = MenuButton(*root, "ApplyResolution", At({170, 56}, {40, 0}), "button", "Settings_Apply",
                                     "Apply", 22);
  engine::Text* fullLabel = RowLabel(*root, "FullScreenLabel", {255, 0}, "Settings_FullScreen", "Full screen");
  // The row label's usual 320 would span 95 to 415 around x 255 and run over both the apply
  // button, which ends at 125, and the switch, which starts at 357. At 200 it spans 155 to 355 and
  // fits between them.
  fullLabel->rectTransform().SetSizeDelta({200, 50});
  fullLabel->fontSize = 22;
  engine::Button* full = pw::AddButton(*root, "FullScreenSwitch", At({56, 56}, {385, 0}), "select_slot", "");
  engine::Image* check = pw::AddImage(full->gameObject(), "Check", At({40, 40}, {0, 0}), "icon_check");
  check->raycastTarget = false;
  // The menu gets the check mark, not the button, so hiding it shows "off" while the box stays
  // visible and can still be clicked.
  resolution->_fullScreen = &check->gameObject();
  engine::Handle<ResolutionMenu> held(resolution);
  OnClick(apply, [held] {
    if (held) held->ApplyResolutions();
  });
  OnClick(full, [held] {
    if (held) held->ApplyFullScreen();
  });
  // Returned so that the platform component can reach this row apart from the rest of the tab.
  return root;
}

// The language tab: the language, the tutorial and difficulty switches and the resolution.
GameObject* BuildLanguageTab(engine::Runtime& runtime, GameObject& panel, SettingsMenu& menu) {
  GameObject* tab = TabPanel(panel, "DifficultyTab");
  // The tab is handed over through the menu; the return value of this function is the resolution
  // row only.
  menu.DifficultyTab = tab;
  BuildLanguageScreen(runtime, *tab);
  engine::Handle<SettingsMenu> held(&menu);
  RowLabel(*tab, "TutorialLabel", {-120, 30}, "Settings_Tutorial", "Tutorial");
  Switch tutorial = MakeSwitch(*tab, "TutorialSwitch", {150, 30});
  // Despite the "Mobile" in the field names, these are the only tutorial and difficulty switches
  // this function builds.
  menu.TutorialOnMobile = tutorial.on;
  menu.TutorialOffMobile = tutorial.off;
  RowLabel(*tab, "DifficultyLabel", {-120, -50}, "Settings_EasyOpponent", "Easy opponent");
  Switch difficulty = MakeSwitch(*tab, "DifficultySwitch", {150, -50});
  menu.DifficulyOnMobile = difficulty.on;
  menu.DifficulyOffMobile = difficulty.off;
  OnClick(tutorial.button, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    held->SetTutorial();
  });
  OnClick(difficulty.button, [held] {
    if (!held) return;
    held->PlayPressButtonSound();
    held->SetDifficulty();
  });
  return BuildResolution(runtime, *tab);
}

// A text of the content record (or the version) that OpenPolicy fills when it shows.
engine::Text* PolicyText(GameObject& parent, const std::string& name, const Placement& placement,
                         Common::OpenPolicy::ContentType type, int fontSize) {
  engine::Text* text = pw::AddLabel(parent, name, placement, "", fontSize, kInk);
  // The component sits on the same object as the text it fills. The caller may still set wrapping
  // and alignment on the returned text, but should not write its string.
  text->gameObject().AddComponent<Common::OpenPolicy>(type);
  return text;
}

engine::Button* CategoryButton(GameObject& parent, const std::string& name, Vec2 position, const std::string& textId,
                               const std::string& fallback, InfoCategoryElement::InfoCategory category) {
  // The button is made with an empty caption, and its "Label" child is then looked up by name and
  // styled. If there is no such child, the button simply stays without words.
  engine::Button* button = pw::AddButton(parent, name, At({220, 54}, position), "select_slot_selected", "");
  // The highlight is the button's own image and goes off when the other category is chosen, so
  // the label is what the pointer meets.
  if (auto* label = button->gameObject().transform().Find("Label")) {
    auto* text = label->gameObject().GetComponent<engine::Text>();
    text->raycastTarget = true;
    text->fontSize = 26;
    text->color = kInk;
    Localise(text, textId);
    text->text = fallback;
  }
  // Both category buttons use this one class; the category given here is what tells them apart
  // when pressed.
  auto* element = button->gameObject().AddComponent<InfoCategoryElement>(category);
  engine::Handle<InfoCategoryElement> held(element);
  OnClick(button, [held] {
    if (held) held->ButtonPressed();
  });
  return button;
}

// The information tab: the category bar, the about panel and the data panel.
void BuildInfoTab(GameObject& root, GameObject& panel, SettingsMenu& menu, Menu::SettingsMenuCustomPlatform& platform) {
  // The controller sits on the settings root, not in a tab, so it stays reachable whichever tab is
  // shown.
  auto* categories = root.AddComponent<InfoCategoryController>();
  // The bar fills the same area as the two panels below. Its buttons are 54 high around y 195 and
  // reach down to 168, so the panels must keep their content under that; the about text ends at 55
  // + 95 = 150.
  GameObject* bar = TabPanel(panel, "InfoCategory");
  menu.InfoCategory = bar;
  GameObject* infoBtn = &CategoryButton(*bar, "InfoButton", {-120, 195}, "Settings_Information", "Information",
                                        InfoCategoryElement::InfoCategory::Info)
                             ->gameObject();
  GameObject* dataBtn =
      &CategoryButton(*bar, "DataButton", {120, 195}, "Settings_Data", "Data", InfoCategoryElement::InfoCategory::Data)
           ->gameObject();
  categories->infoBtn = infoBtn;
  categories->dataBtn = dataBtn;
  // Sets the starting look, with "Information" chosen. Both calls are static and work on the
  // button they are given, so they do not depend on the controller's state.
  InfoCategoryController::SetSelectedCategoryEffect(infoBtn);
  InfoCategoryController::SetNonSelectedCategoryEffect(dataBtn);

  GameObject* about = TabPanel(panel, "AboutTab");
  menu.AboutTab = about;
  GameObject* desktopAbout = pw::AddElement(*about, "SteamAbout", Placement::Stretched());
  platform.SteamAbout = desktopAbout;
  // "Info" is nested in the platform's about object, so two owners decide whether it shows: hiding
  // the outer object hides it whatever the category controller does.
  GameObject* info = pw::AddElement(*desktopAbout, "Info", Placement::Stretched());
  categories->info = info;
  engine::Text* aboutText = PolicyText(*info, "AboutText", At({780, 190}, {0, 55}),
                                       Common::OpenPolicy::ContentType::About, 24);
  aboutText->wrap = true;
  // The label is aligned right and ends at -110 + 100 = -10; the version is aligned left and
  // starts at 110 - 100 = 10. The pair thus meets around the middle with a gap of 20, however long
  // the translated word is.
  engine::Text* versionLabel = LocalisedLabel(*info, "VersionLabel", At({200, 44}, {-110, -75}), "Settings_Version",
                                              "Version", 24, kSoftInk, true);
  versionLabel->alignment = engine::TextAlign::MiddleRight;
  engine::Text* version =
      PolicyText(*info, "VersionText", At({200, 44}, {110, -75}), Common::OpenPolicy::ContentType::GameVersion, 24);
  version->alignment = engine::TextAlign::MiddleLeft;
  engine::Button* site =
      MenuButton(*info, "WebSiteButton", At({300, 64}, {0, -150}), "button", "Settings_WebSite", "Our web site", 26);
  auto* siteLink = site->gameObject().AddComponent<Common::OpenURLForTextMesh>();
  engine::Handle<Common::OpenURLForTextMesh> siteHeld(siteLink);
  OnClick(site, [siteHeld] {
    if (siteHeld) siteHeld->OpenTuvrikWebSite();
  });

  GameObject* data = TabPanel(panel, "DataTab");
  menu.DataTab = data;
  // Here the tab itself is the category's panel, so the menu and the controller hold the same
  // object, unlike "Info" above.
  categories->data = data;
  engine::Text* rights =
      PolicyText(*data, "CopyRights", At({780, 80}, {0, 60}), Common::OpenPolicy::ContentType::CopyRight, 26);
  rights->wrap = true;
  engine::Button* privacy = MenuButton(*data, "PrivacyPolicyButton", At({300, 64}, {-170, -80}), "button_secondary",
                                       "Settings_PrivacyPolicy", "Privacy policy", 26);
  engine::Button* terms = MenuButton(*data, "TermsOfUseButton", At({300, 64}, {170, -80}), "button_secondary",
                                     "Settings_TermsOfUse", "Terms of use", 26);
  // On buttons, without a text of their own: they only open their documents.
  engine::Handle<Common::OpenPolicy> privacyLink(privacy->gameObject().AddComponent<Common::OpenPolicy>());
  engine::Handle<Common::OpenPolicy> termsLink(terms->gameObject().AddComponent<Common::OpenPolicy>());
  OnClick(privacy, [privacyLink] {
    if (privacyLink) privacyLink->PrivacyPolicy();
  });
  OnClick(terms, [termsLink] {
    if (termsLink) termsLink->TermOfUse();
  });
}

// The column that drops down under the gear: the two sound switches and the three tab buttons.
SettingsShortPanel* BuildShortPanel(engine::Runtime& runtime, GameObject& root, SettingsMenu& menu) {
  // The holder stays active and carries the component; only the column inside it is switched off,
  // so the gear can still reach the component while the column is hidden.
  GameObject* holder = pw::AddElement(root, "Settings ShortPanel", Placement::Stretched());
  auto* quick = holder->AddComponent<SettingsShortPanel>();
  quick->_settingsMenu = &menu;
  // These values are copied from the menu at this moment, so the menu's own fields must be filled
  // before this function is called.
  quick->_soundConfig = menu._soundConfig;
  quick->m_mixer = menu.m_mixer;
  quick->_statsHandler = menu._statsHandler;
  menu.settingsShortPanel = quick;

  // Lines up with the gear: the gear is 80 wide and 22 from the right edge, the column 100 wide
  // and 12 from it, so both centres are 62 from the edge. The gear ends 102 below the top and the
  // column starts at 108.
  engine::Image* column =
      pw::AddImage(*holder, "ShortPanel", {{1, 1}, {1, 1}, {1, 1}, {100, 450}, {-12, -108}}, "panel_dark");
  // Starts inactive and fully transparent, so opening it needs both the object switched on and the
  // alpha raised.
  column->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0;
  column->gameObject().SetActive(false);
  quick->_shortPanel = &column->gameObject();
  GameObject& c = column->gameObject();

  engine::Button* sound = IconButton(c, "SoundSwitch", At({72, 72}, {0, 170}), "button_secondary", "icon_sound", {40, 40});
  // An "off" state is shown by a cross laid over the unchanged icon, while the popup's buttons
  // have a second sprite instead. The panel therefore keeps the cross object, not the icon's
  // image.
  engine::Image* soundOff = pw::AddImage(sound->gameObject(), "Off", At({40, 40}, {0, 0}), "icon_close", kOffMark);
  soundOff->raycastTarget = false;
  quick->_offSoundIcon = &soundOff->gameObject();
  engine::Button* music = IconButton(c, "MusicSwitch", At({72, 72}, {0, 88}), "button_secondary", "icon_music", {40, 40});
  engine::Image* musicOff = pw::AddImage(music->gameObject(), "Off", At({40, 40}, {0, 0}), "icon_close", kOffMark);
  musicOff->raycastTarget = false;
  quick->_offMusicIcon = &musicOff->gameObject();
  pw::AddImage(c, "Divider", At({70, 3}, {0, 38}), "white", {1, 1, 1, 0.35f})->raycastTarget = false;

  // A tab shows either a short label or an icon: a null icon adds no image, and the tab with an
  // icon has an empty label. The y values are 84 apart, which leaves 12 between buttons 72 high.
  struct TabSpec {
    const char* name;
    SettingsShortPanel::TabType type;
    float y;
    const char* label;
    const char* icon;
  };
  const TabSpec tabs[] = {{"InfoTab", SettingsShortPanel::TabType::Info, -12, "i", nullptr},
                          {"LanguageTab", SettingsShortPanel::TabType::Language, -96, "Aa", nullptr},
                          {"CharacterTab", SettingsShortPanel::TabType::Character, -180, "", "icon_ship"}};
  engine::Handle<SettingsShortPanel> held(quick);
  for (const TabSpec& spec : tabs) {
    engine::Button* button = MenuButton(c, spec.name, At({72, 72}, {0, spec.y}), "settings_tab", "", spec.label, 32);
    if (spec.icon) pw::AddImage(button->gameObject(), "Icon", At({44, 20}, {0, 0}), spec.icon)->raycastTarget = false;
    auto* image = button->gameObject().GetComponent<engine::Image>();
    // The panel gets each button's own image with its selected and normal sprite, so it can mark
    // the current tab without knowing the button.
    quick->settingsTabs.push_back({spec.type, image, "settings_tab_selected", "settings_tab"});
    // Copied out for the callback, because spec refers to a local array that is gone by the time a
    // click arrives.
    const SettingsShortPanel::TabType type = spec.type;
    OnClick(button, [held, type] {
      SettingsShortPanel* panel = held.get();
      if (!panel) return;
      if (type == SettingsShortPanel::TabType::Info) panel->SelectAbout();
      if (type == SettingsShortPanel::TabType::Language) panel->SelectAnimations();
      if (type == SettingsShortPanel::TabType::Character) panel->SelectDifficulty();
    });
  }
  // The column reaches 50 to the left of its centre and the arrow spans -80 to -52, so it stands
  // just outside the left edge. It starts hidden.
  engine::Image* arrow = pw::AddImage(c, "Arrow", At({28, 36}, {-66, 0}), "settings_arrow");
  arrow->raycastTarget = false;
  arrow->gameObject().SetActive(false);
  quick->_arrow = &arrow->gameObject();

  OnClick(sound, [held] {
    if (held) held->SelectSound();
  });
  OnClick(music, [held] {
    if (held) held->SelectMusic();
  });

  // A child of the settings root and not of the column, so it stays visible and clickable while
  // the column is closed.
  engine::Button* gear = IconButton(root, "SettingsButton", {{1, 1}, {1, 1}, {1, 1}, {80, 80}, {-22, -22}},
                                    "button_secondary", "icon_gear", {50, 50});
  OnClick(gear, [held] {
    if (held) held->ShowHideShortPanel();
  });
  (void)runtime;
  return quick;
}

}  // namespace

// Fills the menu's fields first, then builds the popup and its tabs, and the short panel last. The
// returned pointers refer to components on objects under the canvas, so they are valid only as
// long as those objects live.
SettingsViews BuildSettingsViews(engine::Runtime& runtime, GameObject& canvas) {
  GameObject* root = pw::AddElement(canvas, "Settings", Placement::Stretched());
  auto* menu = root->AddComponent<SettingsMenu>();
  auto* platform = root->AddComponent<Menu::SettingsMenuCustomPlatform>();
  menu->m_settings = &runtime.Module<GameAssets>().settings;
  // The profile and the music manager should exist by now, as EnsureRunServices makes them.
  // Without a manager _soundConfig is left as it was.
  menu->_statsHandler = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  menu->_animationConfig = runtime.Module<ShipLooksLibrary>().characters();
  menu->m_mixer = &runtime.Module<engine::AudioSystem>().mixer();
  if (MusicManager::Instance) menu->_soundConfig = &MusicManager::Instance->Config();

  PopupParts popup = MakePopup(*root, "SettingsPopUp", kPopupSize);
  menu->settingsFade = popup.fade;
  menu->settingsPopUp = popup.panel;
  BuildHeader(*popup.panel, *menu);
  BuildCharacterTab(runtime, *popup.panel, *menu);
#if TUVRIK_DEVELOPER_TOOLS
  // The switch needs two conditions: the tools compiled in, and a bound DeveloperRun with
  // developerBuild set. Otherwise the menu's DebugOn and DebugOff are not assigned here.
  const DeveloperRun* dev = runtime.injector().TryResolve<DeveloperRun>();
  if (dev && dev->developerBuild) BuildDebugSwitch(*menu->AnimationsTab, *menu);
#endif
  platform->SteamResolution = BuildLanguageTab(runtime, *popup.panel, *menu);
  BuildInfoTab(*root, *popup.panel, *menu, *platform);

  SettingsViews views;
  views.menu = menu;
  // Runs after the menu is complete because it copies fields from it, and adds its objects after
  // the popup, which puts the column and the gear above it in drawing order.
  views.shortPanel = BuildShortPanel(runtime, *root, *menu);
  return views;
}

}  // namespace scenes
