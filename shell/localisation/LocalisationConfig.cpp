// The text table: language choice and look-ups.
#include "shell/localisation/LocalisationConfig.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

namespace Localisation {

namespace {

// The files as written: one text is {"id", "text", "type"} with type "simpleText" or "buttons".
struct TextRow {
  std::string name;
  std::string id;
  std::string text;
  std::string type = "simpleText";
};
struct LanguageFile {
  std::string name;
  std::string buttonFont;
  std::string textFont;
  std::vector<TextRow> texts;
};
struct LanguageList {
  std::vector<std::string> languages;
};

ENGINE_RECORD(TextRow, name, id, text, type)
ENGINE_RECORD(LanguageFile, name, buttonFont, textFont, texts)
ENGINE_RECORD(LanguageList, languages)

}  // namespace

LocalisationConfig::LocalisationConfig(std::vector<LocalisationLanguage> languages, engine::Logger* log,
                                       LanguageLoader loader)
    : Languages(std::move(languages)), log_(log), loader_(std::move(loader)) {}

LocalisationConfig::~LocalisationConfig() {
  // Another table may have been published since, so only the published one clears the pointer;
  // widgets then find null instead of a destroyed table.
  if (Instance == this) Instance = nullptr;
}

std::vector<LocalisationLanguage> LocalisationConfig::ListShipped(const std::string& assetDir, engine::Logger& log) {
  engine::DataTables tables(assetDir, log);
  std::vector<LocalisationLanguage> out;
  LanguageList list;
  // Without a readable list the result is empty, and a table built from it has no language to
  // select.
  if (!tables.LoadRecord("texts/languages", list)) return out;
  for (const std::string& name : list.languages) {
    LocalisationLanguage language(name);
    // The flag defaults to true for languages built together with their texts; turning it off here
    // is what makes Ready read the file on first use.
    language.textsLoaded = false;
    out.push_back(std::move(language));
  }
  return out;
}

// Works on local copies and writes to `language` only after every check has passed, so a false
// return leaves it as it was and no half-read language can be selected.
bool LocalisationConfig::LoadShippedLanguage(const std::string& assetDir, engine::Logger& log,
                                             LocalisationLanguage& language) {
  engine::DataTables tables(assetDir, log);
  const std::string& name = language.name;
  LanguageFile file;
  if (!tables.LoadRecord("texts/" + name, file)) return false;
  // Catches a file stored under the wrong name: a "texts/schinese.json" that still names itself
  // "english" is refused instead of showing English texts as Chinese.
  if (file.name != name) {
    log.Error("texts/" + name + ".json: names the language \"" + file.name + "\"; left out");
    return false;
  }
  std::vector<LocatisationText> texts;
  // One bad row rejects the whole file, but the loop goes on so that each row with an unknown type
  // is logged in a single pass.
  bool valid = true;
  for (const TextRow& row : file.texts) {
    if (row.type != "simpleText" && row.type != "buttons") {
      log.Error("texts/" + name + ".json: text " + row.id + " has the unknown type \"" + row.type + "\"");
      valid = false;
      continue;
    }
    texts.push_back({row.name, row.id, row.text, row.type == "buttons" ? TextFontType::buttons : TextFontType::simpleText});
  }
  if (!valid) return false;
  language.ButtonFont = file.buttonFont;
  language.TextFont = file.textFont;
  language.Texts = std::move(texts);
  language.textsLoaded = true;
  return true;
}

std::vector<LocalisationLanguage> LocalisationConfig::LoadShipped(const std::string& assetDir, engine::Logger& log) {
  std::vector<LocalisationLanguage> out;
  // An element is moved out only after its file has loaded; the others are dropped with the
  // temporary list.
  for (LocalisationLanguage& language : ListShipped(assetDir, log))
    if (LoadShippedLanguage(assetDir, log, language)) out.push_back(std::move(language));
  return out;
}

// The flags decide before any file is read: loaded texts are used as they are, and a language that
// failed once is refused without another try, so a broken file is not read again at each choice.
// With no loader the answer is false, but loadFailed stays unset.
bool LocalisationConfig::Ready(LocalisationLanguage& language) {
  if (language.textsLoaded) return true;
  if (language.loadFailed || !loader_) return false;
  language.loadFailed = !loader_(language);
  return !language.loadFailed;
}

// Also finds languages that are only listed, so check textsLoaded before relying on Texts. The
// pointer refers into Languages and is valid only while that vector is not changed.
const LocalisationLanguage* LocalisationConfig::Find(const std::string& language) const {
  for (const LocalisationLanguage& l : Languages)
    if (l.name == language) return &l;
  return nullptr;
}

// Calls itself at most once. If "schinese" is unknown or its file does not load, the second call
// asks for "english"; if that fails too, it logs and returns. The current language and
// languageName change together, and only after Ready has succeeded, so a failed choice keeps both.
void LocalisationConfig::SetLanguage(const std::string& language) {
  if (log_) log_->Log("set language: " + language);
  LocalisationLanguage* found = nullptr;
  for (LocalisationLanguage& l : Languages)
    if (!found && l.name == language) found = &l;
  if (found && Ready(*found)) {
    // Points into Languages: adding or removing entries later can leave it dangling, so select the
    // language again after such a change.
    _currentLanguage = found;
    languageName = found->name;
    return;
  }
  if (language == kFallbackLanguage) {
    // A table without English: nothing to fall back to, so the language stays as it was.
    if (log_) log_->Error("The text table holds no \"english\"; the language is unchanged");
    return;
  }
  SetLanguage(kFallbackLanguage);
}

std::string LocalisationConfig::GetText(const std::string& id, std::string& font) const {
  if (!_currentLanguage) {
    if (log_) log_->Error("Not found ID: " + id + " (no language selected)");
    // With no language there is not even a button font to give, unlike a missed id below.
    font.clear();
    return {};
  }
  for (const LocatisationText& text : _currentLanguage->Texts)
    if (text.Id == id) {
      font = text.GetFont(_currentLanguage->ButtonFont, _currentLanguage->TextFont);
      return text.Text;
    }
  if (log_) log_->Log("Not found ID: " + id);
  font = _currentLanguage->ButtonFont;
  return {};
}

std::string LocalisationConfig::GetRandomPushText(engine::Random& random) const {
  // Range leaves out its upper bound, so it gives 0, 1 or 2; a draw of 1 looks up
  // "PushNotification_2".
  return GetText("PushNotification_" + std::to_string(random.Range(0, 3) + 1));
}

// Empty until a language has been selected.
std::string LocalisationConfig::GetButtonFont() const {
  return _currentLanguage ? _currentLanguage->ButtonFont : std::string();
}

std::string LocalisationConfig::GetTextFont() const {
  return _currentLanguage ? _currentLanguage->TextFont : std::string();
}

}  // namespace Localisation
