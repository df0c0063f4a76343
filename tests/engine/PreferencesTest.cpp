// The preference stores: shared behaviour, and the file store's crash safety and recovery.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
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

struct SimulatedCrash : std::runtime_error {
  SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FilePreferencesTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir_.path() / "prefs.json"; }
  fs::path tmp() const { return dir_.path() / "prefs.json.tmp"; }
  // The temporary files of saves in flight or cut short (their names are made fresh per save).
  std::vector<fs::path> Temporaries() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir_.path()))
      if (entry.path().filename().string().starts_with("prefs.json.tmp")) found.push_back(entry.path());
    return found;
  }
  fs::path aside(const std::string& suffix = "") const { return dir_.path() / ("prefs.json.damaged" + suffix); }
  std::unique_ptr<FilePreferences> Open() { return std::make_unique<FilePreferences>(file(), log_); }

  ScratchDataDir dir_;
  engine::Logger log_;
  engine::MemoryLogSink sink_{log_};
};

// ---- What every store does -------------------------------------------------------------------

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<engine::Preferences>(const fs::path& dir, engine::Logger& log)> make;
};

class PreferencesContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().make(dir_.path(), log_); }
  ScratchDataDir dir_;
  engine::Logger log_;
  std::unique_ptr<engine::Preferences> store_;
};

TEST_P(PreferencesContract, AKeyHoldsOneKindAtATime) {
  engine::Preferences& p = *store_;
  EXPECT_FALSE(p.HasKey("coins"));
  EXPECT_EQ(p.GetInt("coins", 7), 7);
  EXPECT_EQ(p.GetString("coins", "none"), "none");

  p.SetInt("coins", 120);
  EXPECT_TRUE(p.HasKey("coins"));
  EXPECT_EQ(p.GetInt("coins", 7), 120);
  EXPECT_EQ(p.GetString("coins", "none"), "none");

  p.SetString("coins", "120");
  EXPECT_EQ(p.GetInt("coins", 7), 7);
  EXPECT_EQ(p.GetString("coins", "none"), "120");
}

TEST_P(PreferencesContract, DeletingRemovesOnlyWhatItNames) {
  engine::Preferences& p = *store_;
  p.SetInt("level", 3);
  p.SetString("name", "Ada");
  p.DeleteKey("level");
  p.DeleteKey("never set");
  EXPECT_FALSE(p.HasKey("level"));
  EXPECT_EQ(p.GetInt("level", -1), -1);
  EXPECT_EQ(p.GetString("name"), "Ada");
  p.DeleteAll();
  EXPECT_FALSE(p.HasKey("name"));
}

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
    EXPECT_EQ(reloaded->GetString(c.key, "not a string"), "not a string");
  }
  for (const StringCase& c : strings) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(reloaded->GetString(c.key, "missing"), c.value);
    EXPECT_EQ(reloaded->GetInt(c.key, 99), 99);
  }
  const auto json = nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(file()));
  EXPECT_TRUE(json.at("looksLikeANumber").is_string());
  EXPECT_TRUE(json.at("max").is_number_integer());
  EXPECT_FALSE(sink_.Contains("damaged"));
}

TEST_F(FilePreferencesTest, EveryChangeIsOnDiskAtOnce) {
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

// A crash before the rename must leave the old file; after it, the new one. Never a torn file.
TEST_F(FilePreferencesTest, ASaveInterruptedByACrashLeavesTheOldOrTheNewFile) {
  struct Case {
    const char* stage;
    int valueAfterRestart;
  };
  for (const Case& c : {Case{"written", 1}, Case{"renamed", 2}}) {
    SCOPED_TRACE(c.stage);
    fs::remove(file());
    {
      auto prefs = Open();
      prefs->SetInt("coins", 1);
      prefs->SetString("name", "Ada");
    }
    const std::string before = ScratchDataDir::ReadFile(file());
    bool tempWasComplete = false;
    {
      auto prefs = Open();
      prefs->SetFaultHook([&](std::string_view stage) {
        if (stage == "written") {
          ASSERT_EQ(Temporaries().size(), 1u);
          const auto pending =
              nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(Temporaries()[0]), nullptr, false);
          tempWasComplete =
              !pending.is_discarded() && pending.value("coins", 0) == 2 && pending.value("name", "") == "Ada";
        }
        if (stage == c.stage) throw SimulatedCrash();
      });
      EXPECT_THROW(prefs->SetInt("coins", 2), SimulatedCrash);
    }
    EXPECT_TRUE(tempWasComplete);
    if (c.valueAfterRestart == 1) {
      EXPECT_EQ(ScratchDataDir::ReadFile(file()), before);
      EXPECT_EQ(Temporaries().size(), 1u);
    }
    auto restarted = Open();
    EXPECT_EQ(restarted->GetInt("coins"), c.valueAfterRestart);
    EXPECT_EQ(restarted->GetString("name"), "Ada");
    EXPECT_TRUE(Temporaries().empty());
    EXPECT_FALSE(fs::exists(aside()));
  }
}

TEST_F(FilePreferencesTest, AStrayTemporaryFileIsIgnoredAndRemoved) {
  struct Case {
    bool withFile;
    const char* tmpText;
    int expected;
  };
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
    sink_.Clear();
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coins", -1), c.expected);
    EXPECT_FALSE(fs::exists(tmp()));
    EXPECT_FALSE(fs::exists(aside()));
    EXPECT_TRUE(sink_.Contains(tmp().string()));
  }
}

TEST_F(FilePreferencesTest, ADamagedFileIsKeptAsideAndReported) {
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
    fs::remove(dir_.path() / "prefs.json.last-good");
    ScratchDataDir::WriteFile(file(), text);
    sink_.Clear();
    auto prefs = Open();
    EXPECT_FALSE(prefs->HasKey("coins"));
    EXPECT_EQ(ScratchDataDir::ReadFile(aside()), text);
    EXPECT_EQ(sink_.Count("damaged"), 1);
    bool reportedAsError = false;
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
  EXPECT_EQ(ScratchDataDir::ReadFile(dir_.path() / "prefs.json.last-good"), ScratchDataDir::ReadFile(file()));
  struct Case {
    const char* name;
    std::string lastGood;  // empty: as the last save left it
    bool restored;
  };
  const std::string good = ScratchDataDir::ReadFile(file());
  const Case cases[] = {{"sound copy", good, true}, {"damaged copy", "{\"coins\":", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDataDir::WriteFile(dir_.path() / "prefs.json.last-good", c.lastGood);
    ScratchDataDir::WriteFile(file(), "{\"coins\":7, \"na");
    fs::remove(aside());
    sink_.Clear();
    auto prefs = Open();
    EXPECT_EQ(prefs->GetInt("coins", -1), c.restored ? 7 : -1);
    EXPECT_EQ(prefs->GetString("name"), c.restored ? "Ada" : "");
    EXPECT_EQ(sink_.Contains("restored from the last good copy"), c.restored);
    EXPECT_EQ(ScratchDataDir::ReadFile(aside()), "{\"coins\":7, \"na");
    if (c.restored) {
      EXPECT_EQ(Open()->GetInt("coins"), 7);  // written back at once
    }
  }
}

TEST_F(FilePreferencesTest, AFolderAtTheOldTemporaryNameDoesNotBlockSaves) {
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
  FilePreferences prefs(dir_.path() / "blocker" / "prefs.json", log_);
  EXPECT_NO_THROW(prefs.SetInt("coins", 4));
  EXPECT_EQ(prefs.GetInt("coins"), 4);
  EXPECT_FALSE(prefs.lastSaveSucceeded());
  EXPECT_EQ(prefs.failedSaves(), 1);
  EXPECT_TRUE(sink_.Contains("Preferences not saved"));
}

TEST_F(FilePreferencesTest, MissingFoldersAreCreated) {
  const fs::path nested = dir_.path() / "a" / "b c" / "prefs.json";
  FilePreferences(nested, log_).SetString("name", "Ada");
  EXPECT_EQ(FilePreferences(nested, log_).GetString("name"), "Ada");
}

TEST_F(FilePreferencesTest, InvalidUtf8ReadsTheSameBeforeAndAfterAReload) {
  auto prefs = Open();
  prefs->SetString("name\xc3", "Ada\xff");
  const std::string before = prefs->GetString("name\xc3");
  EXPECT_NE(before.find("Ada"), std::string::npos);
  EXPECT_EQ(Open()->GetString("name\xc3"), before);
  EXPECT_TRUE(prefs->lastSaveSucceeded());
}

// A fake monotonic clock and the syncs a store made, counted through its hook.
struct SyncWatch {
  std::chrono::steady_clock::time_point now{};
  int syncs = 0;
  void Watch(FilePreferences& prefs) {
    prefs.SetClock([this] { return now; });
    prefs.SetFaultHook([this](std::string_view stage) { syncs += stage == "synced"; });
  }
};

TEST_F(FilePreferencesTest, ChangesAreSyncedOnceTheyHaveWaitedOrWhenFlushed) {
  const fs::path lastGood = dir_.path() / "prefs.json.last-good";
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
  EXPECT_EQ(Open()->GetInt("coins"), 2) << "each change is in the file before any sync";
  EXPECT_FALSE(fs::exists(lastGood)) << "the copy keeps only synced text";
  watch.now += FilePreferences::kFlushDelay - std::chrono::seconds(1) - std::chrono::milliseconds(1);
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 0) << "the first change has not waited long enough";
  watch.now += std::chrono::milliseconds(1);
  prefs->FlushIfDue();
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 1);
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood), ScratchDataDir::ReadFile(file()));

  // A change after a sync waits from its own moment; an explicit flush does not wait.
  watch.now += std::chrono::minutes(5);
  prefs->SetInt("coins", 3);
  prefs->FlushIfDue();
  EXPECT_EQ(watch.syncs, 1);
  prefs->Flush();
  EXPECT_EQ(watch.syncs, 2);
  EXPECT_EQ(ScratchDataDir::ReadFile(lastGood), ScratchDataDir::ReadFile(file()));

  prefs->SetInt("coins", 4);
  prefs.reset();
  EXPECT_EQ(watch.syncs, 3) << "closing the store syncs what is left";
  EXPECT_EQ(nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(lastGood)).value("coins", 0), 4);
}

// A save cut short by a crash never reaches the copy that a start after a power cut falls back on.
TEST_F(FilePreferencesTest, TheLastGoodCopyHoldsOnlyTextThatWasTheFile) {
  SyncWatch watch;
  {
    auto prefs = Open();
    prefs->SetInt("coins", 1);
  }
  {
    auto prefs = Open();
    watch.Watch(*prefs);
    prefs->SetFaultHook([](std::string_view stage) {
      if (stage == "written") throw SimulatedCrash();
    });
    EXPECT_THROW(prefs->SetInt("coins", 2), SimulatedCrash);
  }
  EXPECT_EQ(nlohmann::ordered_json::parse(ScratchDataDir::ReadFile(dir_.path() / "prefs.json.last-good"))
                .value("coins", 0),
            1);
}

class SavesOnDestroy : public engine::Component {
 protected:
  void OnDestroy() override { runtime().preferences().SetInt("menuVisits", 1); }
};

TEST_F(FilePreferencesTest, TheRuntimeSyncsBetweenScenesAndWhenChangesHaveWaited) {
  SyncWatch watch;
  auto owned = Open();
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
  EXPECT_EQ(watch.syncs, 0);
  runtime.scenes().LoadScene("Game");
  runtime.Step();
  EXPECT_EQ(watch.syncs, 1) << "the menu's last save is synced when the battle replaces it";
  for (int frame = 0; frame < 10; ++frame) runtime.Step();
  EXPECT_EQ(watch.syncs, 1) << "the battle's first save waits";
  watch.now += FilePreferences::kFlushDelay;
  runtime.Step();
  EXPECT_EQ(watch.syncs, 2);
  EXPECT_EQ(Open()->GetInt("battles"), 1);
  EXPECT_EQ(Open()->GetInt("menuVisits"), 1);
}

}  // namespace
