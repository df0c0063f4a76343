// The local remote settings (a JSON file given on the command line) and the scriptable fake.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "platform/settings/LocalRemoteSettings.h"
#include "tests/support/FakeRemoteSettings.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalRemoteSettings;
using testing_support::Answer;
using testing_support::FakeRemoteSettings;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;

TEST(LocalRemoteSettings, WithoutAFileEveryKeyReadsTheCallersDefault) {
  TestWorld world;
  LocalRemoteSettings settings(world.runtime());
  EXPECT_EQ(settings.GetString("PROD_2_ADS", "{\"built\":\"in\"}"), "{\"built\":\"in\"}");

  // The optional tells three outcomes apart: empty means not answered yet, while true and false
  // are the answers themselves.
  std::optional<bool> fetched;
  settings.ForceRefresh([&](bool f) { fetched = f; });
  EXPECT_FALSE(fetched) << "the refresh answers later, not inside the call";
  world.Step();
  // With no file configured there is nothing that could fail to load, so the refresh reports
  // success.
  EXPECT_EQ(fetched, true);
}

TEST(LocalRemoteSettings, TheFileOverridesTheDefaultsAndDropsEntriesThatAreNotStrings) {
  TestWorld world;
  ScratchDataDir dir;
  // Each value is a string, even where that string itself holds JSON, as for the first key. The
  // number is dropped and logged by name, while the valid entries around it stay in use.
  dir.Write("remote.json", R"({"PROD_2_CONTENT": "{\"GameVersion\":\"1.0.801\"}", "count": 3, "DEV_ADS": "x"})");
  LocalRemoteSettings settings(world.runtime(), dir / "remote.json");

  EXPECT_EQ(settings.GetString("PROD_2_CONTENT", "default"), "{\"GameVersion\":\"1.0.801\"}");
  EXPECT_EQ(settings.GetString("DEV_ADS", "default"), "x");
  EXPECT_EQ(settings.GetString("count", "default"), "default");
  EXPECT_TRUE(world.log().Contains("\"count\" is not a string"));
}

// One way in which the settings file can be unusable. The name becomes the suffix of the generated
// test's name, so it has to be unique and made of letters, digits or underscores.
struct DamagedCase {
  const char* name;
  std::optional<std::string> text;  // nothing: no file at all
};

class LocalRemoteSettingsDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(LocalRemoteSettingsDamaged, IsReportedAndIgnoredAndTheRefreshFails) {
  TestWorld world;
  ScratchDataDir dir;
  // For the missing case nothing is written, but the path is still given to the service. A named
  // file that does not exist therefore counts as a failure, unlike having no file at all.
  if (GetParam().text) dir.Write("remote.json", *GetParam().text);
  LocalRemoteSettings settings(world.runtime(), dir / "remote.json");

  EXPECT_EQ(settings.GetString("PROD_2_ADS", "built-in"), "built-in");
  EXPECT_TRUE(world.log().Contains("remote.json"));
  std::optional<bool> fetched;
  settings.ForceRefresh([&](bool f) { fetched = f; });
  world.Step();
  EXPECT_EQ(fetched, false);
}

// The files are, in turn, absent, cut off after the colon, valid JSON of the wrong kind, not valid
// UTF-8, and too big. The last holds kMaxBytes characters in its value alone, so the key and
// punctuation around it push it over the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, LocalRemoteSettingsDamaged,
    testing::Values(DamagedCase{"Missing", std::nullopt}, DamagedCase{"NotJson", "{\"PROD_2_ADS\": "},
                    DamagedCase{"AnArray", "[\"PROD_2_ADS\"]"}, DamagedCase{"InvalidUtf8", "{\"k\": \"\xff\xfe\"}"},
                    DamagedCase{"TooLarge", "{\"k\": \"" + std::string(LocalRemoteSettings::kMaxBytes, 'x') + "\"}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalRemoteSettings, ARefreshRereadsTheFileButADamagedOneKeepsTheValuesHeldBefore) {
  TestWorld world;
  ScratchDataDir dir;
  dir.Write("remote.json", R"({"PROD_2_MESSAGING": "one"})");
  LocalRemoteSettings settings(world.runtime(), dir / "remote.json");

  dir.Write("remote.json", R"({"PROD_2_MESSAGING": "two"})");
  // An empty callback is accepted. The value is checked without stepping the world, because the
  // file is reread inside the call and only the answer waits for the main thread.
  settings.ForceRefresh({});
  EXPECT_EQ(settings.GetString("PROD_2_MESSAGING", ""), "two");

  dir.Write("remote.json", "{ damaged");
  std::optional<bool> fetched;
  settings.ForceRefresh([&](bool f) { fetched = f; });
  world.Step();
  EXPECT_EQ(fetched, false);
  // A failed reread replaces nothing: the value from the last good read stays, instead of falling
  // back to the caller's default.
  EXPECT_EQ(settings.GetString("PROD_2_MESSAGING", ""), "two");
}

TEST(LocalRemoteSettings, AnAnswerStillQueuedWhenTheServiceGoesIsDropped) {
  TestWorld world;
  bool called = false;
  {
    LocalRemoteSettings settings(world.runtime());
    // The answer is queued here, and the service is destroyed before the world steps. Running it
    // afterwards would call back on behalf of an object that is gone.
    settings.ForceRefresh([&](bool) { called = true; });
  }
  world.Step();
  EXPECT_FALSE(called);
}

TEST(FakeRemoteSettings, ServerValuesAreUsedOnlyOnceARefreshSucceeds) {
  TestWorld world;
  FakeRemoteSettings fake(world.runtime());
  fake.SetOnServer("PROD_2_ADS", "remote");

  // The failure leaves the server value unused, so the read below still gives the default.
  fake.refreshAnswer = Answer::Failure("offline");
  std::optional<bool> fetched;
  fake.ForceRefresh([&](bool f) { fetched = f; });
  world.Step();
  EXPECT_EQ(fetched, false);
  EXPECT_EQ(fake.GetString("PROD_2_ADS", "built-in"), "built-in");

  fake.refreshAnswer = Answer::After(2);
  // Reset because the failed refresh left false in it, and the check at 1.9 seconds needs to see
  // it empty.
  fetched.reset();
  fake.ForceRefresh([&](bool f) { fetched = f; });
  // The answer is due after 2 seconds: at 1.9 it is still pending, and at 1.9 + 0.2 = 2.1 it has
  // arrived.
  world.AdvanceSeconds(1.9);
  EXPECT_FALSE(fetched);
  world.AdvanceSeconds(0.2);
  EXPECT_EQ(fetched, true);
  EXPECT_EQ(fake.GetString("PROD_2_ADS", "built-in"), "remote");

  ASSERT_EQ(fake.calls().Count("ForceRefresh"), 2);
  const auto reads = fake.calls().Calls("GetString");
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].arguments, (std::vector<std::string>{"PROD_2_ADS", "built-in"}));
}

TEST(FakeRemoteSettings, AHeldRefreshAnswersWhenReleasedAndOneFromAnotherThreadArrivesOnTheMainThread) {
  TestWorld world;
  FakeRemoteSettings fake(world.runtime());
  const std::thread::id mainThread = std::this_thread::get_id();

  // The answer is held for as long as the test likes; letting 30 seconds pass does not deliver it.
  fake.refreshAnswer = Answer::Never();
  std::optional<bool> fetched;
  fake.ForceRefresh([&](bool f) { fetched = f; });
  world.AdvanceSeconds(30);
  EXPECT_FALSE(fetched);
  EXPECT_EQ(fake.responder().HeldCount(), 1u);
  // Releasing runs the held callback directly, so no step is needed before the next check.
  fake.responder().ReleaseHeld();
  EXPECT_EQ(fetched, true);

  fake.refreshAnswer = Answer::Now().FromOtherThread();
  std::thread::id answeredOn;
  fake.ForceRefresh([&](bool) { answeredOn = std::this_thread::get_id(); });
  // Joining makes sure the other thread has finished posting its answer. Without it, the step
  // below could run too early and find an empty queue. A default-constructed thread id stands for
  // no thread, so it shows that the callback has not run.
  fake.responder().JoinThreads();
  EXPECT_EQ(answeredOn, std::thread::id()) << "posted, not yet run";
  world.Step();
  EXPECT_EQ(answeredOn, mainThread);
}

}  // namespace
