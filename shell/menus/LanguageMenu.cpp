// The language screen.
#include "shell/menus/LanguageMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/SettingsSystem.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/localisation/LocalitionGuiText.h"

namespace {
constexpr const char* kNameText = "Language_Name";
}

// A table set on this component wins over the published one; the result can still be null, so
// callers check it.
Localisation::LocalisationConfig* LanguageMenu::Table() const {
  return _localizationConf ? _localizationConf : Localisation::LocalisationConfig::Instance;
}

std::vector<std::string> LanguageMenu::LanguageNames() const {
  std::vector<std::string> names;
  if (const auto* table = Table())
    for (const auto& language : table->Languages) names.push_back(language.name);
  return names;
}

// With languages A, B, C, next from C gives A and previous from A gives C. An empty list or an
// unknown current name returns "". The loop doesn't stop at a match, so for a repeated name the
// last occurrence decides.
std::string LanguageMenu::Neighbour(const std::vector<std::string>& languages, const std::string& current,
                                    bool next) {
  std::string result;
  const std::size_t n = languages.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (languages[i] != current) continue;
    if (next)
      result = i + 1 < n ? languages[i + 1] : languages.front();
    else
      result = i > 0 ? languages[i - 1] : languages.back();
  }
  return result;
}

void LanguageMenu::Start() {
  if (const auto* table = Table()) _oldLanguage = table->languageName;
  UpdateCanvas();
}

void LanguageMenu::UpdateCanvas() {
  for (const Flags& flag : flags) {
    // When no flag carries the current language's name, the image keeps the sprite it had.
    if (flag.flagId != _oldLanguage) continue;
    if (flagImage) flagImage->sprite = flag.flagSprite;
    break;
  }
  const auto* table = Table();
  if (!_languageLbl || !table) return;
  std::string font;
  std::string name = table->GetText(kNameText, font);
  if (name.empty()) {
    name = table->languageName;
    font = table->GetTextFont();
  }
  _languageLbl->text = name;
  // An empty font name leaves the label's font as it is.
  if (!font.empty()) _languageLbl->font = font;
}

void LanguageMenu::NextLang() { SetLanguage(Neighbour(LanguageNames(), _oldLanguage, true)); }

void LanguageMenu::PreviousLang() { SetLanguage(Neighbour(LanguageNames(), _oldLanguage, false)); }

void LanguageMenu::SetLanguage(const std::string& newLang) {
  if (auto* table = Table()) table->SetLanguage(newLang);
  if (SettingsSystem) {
    SettingsSystem->Language = newLang;
    SettingsSystem->SaveSettings();
  }
  // The refresh follows the table's change, so the texts are redrawn in the new language.
  Localisation::UI::LocalitionGuiText::RefreshAll(runtime());
  // This must be set before UpdateCanvas, which picks the flag by it.
  _oldLanguage = SettingsSystem ? SettingsSystem->Language : newLang;
  UpdateCanvas();
}

void LanguageMenu::ApplyLanguage() {
  if (SettingsSystem) _oldLanguage = SettingsSystem->Language;
  UpdateCanvas();
}

// Puts the table back on the remembered language without saving the settings or refreshing the
// other texts; an empty name means there is nothing to restore.
void LanguageMenu::RestoreLanguage() {
  if (_oldLanguage.empty()) return;
  if (auto* table = Table()) table->SetLanguage(_oldLanguage);
  UpdateCanvas();
}
