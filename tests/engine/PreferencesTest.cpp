// The preference stores: shared behaviour, and the file store's crash safety and recovery.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FilePreferences.h"
#include "engine/storage/MemoryPreferences.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using engine::FilePreferences;

using testing_support::ScratchDataDir;

// A KillAt hook ends the process with this status at its stage.
constexpr int kKilledAtStage = 3;

// `_exit` skips destructors, exit handlers and stream buffers, so the disk stays as the store had
// left it at that stage. Other stages pass by without effect. `stage` is captured by value because
// the hook is called long after this function has returned.
FilePreferences::FaultHook KillAt(std::string stage) {
  return [stage](std::string_view now) {
    if (now == stage) ::_exit(kKilledAtStage);
  };
}

// A file's JSON as it lies on disk (not an object when it does not read).
nlohmann::json OnDisk(const fs::path& file) {
  // With exceptions turned off, text that does not parse gives a discarded value, for which
  // is_object() is false. Tests that go on to read a key with value() need an object, as that call
  // throws on anything else.
  return nlohmann::json::parse(ScratchDataDir::ReadFile(file), nullptr, false);
}

class FilePreferencesTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_.path() / "prefs.json"; }
  fs::path journal() const { return dir_.path() / "prefs.json.journal"; }
  fs::path lastGood() const { return dir_.path() / "prefs.json.last-good"; }
  fs::path tmp() const { return dir_.path() / "prefs.json.tmp"; }
  // The temporary files of saves in flight or cut short (their names are made fresh per save).
  std::vector<fs::path> Temporaries() const {
    // The prefix finds the freshly named files and the plain name that tmp() gives.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      if (entry.path().filename().string().starts_with("prefs.json.tmp")) found.push_back(entry.path());
    return found;
  }
  // The first damaged file is kept without a suffix, later ones get ".1", ".2" and so on.
  fs::path aside(const std::string& suffix = "") const { return dir_.path() / ("prefs.json.damaged" + suffix); }
  // Each call starts another store on the same file, and starting replays and flushes a journal
  // that holds changes. In `Open()->...` the store is closed again at the end of the statement,
  // which also syncs what it changed.
  std::unique_ptr<FilePreferences> Open() { return std::make_unique<FilePreferences>(file(), log_); }
  // Opens the store in a child process and runs `work` on it there; the child then ends as a
  // killed game does, at once, with no destructor run and nothing flushed. Its exit status:
  // kKilledAtStage when a KillAt hook fired, 0 when the work ran to its end.
  int KilledRun(const std::function<void(FilePreferences&)>& work) {
    // The child works on a copy of the memory, so what it logs never reaches the parent's `sink_`;
    // only the files and the exit status come back.
    const pid_t child = ::fork();
    if (child == 0) {
      // The store is never deleted: its destructor would sync the waiting changes, and the run
      // would then look like an orderly end.
      work(*new FilePreferences(file(), log_));
      ::_exit(0);
    }
    int status = 0;
    // -1 covers a failed fork, a failed wait and a child ended by a signal, so none of them can
    // pass for 0 or kKilledAtStage.
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
  }

  // The order of the members matters: `sink_` is built on `log_`, so the logger must come first
  // and is destroyed after it.
  ScratchDataDir dir_;
  engine::Logger log_;
  engine::MemoryLogSink sink_{log_};
};

// ---- What every store does -------------------------------------------------------------------

struct StoreKind {
  const char* name;
  // Both kinds are built through one signature; the memory store ignores the folder and the
  // logger.
  std::function<std::unique_ptr<engine::Preferences>(const fs::path& dir, engine::Logger& log)> make;
};

// Each TEST_P below runs once per StoreKind, so a rule written here binds both stores.
class PreferencesContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().make(dir_.path(), log_); }
  ScratchDataDir dir_;
  engine::Logger log_;
  // Declared last and so destroyed first, while the folder and the logger that a file store uses
  // still exist.
  std::unique_ptr<engine::Preferences> store_;
};

TEST_P(PreferencesContract, AKeyHoldsOneKindAtATime) {
  engine::Preferences& p = *store_;
  EXPECT_FALSE(p.HasKey("coins"));
  // A key that is not set gives back the caller's default, whichever kind is asked for.
  EXPECT_EQ(p.GetInt("coins", 7), 7);
  EXPECT_EQ(p.GetString("coins", "none"), "none");

  p.SetInt("coins", 120);
  EXPECT_TRUE(p.HasKey("coins"));
  EXPECT_EQ(p.GetInt("coins", 7), 120);
  EXPECT_EQ(p.GetString("coins", "none"), "none");

  // Setting the other kind replaces the value instead of adding a second one, and no conversion
  // takes place: the string "120" is not read as the int 120.
  p.SetString("coins", "120");
  EXPECT_EQ(p.GetInt("coins", 7), 7);
  EXPECT_EQ(p.GetString("coins", "none"), "120");
}

TEST_P(PreferencesContract, DeletingRemovesOnlyWhatItNames) {
  engine::Preferences& p = *store_;
  p.SetInt("level", 3);
  p.SetString("name", "Ada");
  p.DeleteKey("level");
  // Deleting a key that was never set is allowed and changes nothing.
  p.DeleteKey("never set");
  EXPECT_FALSE(p.HasKey("level"));
  EXPECT_EQ(p.GetInt("level", -1), -1);
  EXPECT_EQ(p.GetString("name"), "Ada");
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("name"));
}

// The last argument turns each store's name into the end of its test's name. GoogleTest requires
// these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const fs::path&, engine::Logger&) -> std::unique_ptr<engine::Preferences> {
                                  return std::make_unique<engine::MemoryPreferences>();
                                }},
                      StoreKind{"File",
                                [](const fs::path& dir, engine::Logger& log) -> std::unique_ptr<engine::Preferences> {
                                  return std::make_unique<FilePreferences>(dir / "prefs.json", log);
                                }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// ---- The file store ------------------------------------------------------------------------

TEST_F(FilePreferencesTest, ValuesAndTheirKindsSurviveAReload) {
  struct IntCase {
    const char* key;
    int value;
  };
  struct StringCase {
    const char* key;
    const char* value;
  };
  // INT_MAX and INT_MIN are the ends of the range the store accepts, so a narrower or unsigned
  // path on the way to disk and back would show here.
  const IntCase ints[] = {{"zero", 0}, {"negative", -5}, {"max", INT_MAX}, {"min", INT_MIN}};
  const StringCase strings[] = {{"empty", ""},
                                {"looksLikeANumber", "42"},
                                {"unicode", "Привет, 世界"},
                                {"key with spaces", "a \"quoted\"\nline\\"}};
  {
    auto prefs = Open();
    for (const IntCase& c : ints) prefs->SetInt(c.key, c.value);
    for (const StringCase& c : strings) prefs->SetString(c.key, c.value);
  }
  auto reloaded = Open();
  for (const IntCase& c : ints) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(reloaded->GetInt(c.key, 99), c.value);
    // Asking for the other kind must give the default, which proves that the kind was saved along
    // with the value.
    EXPECT_EQ(reloaded->GetString(c.key, "not a string"), "not a string");
  }
  for (const StringCase& c : strings) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(reloaded->GetString(c.key, "missing"), c.value);
    EXPECT_EQ(reloaded->GetInt(c.key, 99), 99);
  }
  // Looks at the file itself and not through a store: closing the first store has moved its
  // changes there, and "42" has to be a JSON string in it.
  const auto json = nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(file()));
  EXPECT_TRUE(json.at("looksLikeANumber").is_string());
  EXPECT_TRUE(json.at("max").is_number_integer());
  EXPECT_FALSE(sink_.Contains("damaged"));
}

TEST_F(FilePreferencesTest, EveryChangeIsOnDiskAtOnce) {
  // This store stays open throughout, so nothing seen by the others can come from its closing.
  // They find each change through the journal or the file.
  auto prefs = Open();
  prefs->SetInt("screen", 2);
  EXPECT_EQ(Open()->GetInt("screen"), 2);
  prefs->SetString("screen", "shop");
  EXPECT_EQ(Open()->GetString("screen"), "shop");
  prefs->SetInt("coins", 5);
  prefs->DeleteKey("screen");
  EXPECT_FALSE(Open()->HasKey("screen"));
  EXPECT_TRUE(Open()->HasKey("coins"));
  prefs->DeleteAll();
  EXPECT_FALSE(Open()->HasKey("coins"));
}

// A kill before the flush's rename leaves the old file, after it the new one, never a torn file;
// and the change is in the journal either way.
TEST_F(FilePreferencesTest, AFlushKilledHalfWayLeavesAWholeFileAndLosesNoChange) {
  struct Case {
    const char* stage;
    int coinsInTheFile;
  };
  // At "written" the temporary file is complete but not yet renamed, so the file still holds 1. At
  // "renamed" and "synced" the new file with 2 is in place.
  for (const Case& c : {Case{"written", 1}, Case{"renamed", 2}, Case{"synced", 2}}) {
    SCOPED_TRACE(c.stage);
    fs::remove(file());
    {
      // Closing this store at the end of the block puts coins = 1 into the file, the older state
      // that a kill may leave behind.
      auto prefs = Open();
      prefs->SetInt("coins", 1);
      prefs->SetString("name", "Ada");
    }
    EXPECT_EQ(KilledRun([&](FilePreferences& prefs) {
                // The change is journaled before the hook is set, so the kill falls within the
                // flush and the journal already holds the 2.
                prefs.SetInt("coins", 2);
                prefs.SetFaultHook(KillAt(c.stage));
                prefs.Flush();
              }),
              kKilledAtStage);
    const nlohmann::json inFile = OnDisk(file());
    // A torn file would not parse to an object, so this is the check for a whole one.
    ASSERT_TRUE(inFile.is_object());
    EXPECT_EQ(inFile.value("coins", 0), c.coinsInTheFile);
    if (c.coinsInTheFile == 1) {
      // Only the kill before the rename leaves a temporary file, and it must already hold both
      // values.
      ASSERT_EQ(Temporaries().size(), 1u);
      const nlohmann::json pending = OnDisk(Temporaries()[0]);
      EXPECT_TRUE(pending.is_object() && pending.value("coins", 0) == 2 && pending.value("name", "") == "Ada")
          << "the temporary file was complete before its rename";
    }
    auto restarted = Open();
    // The result is 2 at every stage: read from the new file, or replayed from the journal over
    // the old one.
    EXPECT_EQ(restarted->GetInt("coins"), 2);
    EXPECT_EQ(restarted->GetString("name"), "Ada");
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_FALSE(fs::exists(aside()));
  }
}

TEST_F(FilePreferencesTest, AChangeSurvivesAKillAndTheNextStartPutsItIntoTheFile) {
  // No hook is set, so the work runs to its end with status 0. The last three changes come after
  // the flush and are in the journal alone when the process ends.
  EXPECT_EQ(KilledRun([](FilePreferences& prefs) {
              prefs.SetInt("coins", 1);
              prefs.SetString("name", "Ada");
              prefs.Flush();
              prefs.SetInt("coins", 2);
              prefs.DeleteKey("name");
              prefs.SetString("rank", "captain");
            }),
            0);
  EXPECT_EQ(OnDisk(file()), (nlohmann::json{{"coins", 1}, {"name", "Ada"}})) << "the flush wrote every value";
  const std::string journaled = ScratchDataDir::ReadFile(journal());
  // Two changes before the flush and three after it would make five lines if the flush had left
  // the journal as it was.
  EXPECT_EQ(std::count(journaled.begin(), journaled.end(), '\n'), 3)
      << "the flush emptied the journal, and the later changes were appended: " << journaled;
  auto next = Open();
  EXPECT_EQ(next->GetInt("coins"), 2);
  EXPECT_FALSE(next->HasKey("name"));
  EXPECT_EQ(next->GetString("rank"), "captain");
  EXPECT_EQ(ScratchDataDir::ReadFile(journal()), "") << "the start flushed what it replayed";
  EXPECT_EQ(OnDisk(file()), (nlohmann::json{{"coins", 2}, {"rank", "captain"}}));
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood()), ScratchDataDir::ReadFile(file()));
}

// A kill after a flush replaced the file but before it emptied the journal: the journal's lines,
// replayed in order over the file that already holds them, come to the same values.
TEST_F(FilePreferencesTest, TheJournalReplaysOverTheFileItsFlushWroteToTheSameValues) {
  struct Case {
    const char* name;
    std::function<void(engine::Preferences&)> changes;
  };
  const Case cases[] = {
      {"sets and a delete",
       [](engine::Preferences& p) {
         // Replayed over a file that already says 2, the coins go back to 1 for a moment and then
         // to 2 again; only the order of the lines makes that come out right.
         p.SetInt("coins", 1);
         p.SetInt("coins", 2);
         p.SetString("name", "Ada");
         p.DeleteKey("keep");
       }},
      {"everything deleted between sets",
       [](engine::Preferences& p) {
         p.SetInt("coins", 5);
         p.SetString("name", "Ada");
         p.DeleteAll();
         p.SetInt("gems", 3);
       }},
      {"everything deleted last",
       [](engine::Preferences& p) {
         p.SetInt("gems", 3);
         p.DeleteAll();
       }},
      {"a key that changes kind",
       [](engine::Preferences& p) {
         // The replay has to pass through each kind in turn: "3", then 4, then no value, then 5.
         p.SetString("level", "3");
         p.SetInt("level", 4);
         p.DeleteKey("level");
         p.SetInt("level", 5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(file());
    fs::remove(journal());
    // The memory store takes the same calls from the same starting values and so supplies the
    // expected result for each case.
    engine::MemoryPreferences expected;
    expected.SetInt("keep", 7);
    expected.SetInt("coins", 9);
    {
      auto prefs = Open();
      prefs->SetInt("keep", 7);
      prefs->SetInt("coins", 9);
    }
    c.changes(expected);
    EXPECT_EQ(KilledRun([&](FilePreferences& prefs) {
                c.changes(prefs);
                // "synced" comes after the file was replaced and before the journal is emptied, so
                // the old lines meet a file that already contains them.
                prefs.SetFaultHook(KillAt("synced"));
                prefs.Flush();
              }),
              kKilledAtStage);
    nlohmann::json values = nlohmann::json::object();
    // An entry's value is a variant; visiting it stores an int as a JSON number and a string as a
    // JSON string.
    for (const auto& [key, value] : expected.Entries()) std::visit([&](const auto& v) { values[key] = v; }, value);
    ASSERT_EQ(OnDisk(file()), values) << "the flush's rename came before the kill";
    ASSERT_FALSE(ScratchDataDir::ReadFile(journal()).empty());
    EXPECT_EQ(Open()->Entries(), expected.Entries());
  }
}

// The journal's lines are written without a JSON tree: each must be byte for byte the tree's
// compact dump, escapes and replaced bytes included, or older games' journals would read apart.
TEST_F(FilePreferencesTest, EachJournalLineIsTheTreesCompactDump) {
  using Tree = nlohmann::ordered_json;
  // The space after the last hex escape is needed: `e` is a hex digit, so `\xc3end` would be read
  // as one longer escape.
  const std::string odd = std::string("q\"b\\s/\x01\x1f\x7f tab\t nl\n \xc3\xbc \xf0\x9f\x9a\xa2 bad\xff\xc3 end");
  struct Case {
    const char* name;
    std::function<void(FilePreferences&)> change;
    // The ordered tree keeps "set" before "int". A plain nlohmann::json sorts its keys and would
    // expect them the other way round.
    Tree tree;
  };
  const Case cases[] = {
      {"an int", [](FilePreferences& p) { p.SetInt("coins", 12); }, {{"set", "coins"}, {"int", 12}}},
      {"the smallest int", [](FilePreferences& p) { p.SetInt("low", INT_MIN); }, {{"set", "low"}, {"int", INT_MIN}}},
      {"the largest int", [](FilePreferences& p) { p.SetInt("high", INT_MAX); }, {{"set", "high"}, {"int", INT_MAX}}},
      {"a plain string", [](FilePreferences& p) { p.SetString("name", "Ada"); }, {{"set", "name"}, {"string", "Ada"}}},
      {"an empty string", [](FilePreferences& p) { p.SetString("", ""); }, {{"set", ""}, {"string", ""}}},
      {"escapes, non-ASCII and invalid UTF-8 in key and value",
       [&](FilePreferences& p) { p.SetString(odd, odd); }, {{"set", odd}, {"string", odd}}},
      {"a delete", [&](FilePreferences& p) { p.DeleteKey(odd); }, {{"delete", odd}}},
      {"everything deleted", [](FilePreferences& p) { p.DeleteAll(); }, {{"deleteAll", true}}},
  };
  auto prefs = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the bytes beyond the earlier length are compared. This works because nothing flushes
    // the store between the cases, so the journal only grows.
    const std::size_t before = ScratchDataDir::ReadFile(journal()).size();
    c.change(*prefs);
    const std::string added = ScratchDataDir::ReadFile(journal()).substr(before);
    // -1 puts the dump on one line, `false` keeps non-ASCII characters as they are, and `replace`
    // writes the replacement character for invalid bytes where the default would throw.
    EXPECT_EQ(added, c.tree.dump(-1, ' ', false, Tree::error_handler_t::replace) + "\n");
  }
  EXPECT_EQ(Open()->Entries(), prefs->Entries()) << "the journal replays to the same values";
}

TEST_F(FilePreferencesTest, JournalLinesCutShortOrDamagedAreDroppedWithAWarningAndTheRestKept) {
  ScratchDataDir::WriteFile(file(), R"({"coins": 1})");
  // In turn: not JSON, not an object, no value, an int of 2^32 that does not fit 32 bits, two
  // values at once, a value of the wrong kind, a key that is no string, and a deleteAll that is
  // not true.
  const std::string dropped[] = {
      "gems=4",
      R"(["set","gems",4])",
      R"({"set":"gems"})",
      R"({"set":"gems","int":4294967296})",
      R"({"set":"gems","int":4,"string":"4"})",
      R"({"set":"gems","int":true})",
      R"({"delete":5})",
      R"({"deleteAll":false})",
  };
  std::string text = "{\"set\":\"name\",\"string\":\"Ada\"}\n";
  for (const std::string& line : dropped) text += line + "\n";
  // This sound line follows the damaged ones. Coins must come out as 3 and not the file's 1, which
  // shows that the reading goes on past them.
  text += "{\"set\":\"coins\",\"int\":3}\n";
  // The missing line end marks this write as unfinished, so `gems` must not come from it.
  text += "{\"set\":\"gems\",\"int\":4";  // the write a power cut cut short
  ScratchDataDir::WriteFile(journal(), text);

  auto prefs = Open();
  EXPECT_EQ(prefs->GetInt("coins"), 3);
  EXPECT_EQ(prefs->GetString("name"), "Ada");
  EXPECT_FALSE(prefs->HasKey("gems"));
  int warnings = 0;
  for (const auto& e : sink_.Entries())
    warnings += e.level == engine::LogLevel::Warning && e.message.find("dropped") != std::string::npos;
  // One warning for each of the 8 damaged lines and one for the unfinished last line make 9.
  EXPECT_EQ(warnings, std::size(dropped) + 1);
  EXPECT_TRUE(sink_.Contains("dropped the unfinished last line"));
  EXPECT_EQ(ScratchDataDir::ReadFile(journal()), "");
  // A change after the load is a line of its own, not the end of the one cut short.
  prefs->SetInt("gems", 5);
  EXPECT_EQ(Open()->GetInt("gems"), 5);
}

TEST_F(FilePreferencesTest, AChangeTheJournalRefusesIsSavedByRewritingTheFile) {
  auto prefs = Open();
  // A folder in the journal's place makes every append fail. It is made before the first change,
  // while no journal file stands in its way.
  fs::create_directories(journal());
  prefs->SetInt("coins", 4);
  EXPECT_TRUE(prefs->lastSaveSucceeded());
  // The refused append is counted as a failed save even though rewriting the file then succeeded,
  // which is why lastSaveSucceeded() is true beside it.
  EXPECT_EQ(prefs->failedSaves(), 1);
  EXPECT_TRUE(sink_.Contains("could not be added to the journal"));
  EXPECT_EQ(OnDisk(file()).value("coins", 0), 4) << "in the file before any flush";
  EXPECT_EQ(Open()->GetInt("coins"), 4);
}

TEST_F(FilePreferencesTest, AStrayTemporaryFileIsIgnoredAndRemoved) {
  struct Case {
    bool withFile;
    const char* tmpText;
    int expected;
  };
  // In the last row there is no file at all. The store then starts empty and gives the default -1;
  // the complete text in the temporary file is still not taken as data.
  const Case cases[] = {
      {true, "{\"coins\":99}", 1},  // even a complete one: the rename never happened
      {true, "{\"coins\":", 1},
      {false, "{\"coins\":99}", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpText);
    fs::remove(file());
    if (c.withFile) Open()->SetInt("coins", 1);
    ScratchDataDir::WriteFile(tmp(), c.tmpText);
    // Drops what the first opening logged, so the message checked below comes from the start that
    // met the stray file.
    sink_.Clear();
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coins", -1), c.expected);
    EXPECT_FALSE(fs::exists(tmp()));
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_TRUE(sink_.Contains(tmp().string()));
  }
}

TEST_F(FilePreferencesTest, ADamagedFileIsKeptAsideAndReported) {
  // One unacceptable value makes the whole file count as damaged: a fraction, a bool, null, a
  // nested value, or an int outside 32 bits, such as 2^32 or INT_MIN - 1. Empty text, text after
  // the object and invalid UTF-8 count as well.
  const std::string damaged[] = {
      "not json",
      "",
      "{\"coins\":1",
      "{\"coins\":1} trailing",
      "[1,2]",
      "42",
      "{\"coins\":1.5}",
      "{\"coins\":true}",
      "{\"coins\":null}",
      "{\"coins\":{}}",
      "{\"coins\":[1]}",
      "{\"coins\":4294967296}",
      "{\"coins\":-2147483649}",
      "{\"name\":\"\xff\"}",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    fs::remove(aside());
    // The round before left a good copy with coins = 3. If it stayed, the store would restore from
    // it instead of starting empty. Removing the kept copy lets this round's text take the plain
    // name again.
    fs::remove(lastGood());
    ScratchDataDir::WriteFile(file(), text);
    sink_.Clear();
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_EQ(ScratchDataDir::ReadFile(aside()), text);
    EXPECT_EQ(sink_.Count("damaged"), 1);
    bool reportedAsError = false;
    // Without a good copy the values are lost, so the report must be an error and must name the
    // file.
    for (const auto& e : sink_.Entries())
      reportedAsError |= e.level == engine::LogLevel::Error && e.message.find(file().string()) != std::string::npos;
    EXPECT_TRUE(reportedAsError);
    // The store goes on with a fresh file; the kept copy stays as it was.
    prefs->SetInt("coins", 3);
    EXPECT_EQ(Open()->GetInt("coins"), 3);
    EXPECT_EQ(ScratchDataDir::ReadFile(aside()), text);
  }
}

TEST_F(FilePreferencesTest, ADamagedFileIsRestoredFromTheLastGoodCopyWithAWarning) {
  {
    auto prefs = Open();
    prefs->SetInt("coins", 7);
    prefs->SetString("name", "Ada");
  }
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood()), ScratchDataDir::ReadFile(file()));
  struct Case {
    const char* name;
    std::string lastGood;  // empty: as the last save left it
    bool restored;
  };
  const std::string good = ScratchDataDir::ReadFile(file());
  // When the copy is damaged too, nothing is left to restore, and the store starts empty.
  const Case cases[] = {{"sound copy", good, true}, {"damaged copy", "{\"coins\":", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDataDir::WriteFile(lastGood(), c.lastGood);
    // The text breaks off in the middle of a key, as a torn write would leave it.
    ScratchDataDir::WriteFile(file(), "{\"coins\":7, \"na");
    fs::remove(aside());
    sink_.Clear();
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coins", -1), c.restored ? 7 : -1);
    EXPECT_EQ(prefs->GetString("name"), c.restored ? "Ada" : "");
    EXPECT_EQ(sink_.Contains("restored from the last good copy"), c.restored);
    // The damaged text is kept aside in both cases, also when the values could be restored.
    EXPECT_EQ(ScratchDataDir::ReadFile(aside()), "{\"coins\":7, \"na");
    if (c.restored) {
      EXPECT_EQ(Open()->GetInt("coins"), 7);  // written back at once
    }
  }
}

TEST_F(FilePreferencesTest, AFolderAtTheOldTemporaryNameDoesNotBlockSaves) {
  // The folder inside makes this one not empty, so an ordinary remove cannot take it away. Saves
  // must do without this name, and the folder must still be there at the end.
  fs::create_directories(tmp() / "inside");
  {
    auto prefs = Open();
    prefs->SetInt("coins", 5);
    EXPECT_TRUE(prefs->lastSaveSucceeded());
    EXPECT_EQ(prefs->failedSaves(), 0);
  }
  EXPECT_EQ(Open()->GetInt("coins"), 5);
  EXPECT_TRUE(fs::is_directory(tmp() / "inside"));
}

TEST_F(FilePreferencesTest, ALaterDamagedFileDoesNotReplaceAnEarlierKeptCopy) {
  ScratchDataDir::WriteFile(file(), "first");
  // The store is closed at once and has changed nothing, so no good copy arises that the next
  // damaged file could be restored from.
  Open();
  ScratchDataDir::WriteFile(file(), "second");
  Open();
  ScratchDataDir::WriteFile(file(), "third");
  Open();
  EXPECT_EQ(ScratchDataDir::ReadFile(aside()), "first");
  EXPECT_EQ(ScratchDataDir::ReadFile(aside(".1")), "second");
  EXPECT_EQ(ScratchDataDir::ReadFile(aside(".2")), "third");
}

TEST_F(FilePreferencesTest, AFailedSaveIsLoggedAndTheValueStaysInMemory) {
  ScratchDataDir::WriteFile(dir_.path() / "blocker", "a file where the folder should be");
  // A regular file stands where the parent folder should be, so the store can create neither its
  // folder nor anything in it.
  FilePreferences prefs(dir_.path() / "blocker" / "prefs.json", log_);
  EXPECT_NO_THROW(prefs.SetInt("coins", 4));
  EXPECT_EQ(prefs.GetInt("coins"), 4);
  EXPECT_FALSE(prefs.lastSaveSucceeded());
  // The append and the rewrite both fail here, yet one change counts as one failed save.
  EXPECT_EQ(prefs.failedSaves(), 1);
  EXPECT_TRUE(sink_.Contains("Preferences not saved"));
}

TEST_F(FilePreferencesTest, MissingFoldersAreCreated) {
  const fs::path nested = dir_.path() / "a" / "b c" / "prefs.json";
  // The unnamed store is destroyed at the end of the statement, so its value is on disk before the
  // next line opens the file again.
  FilePreferences(nested, log_).SetString("name", "Ada");
  EXPECT_EQ(FilePreferences(nested, log_).GetString("name"), "Ada");
}

TEST_F(FilePreferencesTest, InvalidUtf8ReadsTheSameBeforeAndAfterAReload) {
  auto prefs = Open();
  prefs->SetString("name\xc3", "Ada\xff");
  // The invalid byte must already read as its replacement here. If the store handed back the raw
  // byte until the next start, a value would change just by reloading. The key is looked up with
  // its own invalid byte in both stores.
  const std::string before = prefs->GetString("name\xc3");
  EXPECT_NE(before.find("Ada"), std::string::npos);
  EXPECT_EQ(Open()->GetString("name\xc3"), before);
  EXPECT_TRUE(prefs->lastSaveSucceeded());
}

// A fake monotonic clock and the syncs a store made, counted through its hook.
struct SyncWatch {
  // Time stands still until a test moves it, so no check depends on how fast the machine is.
  std::chrono::steady_clock::time_point now{};
  int syncs = 0;
  // Both hooks keep `this`, so a SyncWatch must outlive the store it watches; the tests declare it
  // first. Only the "synced" stage counts, which makes one complete flush count once.
  void Watch(FilePreferences& prefs) {
    prefs.SetClock([this] { return now; });
    prefs.SetFaultHook([this](std::string_view stage) { syncs += stage == "synced"; });
  }
};

TEST_F(FilePreferencesTest, ChangesAreSyncedOnceTheyHaveWaitedOrWhenFlushed) {
  SyncWatch watch;
  auto prefs = Open();
  watch.Watch(*prefs);
  prefs->FlushIfDue();
  prefs->Flush();
  EXPECT_EQ(watch.syncs, 0) << "nothing changed, nothing to sync";

  prefs->SetInt("coins", 1);
  watch.now += std::chrono::seconds(1);
  prefs->SetInt("coins", 2);
  prefs->SetString("name", "Ada");
  // This must come before the next check: the second store opened there replays the journal and
  // flushes, which writes the good copy. Its syncs are not counted, as `watch` is not attached to
  // it.
  EXPECT_FALSE(fs::exists(lastGood())) << "the copy keeps only synced text";
  EXPECT_EQ(Open()->GetInt("coins"), 2) << "each change is on disk before any sync";
  // With the second that has already passed, this brings the time since the first change to
  // kFlushDelay minus 1 ms. The later changes, made at 1 s, must not start the wait again.
  watch.now += FilePreferences::kFlushDelay - std::chrono::seconds(1) - std::chrono::milliseconds(1);
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 0) << "the first change has not waited long enough";
  watch.now += std::chrono::milliseconds(1);
  prefs->FlushIfDue();
  // The second call finds nothing waiting, so the count stays at 1.
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 1);
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood()), ScratchDataDir::ReadFile(file()));

  // A change after a sync waits from its own moment; an explicit flush does not wait.
  watch.now += std::chrono::minutes(5);
  // The five minutes passed before this change, so its own wait is still zero and FlushIfDue
  // leaves it alone.
  prefs->SetInt("coins", 3);
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 1);
  prefs->Flush();
  EXPECT_EQ(watch.syncs, 2);
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood()), ScratchDataDir::ReadFile(file()));

  prefs->SetInt("coins", 4);
  // `watch` is still alive while the destructor runs, so the closing sync is counted too.
  prefs.reset();
  EXPECT_EQ(watch.syncs, 3) << "closing the store syncs what is left";
  EXPECT_EQ(nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(lastGood())).value("coins", 0), 4);
}

// A flush cut short by a kill never reaches the copy that a start after a power cut falls back on.
TEST_F(FilePreferencesTest, TheLastGoodCopyHoldsOnlyTextThatWasTheFile) {
  // Closing this store syncs coins = 1 into the file and the good copy, the state the killed flush
  // must leave in the copy.
  Open()->SetInt("coins", 1);
  EXPECT_EQ(KilledRun([](FilePreferences& prefs) {
              prefs.SetInt("coins", 2);
              prefs.SetFaultHook(KillAt("written"));
              prefs.Flush();
            }),
            kKilledAtStage);
  EXPECT_EQ(OnDisk(lastGood()).value("coins", 0), 1);
}

class SavesOnDestroy : public engine::Component {
 protected:
  // Saves while its object is being destroyed, the last moment at which a scene can still change a
  // value. The sync between scenes must come after this to include it.
  void OnDestroy() override { runtime().preferences().SetInt("menuVisits", 1); }
};

TEST_F(FilePreferencesTest, TheRuntimeSyncsBetweenScenesAndWhenChangesHaveWaited) {
  SyncWatch watch;
  auto owned = Open();
  // The reference stays valid after the move below, since moving the unique_ptr hands over the
  // pointer and leaves the store where it is. It lasts as long as the runtime that then owns the
  // store.
  FilePreferences& prefs = *owned;
  watch.Watch(prefs);
  engine::RuntimeOptions options;
  options.preferences = std::move(owned);
  engine::Runtime runtime(std::move(options));
  runtime.scenes().Register("Menu", [](engine::Runtime& r, engine::Scene&) {
    r.CreateGameObject("menu")->AddComponent<SavesOnDestroy>();
  });
  runtime.scenes().Register("Game", [](engine::Runtime& r, engine::Scene&) { r.preferences().SetInt("battles", 1); });

  runtime.scenes().LoadScene("Menu");
  runtime.Step();
  // Nothing has been set yet, so the change to the first scene has nothing to sync.
  EXPECT_EQ(watch.syncs, 0);
  runtime.scenes().LoadScene("Game");
  // The order within this step decides the counts: the menu's object saves as it is destroyed, the
  // store is synced, and only then does the setup of "Game" set `battles`, which therefore still
  // waits.
  runtime.Step();
  EXPECT_EQ(watch.syncs, 1) << "the menu's last save is synced when the battle replaces it";
  // The clock does not move during these frames, so however many run, the waiting change does not
  // fall due.
  for (int frame = 0; frame < 10; ++frame) runtime.Step();
  EXPECT_EQ(watch.syncs, 1) << "the battle's first save waits";
  watch.now += FilePreferences::kFlushDelay;
  // An ordinary step is enough once the time is up; no scene change or explicit flush is involved.
  runtime.Step();
  EXPECT_EQ(watch.syncs, 2);
  EXPECT_EQ(Open()->GetInt("battles"), 1);
  EXPECT_EQ(Open()->GetInt("menuVisits"), 1);
}

}  // namespace
