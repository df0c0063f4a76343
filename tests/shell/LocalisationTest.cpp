// The text table: language choice, look-ups, the text components and the shipped texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/DataTables.h"
#include "engine/ui/Text.h"
#include "platform/device/SystemLanguage.h"
#include "shell/flow/FirstScene.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/localisation/LocalisationTool.h"
#include "shell/localisation/LocalitionGuiText.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using Localisation::LocalisationConfig;
using Localisation::LocalisationLanguage;
using Localisation::TextFontType;

// Both font names are built from the language's name, so a font such as "german-text" shows which
// language and which kind of text it came from.
LocalisationLanguage Language(const std::string& name, std::vector<Localisation::LocatisationText> texts) {
  LocalisationLanguage l(name);
  l.ButtonFont = name + "-button";
  l.TextFont = name + "-text";
  l.Texts = std::move(texts);
  return l;
}

class LocalisationTest : public ::testing::Test {
 protected:
  // English holds "Title" twice and German lacks it, which is what the tests on duplicates and
  // misses depend on. The table keeps a pointer to the world's log, so `world` must stay declared
  // before it.
  LocalisationTest()
      : table({Language("english", {{"", "Play", "Play", TextFontType::buttons},
                                    {"", "Title", "First", TextFontType::simpleText},
                                    {"", "Title", "Second", TextFontType::simpleText}}),
               Language("german", {{"", "Play", "Spielen", TextFontType::buttons}})},
              &world.runtime().log()) {}
  // Instance is a global pointer that some tests aim at this fixture's table. Clearing it keeps
  // later tests from reaching a destroyed one.
  ~LocalisationTest() override { LocalisationConfig::Instance = nullptr; }

  // Searching backwards from position 0 can match only at the start of the message, so this counts
  // the lines that begin with the prefix.
  int LogLines(const std::string& prefix) {
    int n = 0;
    for (const auto& e : world.log().Entries())
      if (e.message.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  testing_support::TestWorld world;
  LocalisationConfig table;
};

TEST_F(LocalisationTest, AKnownLanguageIsSelectedWithOneLineAndAnUnknownOneFallsBackToEnglish) {
  table.SetLanguage("german");
  EXPECT_EQ(table.languageName, "german");
  EXPECT_EQ(LogLines("set language: "), 1);
  // An unknown name is logged as asked for and then again as english, giving two lines where a
  // known language gives one.
  table.SetLanguage("klingon");
  EXPECT_EQ(table.languageName, "english");
  EXPECT_EQ(LogLines("set language: klingon"), 1);
  EXPECT_EQ(LogLines("set language: english"), 1);
}

TEST_F(LocalisationTest, GetTextGivesTheFirstMatchWithItsFontAndAMissGivesEmptyWithTheButtonFont) {
  table.SetLanguage("english");
  std::string font;
  EXPECT_EQ(table.GetText("Title", font), "First");
  // The font comes back through the second argument and follows the entry's type: simpleText takes
  // the text font, buttons the button font.
  EXPECT_EQ(font, "english-text");
  EXPECT_EQ(table.GetText("Play", font), "Play");
  EXPECT_EQ(font, "english-button");
  // A miss never looks in another language.
  table.SetLanguage("german");
  // The font is overwritten on a miss as well, so the caller does not keep the one left from the
  // previous look-up.
  EXPECT_EQ(table.GetText("Title", font), "");
  EXPECT_EQ(font, "german-button");
  EXPECT_EQ(LogLines("Not found ID: Title"), 1);
}

TEST_F(LocalisationTest, TextComponentsApplyTheTextAndFontAndKeepTheSceneTextOnAMiss) {
  auto* found = world.Create("Found")->AddComponent<engine::Text>();
  auto* missing = world.Create("Missing")->AddComponent<engine::Text>();
  missing->text = "as written";
  // Before the table is published nothing changes.
  Localisation::LocalisationTool::UpdateTextGUI("Play", found);
  // With no published table the call returns without touching the component, so a text may ask
  // before the start-up has finished.
  EXPECT_EQ(found->text, "");

  table.SetLanguage("german");
  LocalisationConfig::Instance = &table;
  found->gameObject().AddComponent<Localisation::UI::LocalitionGuiText>("Play");
  missing->gameObject().AddComponent<Localisation::UI::LocalitionGuiText>("Nope");
  // The components fill in their texts once the world steps, not when they are added.
  world.Step();
  EXPECT_EQ(found->text, "Spielen");
  EXPECT_EQ(found->font, "german-button");
  // A miss leaves this text alone, although GetText itself gives an empty string. A mistyped id
  // therefore shows whatever the scene was written with.
  EXPECT_EQ(missing->text, "as written");

  auto* twoLines = world.Create("Two")->AddComponent<engine::Text>();
  twoLines->gameObject().AddComponent<Localisation::UI::LocalitionGuiTextDoubleText>("Nope", "Play");
  world.Step();
  // The two texts are joined by a line break. A missing first one counts as empty and the break
  // stays, so the second keeps its place on the second line.
  EXPECT_EQ(twoLines->text, "\nSpielen");

  table.SetLanguage("english");
  // Applies the current language again to components that have already started; this is the call a
  // language change needs to reach the texts on screen.
  Localisation::UI::LocalitionGuiText::RefreshAll(world.runtime());
  EXPECT_EQ(found->text, "Play");
}

TEST_F(LocalisationTest, TheFontOnlyComponentTakesTheButtonFontWhenBothFlagsAreSet) {
  table.SetLanguage("german");
  LocalisationConfig::Instance = &table;
  auto* text = world.Create("Number")->AddComponent<engine::Text>();
  text->text = "42";
  // The object is switched off while the component is added, so that IsButton is set before the
  // component first runs. It picks its font on activation, and no step is needed before the
  // checks.
  text->gameObject().SetActive(false);
  auto* onlyFont = text->gameObject().AddComponent<Localisation::UI::LocalisationGuiOnlyFont>();
  onlyFont->IsButton = true;
  text->gameObject().SetActive(true);
  EXPECT_EQ(text->font, "german-button");
  EXPECT_EQ(text->text, "42");
}

TEST(LanguageChoice, ASavedLanguageWinsElseTheDeviceLanguageMapsToTheTable) {
  using L = platform::SystemLanguage;
  // Chinese without a script goes to the traditional table, Belarusian to russian, and languages
  // without a table, like Dutch, to english. In the last case the saved german beats a Japanese
  // device.
  struct Case {
    const char* saved;
    L device;
    const char* expected;
  } cases[] = {
      {"", L::Belarusian, "russian"},   {"", L::Russian, "russian"},          {"", L::Dutch, "english"},
      {"", L::Unknown, "english"},      {"", L::Chinese, "tchinese"},         {"", L::ChineseTraditional, "tchinese"},
      {"", L::ChineseSimplified, "schinese"}, {"", L::Japanese, "japanese"}, {"", L::Korean, "korean"},
      {"", L::Ukrainian, "ukrainian"},  {"", L::Portuguese, "portuguese"},    {"german", L::Japanese, "german"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " / " + std::string(platform::ToString(c.device)));
    EXPECT_EQ(Common::FirstScene::ChooseLanguage(c.saved, c.device), c.expected);
  }
}

// The game's table reads a language's file when the language is first chosen, not at start; a
// file that does not load then is reported and the table shows English, as a language it lacks.
TEST(LanguagesReadWhenChosen, OnlyTheChosenLanguagesFilesAreRead) {
  testing_support::ScratchDataDir assets;
  auto write = [&](const std::string& name, const std::string& text) {
    testing_support::ScratchDataDir::WriteFile(assets.path() / "texts" / (name + ".json"), text);
  };
  auto file = [](const std::string& name, const std::string& play) {
    return "{\"name\": \"" + name + "\", \"buttonFont\": \"" + name + "-b\", \"textFont\": \"" + name +
           "-t\", \"texts\": [{\"name\": \"\", \"id\": \"Play\", \"text\": \"" + play +
           "\", \"type\": \"buttons\"}]}";
  };
  write("languages", "{\"languages\": [\"english\", \"german\", \"french\"]}");
  write("english", file("english", "Play"));
  write("german", file("german", "Spielen"));
  // This file breaks off inside its list, so french is listed as a language but cannot be loaded
  // once chosen.
  write("french", "{\"name\": \"french\", \"texts\": [");
  engine::Logger log;
  engine::MemoryLogSink sink(log);
  std::vector<std::string> read;
  const std::string dir = assets.path().string();
  // ListShipped supplies only the names. The loader notes each request before passing it on, so
  // `read` holds every attempt in order, failed ones included.
  LocalisationConfig table(LocalisationConfig::ListShipped(dir, log), &log, [&](LocalisationLanguage& language) {
    read.push_back(language.name);
    return LocalisationConfig::LoadShippedLanguage(dir, log, language);
  });
  ASSERT_EQ(table.Languages.size(), 3u) << "every language is listed for the language menus";
  EXPECT_TRUE(read.empty());

  table.SetLanguage("german");
  EXPECT_EQ(table.GetText("Play"), "Spielen");
  EXPECT_EQ(table.GetButtonFont(), "german-b");
  EXPECT_EQ(read, std::vector<std::string>{"german"});
  table.SetLanguage("english");
  table.SetLanguage("german");
  // The second choice of german adds nothing, because the language loaded the first time is kept.
  EXPECT_EQ(read, (std::vector<std::string>{"german", "english"})) << "each file is read once";

  // Cleared so that the message about french.json can only come from the choice that follows.
  sink.Clear();
  table.SetLanguage("french");
  EXPECT_EQ(table.languageName, "english");
  EXPECT_EQ(table.GetText("Play"), "Play");
  EXPECT_TRUE(sink.Contains("french.json"));
  table.SetLanguage("french");
  // The failure is remembered as well: the second choice falls back to english without touching
  // the file, and english itself was already loaded.
  EXPECT_EQ(read, (std::vector<std::string>{"german", "english", "french"})) << "a broken file is not read again";
}

// The shipped table: every language the start-up can choose, each with its fonts, holding every
// text the code and the scenes ask for.
class ShippedTexts : public ::testing::Test {
 protected:
  // The list is loaded through `log`, which must therefore stay declared before `languages`.
  ShippedTexts() : languages(LocalisationConfig::LoadShipped(engine::DataTables::ShippedAssetDir().string(), log)) {}

  // Whether a string literal has the form of a text id: Area_Name.
  static bool LooksLikeId(const std::string& s) {
    // "Menu_Play" passes. "menu_Play" fails on its first letter, "Menu_" has nothing after the
    // bar, and "Menu Play" has no bar. The casts matter because the character tests are undefined
    // for negative values.
    const std::size_t bar = s.find('_');
    if (s.empty() || !std::isupper(static_cast<unsigned char>(s[0])) || bar == std::string::npos || bar + 1 == s.size())
      return false;
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
  }

  // The text ids named in the game's sources: literal ids handed to the text components and the
  // look-ups, from the call up to the end of its statement.
  static std::set<std::string> IdsInSources() {
    // The sources are looked for beside the shipped assets folder, so this scan needs the source
    // tree and not just a built game.
    const std::filesystem::path root = engine::DataTables::ShippedAssetDir().parent_path();
    const char* calls[] = {"LocalisedLabel(", "MenuButton(", "Localise(", "LocalitionGuiText>(",
                           "LocalitionGuiTextDoubleText>(", "GetText(", "UpdateTextGUI("};
    std::set<std::string> ids;
    for (const char* dir : {"scenes", "shell", "battle", "presentation", "economy", "profile", "multiplayer"}) {
      if (!std::filesystem::exists(root / dir)) continue;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string source = buffer.str();
        for (const char* call : calls) {
          for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
            // A call without a semicolon after it gives npos, the largest value, and the minimum
            // turns that into the end of the file.
            const std::size_t end = std::min(source.find(';', at), source.size());
            // Walks the literals pair by pair. In `MenuButton("Menu_Play", "icon");` the first
            // pass takes Menu_Play, the second takes icon, which LooksLikeId rejects, and the next
            // quote lies beyond `end`.
            for (std::size_t q = source.find('"', at); q < end; q = source.find('"', q + 1)) {
              const std::size_t close = source.find('"', q + 1);
              if (close == std::string::npos || close > end) break;
              const std::string literal = source.substr(q + 1, close - q - 1);
              if (LooksLikeId(literal)) ids.insert(literal);
              // Moving to the closing quote makes the next search begin after it. Otherwise that
              // quote would open a literal, and the comma between two arguments would be read as
              // text.
              q = close;
            }
          }
        }
      }
    }
    return ids;
  }

  engine::Logger log;
  std::vector<LocalisationLanguage> languages;
};

TEST_F(ShippedTexts, EveryLanguageOfTheStartUpIsThereWithItsFonts) {
  std::set<std::string> names;
  for (const auto& l : languages) {
    names.insert(l.name);
    SCOPED_TRACE(l.name);
    EXPECT_FALSE(l.ButtonFont.empty());
    EXPECT_FALSE(l.TextFont.empty());
  }
  using L = platform::SystemLanguage;
  for (L device : {L::English, L::Russian, L::Chinese, L::ChineseSimplified, L::French, L::German, L::Italian,
                   L::Japanese, L::Korean, L::Polish, L::Portuguese, L::Romanian, L::Spanish, L::Turkish, L::Ukrainian})
    EXPECT_TRUE(names.contains(Common::FirstScene::LanguageName(device))) << Common::FirstScene::LanguageName(device);
  // A set counts each name once, so this fails when a language is added as well as when one is
  // lost. A new language has to raise the number.
  EXPECT_EQ(names.size(), 15u);
}

TEST_F(ShippedTexts, EveryIdUsedInTheGameExistsInEveryLanguage) {
  std::set<std::string> wanted = IdsInSources();
  // Without this guard a scan that found no sources would leave little to look for, and the test
  // would pass having checked almost nothing.
  ASSERT_FALSE(wanted.empty());
  // These ids are added by hand, so they are required in every language whatever the scan finds.
  for (const char* push : {"PushNotification_1", "PushNotification_2", "PushNotification_3"}) wanted.insert(push);
  const std::set<std::string> english = [&] {
    std::set<std::string> ids;
    for (const auto& l : languages)
      if (l.name == "english")
        for (const auto& t : l.Texts) ids.insert(t.Id);
    return ids;
  }();
  for (const auto& l : languages) {
    SCOPED_TRACE(l.name);
    std::set<std::string> ids;
    for (const auto& t : l.Texts) {
      EXPECT_FALSE(t.Text.empty()) << t.Id;
      ids.insert(t.Id);
    }
    for (const std::string& id : wanted) EXPECT_TRUE(ids.contains(id)) << "missing " << id;
    // Every language carries the same set, so a screen never falls back to a blank in one of them.
    EXPECT_EQ(ids, english);
  }
}

}  // namespace
