// The text table: every language with its texts and its two fonts, and the current language.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Logger;
class Random;
}  // namespace engine

namespace Localisation {

// Which of its language's two fonts a text is drawn in.
enum class TextFontType { simpleText = 0, buttons = 1 };

// One text of one language. `name` is a label for whoever edits the table and is never read.
struct LocatisationText {
  std::string name;
  std::string Id;  // compared exactly, case-sensitively
  std::string Text;
  TextFontType TextType = TextFontType::simpleText;

  const std::string& GetFont(const std::string& buttonFont, const std::string& textFont) const {
    return TextType == TextFontType::buttons ? buttonFont : textFont;
  }
};

// One language: its name ("english", "schinese", ...), its texts in order, and the fonts that
// cover its script (names the text back end resolves to font files).
struct LocalisationLanguage {
  LocalisationLanguage() = default;
  explicit LocalisationLanguage(std::string languageName) : name(std::move(languageName)) {}

  std::string name;
  std::vector<LocatisationText> Texts;
  std::string ButtonFont;
  std::string TextFont;
  // False for a language listed before its file was read (see LocalisationConfig::ListShipped).
  bool textsLoaded = true;
  bool loadFailed = false;
};

// The text table of the game, read from "texts/languages.json" (the order of the languages) and
// one "texts/<language>.json" per language. Texts are looked up by id in the current language with
// the font to draw them in; the lookup is a walk in list order, the first match wins, and a miss
// never falls back to another language (it logs the id and gives "" with the button font). An
// unknown language name selects "english", which the shipped table always holds; a table without
// it keeps the language it had. `Instance` is the table start-up publishes for every text widget;
// it is cleared when that table goes. The game's table lists every language at start but reads a
// language's file only when it is first chosen (a start reads one of fifteen): a file that then
// does not load is logged and treated as a language the table lacks.
class LocalisationConfig {
 public:
  static inline LocalisationConfig* Instance = nullptr;
  static constexpr const char* kFallbackLanguage = "english";

  // Reads the texts and fonts of a language listed without them; false (and logged) when it cannot.
  using LanguageLoader = std::function<bool(LocalisationLanguage&)>;

  explicit LocalisationConfig(std::vector<LocalisationLanguage> languages = {}, engine::Logger* log = nullptr,
                              LanguageLoader loader = {});
  ~LocalisationConfig();
  LocalisationConfig(const LocalisationConfig&) = delete;
  LocalisationConfig& operator=(const LocalisationConfig&) = delete;

  // The shipped table below `assetDir`; a file that cannot be read is logged and its language is
  // left out (so a broken table still shows English).
  static std::vector<LocalisationLanguage> LoadShipped(const std::string& assetDir, engine::Logger& log);
  // The shipped languages by name, in order, with no texts read yet, and the loader that reads one.
  static std::vector<LocalisationLanguage> ListShipped(const std::string& assetDir, engine::Logger& log);
  static bool LoadShippedLanguage(const std::string& assetDir, engine::Logger& log, LocalisationLanguage& language);

  std::vector<LocalisationLanguage> Languages;
  std::string languageName;

  void SetLanguage(const std::string& language);
  // The text of `id` in the current language; `font` receives the font to draw it in.
  std::string GetText(const std::string& id, std::string& font) const;
  std::string GetText(const std::string& id) const {
    std::string font;
    return GetText(id, font);
  }
  // One of the three reminder texts, chosen uniformly.
  std::string GetRandomPushText(engine::Random& random) const;
  std::string GetButtonFont() const;
  std::string GetTextFont() const;
  void UpdateLanguage() { SetLanguage(languageName); }
  void SaveConfig() {}

  const LocalisationLanguage* currentLanguage() const { return _currentLanguage; }
  const LocalisationLanguage* Find(const std::string& language) const;

 private:
  // Whether the language's texts are there, reading them first when they were only listed.
  bool Ready(LocalisationLanguage& language);

  const LocalisationLanguage* _currentLanguage = nullptr;
  engine::Logger* log_;
  LanguageLoader loader_;
};

}  // namespace Localisation
