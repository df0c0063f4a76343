// The language screen of the settings popup: previous and next arrows through the text table.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

class SettingsSystem;
namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Localisation {
class LocalisationConfig;
}

// Steps through the languages of the text table, in table order and round at both ends, applies
// the new language at once to every visible text and saves it in the player settings. The screen
// treats `_oldLanguage` as the current language; it is shared by every language screen and
// refreshed when one starts, sets or applies a language. When `_oldLanguage` is not in the table
// an arrow chooses "": the table falls back to English and the setting saves "" (follow the
// device). The label shows the language's own name (its "Language_Name" text), or the table's
// name for it when that text is missing.
class LanguageMenu : public engine::Component {
 public:
  struct Flags {
    std::string flagId;  // a language name
    std::string flagSprite;
  };

  static inline std::string _oldLanguage;

  engine::Text* _languageLbl = nullptr;
  Localisation::LocalisationConfig* _localizationConf = nullptr;  // the published table when unset
  ::SettingsSystem* SettingsSystem = nullptr;
  engine::Image* flagImage = nullptr;
  std::vector<Flags> flags;

  void UpdateCanvas();
  void NextLang();
  void PreviousLang();
  void SetLanguage(const std::string& newLang);
  void ApplyLanguage();
  void RestoreLanguage();

  // The language an arrow leads to from `current` in `languages` (Algorithms of the screen).
  static std::string Neighbour(const std::vector<std::string>& languages, const std::string& current, bool next);

  std::string TypeName() const override { return "LanguageMenu"; }

 protected:
  void Start() override;

 private:
  Localisation::LocalisationConfig* Table() const;
  std::vector<std::string> LanguageNames() const;
};
