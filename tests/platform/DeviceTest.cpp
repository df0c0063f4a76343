// The local device (language, kept identity, guarded links, the application's life) and the fake.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/LocalDevice.h"
#include "platform/device/ProcessLauncher.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalDevice;
using platform::LocalDeviceSettings;
using platform::SystemLanguage;
using testing_support::ScratchDataDir;
using testing_support::TestWorld;

// Builds local devices with varying settings, environment variables and data directories, and
// checks what the game would see. A second device on the same directory stands for a restart, so
// it must find the identity the first one saved. Link tests put a recording function in place of
// the launcher and compare the exact argument list, while the ProcessLauncher test starts a real
// program. This helper starts from default settings and lets the caller change just the fields a
// test is about, so the settings fit into one expression.
LocalDeviceSettings Settings(const std::function<void(LocalDeviceSettings&)>& edit) {
  LocalDeviceSettings s;
  edit(s);
  return s;
}

struct LocaleCase {
  const char* locale;
  SystemLanguage language;
};

class SystemLanguageFromLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageFromLocale, NamesTheLanguageTheGameTellsApart) {
  // The platform:: prefix is required: the fixture has the same name as the function and would be
  // found first. The locale is added to the message because these cases have no names of their
  // own.
  EXPECT_EQ(platform::SystemLanguageFromLocale(GetParam().locale), GetParam().language) << GetParam().locale;
}

// The cases cover both separators, upper and lower case, and encoding or modifier suffixes.
// Chinese is split by region or script: CN and SG give simplified, TW and Hant traditional, and a
// bare "zh" stays plain Chinese. A language outside the known set, such as sv_SE, gives Unknown,
// as do "C", "POSIX" and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageFromLocale,
    testing::Values(LocaleCase{"ru_RU.UTF-8", SystemLanguage::Russian}, LocaleCase{"be_BY", SystemLanguage::Belarusian},
                    LocaleCase{"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
                    LocaleCase{"zh_SG", SystemLanguage::ChineseSimplified},
                    LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
                    LocaleCase{"zh_Hant_HK", SystemLanguage::ChineseTraditional},
                    LocaleCase{"zh", SystemLanguage::Chinese}, LocaleCase{"de-AT", SystemLanguage::German},
                    LocaleCase{"pt_BR.UTF-8@x", SystemLanguage::Portuguese},
                    LocaleCase{"uk_UA", SystemLanguage::Ukrainian}, LocaleCase{"tr_TR", SystemLanguage::Turkish},
                    LocaleCase{"nl_NL", SystemLanguage::Dutch}, LocaleCase{"EN_us", SystemLanguage::English},
                    LocaleCase{"sv_SE", SystemLanguage::Unknown}, LocaleCase{"C", SystemLanguage::Unknown},
                    LocaleCase{"POSIX", SystemLanguage::Unknown}, LocaleCase{"", SystemLanguage::Unknown}));

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // A null value removes the variable for the duration of the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied because the pointer from getenv may become invalid once setenv or
    // unsetenv is called.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  // A variable that was not set before is removed again, not left behind as an empty text.
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(LocalDevice, TheLanguageComesFromTheSettingElseFromTheEnvironmentInPosixOrder) {
  TestWorld world;
  // LC_ALL is cleared first, since a value on the machine running the test would override the
  // other two. With it gone, LC_MESSAGES (French) wins over LANG (German).
  ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", "fr_FR.UTF-8"), lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(LocalDevice(world.runtime(), {}).Language(), SystemLanguage::French);
  {
    // LC_ALL beats both variables outside. When this scope ends it is unset again, so the next
    // check runs with French in the environment and still gets Korean from the setting.
    ScopedEnv overriding("LC_ALL", "ja_JP.UTF-8");
    EXPECT_EQ(LocalDevice(world.runtime(), {}).Language(), SystemLanguage::Japanese);
  }
  EXPECT_EQ(LocalDevice(world.runtime(), {}, Settings([](auto& s) { s.locale = "ko_KR"; })).Language(),
            SystemLanguage::Korean);
}

TEST(LocalDevice, TheUniqueIdIsMadeWhenFirstAskedForKeptAcrossRunsAndDiffersBetweenDataDirectories) {
  TestWorld world;
  ScratchDataDir dir, otherDir;
  const LocalDevice device(world.runtime(), dir.path());
  // Constructing a device writes nothing; the file appears only once the id has been asked for.
  EXPECT_FALSE(dir.Exists(std::string(LocalDevice::kFileName)));
  const std::string id = device.UniqueIdentifier();
  EXPECT_EQ(device.UniqueIdentifier(), id);
  // Together with the next line this fixes the format: 32 characters, all lowercase hex digits.
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A new object on the same directory must return the stored id, while one on another directory
  // makes its own.
  EXPECT_EQ(LocalDevice(world.runtime(), dir.path()).UniqueIdentifier(), id);
  EXPECT_NE(LocalDevice(world.runtime(), otherDir.path()).UniqueIdentifier(), id);
}

TEST(LocalDevice, TheIdAndTheModelCanBeSetSoTwoGamesOnOneMachineAreTwoDevices) {
  TestWorld world;
  ScratchDataDir dir;
  const LocalDevice second(world.runtime(), dir.path(), Settings([](auto& s) {
                             s.uniqueId = "player-two";
                             s.modelName = "Second PC";
                           }));
  EXPECT_EQ(second.UniqueIdentifier(), "player-two");
  EXPECT_EQ(second.ModelName(), "Second PC");
  // Same directory but default settings: the model name given to the other device was not stored
  // there.
  EXPECT_EQ(LocalDevice(world.runtime(), dir.path()).ModelName(), "Linux PC");
  EXPECT_EQ(second.ApplicationVersion(), "1.0.800");
}

TEST(LocalDevice, ASetIdThatIsNotAnIdIsReportedAndTheInstallationsOwnIsUsed) {
  TestWorld world;
  ScratchDataDir dir;
  // Asking first makes the installation's own id exist, so the fallback below has a known value to
  // be compared with.
  const std::string own = LocalDevice(world.runtime(), dir.path()).UniqueIdentifier();
  EXPECT_EQ(LocalDevice(world.runtime(), dir.path(), Settings([](auto& s) { s.uniqueId = "../../room_Version2_ x"; }))
                .UniqueIdentifier(),
            own);
  EXPECT_TRUE(world.log().Contains("is not an id"));
}

TEST(LocalDevice, ADamagedIdFileIsReportedAndANewIdMadeAndKept) {
  TestWorld world;
  ScratchDataDir dir;
  // The JSON itself is valid, but the stored text has spaces and a semicolon and so is no id. What
  // the file says is checked, not just whether it parses.
  dir.Write("device.json", R"({"uniqueId": "has spaces; and more"})");
  const std::string id = LocalDevice(world.runtime(), dir.path()).UniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(dir.Exists("device.json.damaged"));
  EXPECT_TRUE(world.log().Contains("is damaged"));
  // Shows that the replacement was saved; otherwise this second device would make yet another id.
  EXPECT_EQ(LocalDevice(world.runtime(), dir.path()).UniqueIdentifier(), id);
}

struct LinkCase {
  const char* name;
  std::string url;
  bool opened;
};

class LocalDeviceLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(LocalDeviceLinks, OnlyHttpAddressesReachTheOpenerAsItsOneArgument) {
  TestWorld world;
  std::vector<std::vector<std::string>> launched;
  LocalDeviceSettings settings;
  settings.openLinks = true;
  // Stands in for starting a process: it records the arguments and reports success, so no browser
  // opens during the test.
  settings.launch = [&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  };
  LocalDevice device(world.runtime(), {}, settings);
  device.OpenUrl(GetParam().url);
  if (GetParam().opened) {
    ASSERT_EQ(launched.size(), 1u);
    // Exactly two arguments, with the address unchanged. An upper-case scheme is not rewritten,
    // and text such as $(rm) stays inside the one argument.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", GetParam().url}));
  } else {
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(world.log().Contains("Link not opened"));
  }
}

// Refused are other schemes, a missing host, a host starting with a dash, which a program could
// read as an option, blanks and line breaks, and an address of 2118 characters (18 for the start
// plus 2100).
INSTANTIATE_TEST_SUITE_P(
    Links, LocalDeviceLinks,
    testing::Values(LinkCase{"Https", "https://tuvrik.example/privacy", true},
                    LinkCase{"HttpWithQuery", "HTTP://tuvrik.example/a?b=c&d=$(rm)", true},
                    LinkCase{"ShellTextStaysOneArgument", "https://x.example/;touch${IFS}pwned", true},
                    LinkCase{"File", "file:///etc/passwd", false}, LinkCase{"Script", "javascript:alert(1)", false},
                    LinkCase{"NoHost", "https:///path", false}, LinkCase{"OptionLikeHost", "https://-n", false},
                    LinkCase{"Space", "https://x.example/a b", false},
                    LinkCase{"Newline", "https://x.example/\nrm", false},
                    LinkCase{"TooLong", "https://x.example/" + std::string(2100, 'a'), false},
                    LinkCase{"Empty", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalDevice, LinksAreOnlyLoggedWithoutTheSettingAndNeverWithTheirQuery) {
  TestWorld world;
  bool launched = false;
  LocalDeviceSettings settings;
  // The assignment is also the return value, so the function notes the call and reports success.
  // openLinks is left at its default, and therefore it must not be called at all.
  settings.launch = [&](const std::vector<std::string>&) { return launched = true; };
  LocalDevice device(world.runtime(), {}, settings);
  device.OpenUrl("https://tuvrik.example/data?token=secret-123");
  EXPECT_FALSE(launched);
  // The logged address is cut at the question mark and ends in "...", so what follows, here a
  // token, never reaches the log.
  EXPECT_TRUE(world.log().Contains("https://tuvrik.example/data?..."));
  EXPECT_FALSE(world.log().Contains("secret-123"));
}

TEST(LocalDevice, SharingIsLoggedAndTheApplicationsLifeReachesTheAppAndTheRuntime) {
  TestWorld world;
  int minimised = 0;
  LocalDeviceSettings settings;
  settings.onMoveToBackground = [&] { ++minimised; };
  LocalDevice device(world.runtime(), {}, settings);
  device.ShareText("Join me: https://tuvrik.example/invite");
  EXPECT_TRUE(world.log().Contains("Share text: Join me"));
  device.MoveToBackground();
  EXPECT_EQ(minimised, 1);
  EXPECT_EQ(device.backgroundRequests(), 1);
  // Going to the background must not count as quitting; only Quit sets the runtime's request.
  EXPECT_FALSE(world.runtime().quitRequested());
  device.Quit();
  EXPECT_TRUE(world.runtime().quitRequested());
}

TEST(ProcessLauncher, PassesEachArgumentAsItIsWithoutAShell) {
  ScratchDataDir dir;
  platform::ProcessLauncher launcher;
  // A shell would split this name at the blank and the semicolon and run the part in $(...). A
  // single file with exactly this name proves that none of that happened.
  const std::string name = "a b;$(echo c)";
  ASSERT_TRUE(launcher.Launch({"touch", (dir / name).string()}));
  // The program runs as a process of its own, so it must have ended before the directory is
  // listed.
  launcher.WaitForAll();
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{name}));

  std::string error;
  // A program that cannot be found makes Launch itself return false and fill in the error text.
  EXPECT_FALSE(launcher.Launch({"tuvrik-no-such-program"}, &error));
  EXPECT_NE(error, "");
}

TEST(FakeDevice, TwoFakesActAsTwoDevicesAndRecordWhatTheGameAsked) {
  TestWorld world;
  // The first fake is given the runtime so that its Quit can reach it; the second is made without
  // one and is only asked for its id.
  testing_support::FakeDevice one(&world.runtime()), two;
  two.uniqueId = "fake-device-2";
  EXPECT_NE(one.UniqueIdentifier(), two.UniqueIdentifier());
  one.OpenUrl("https://tuvrik.example/terms");
  one.ShareText("link");
  one.MoveToBackground();
  one.Quit();
  EXPECT_EQ(one.openedUrls(), (std::vector<std::string>{"https://tuvrik.example/terms"}));
  EXPECT_EQ(one.sharedTexts(), (std::vector<std::string>{"link"}));
  EXPECT_EQ(one.backgroundRequests(), 1);
  EXPECT_TRUE(world.runtime().quitRequested());
}

}  // namespace
