// The local game services: set-up, the local player's sign-in and what it answers when.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/gameservices/LocalGameServices.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::LocalGameServices;
using platform::LocalGameServicesSettings;
using platform::LocalPlayerIdentity;
using testing_support::ScratchDataDir;

// Each default stands for a plain sign-in that succeeds without delay, so a case names just what
// it changes. Settings("", 2, "Offline"), for example, is a refusal that arrives after two game
// seconds.
LocalGameServicesSettings Settings(std::string name = {}, double delay = 0, std::string error = {},
                                   bool never = false) {
  LocalGameServicesSettings s;
  s.playerName = std::move(name);
  s.signInDelaySeconds = delay;
  s.signInError = std::move(error);
  s.signInNeverAnswers = never;
  return s;
}

struct SignInOutcome {
  bool success = false;
  std::string error;
  double at = 0;  // game time it arrived
};

// The services objects made through Make share dir_, so a second one reads what the first left
// behind. Tests use this to act out a restart. The objects are locals of the test body and are
// destroyed before the world and the folder they were given.
class LocalGameServicesTest : public ::testing::Test {
 protected:
  std::unique_ptr<LocalGameServices> Make(LocalGameServicesSettings settings = {}) {
    return std::make_unique<LocalGameServices>(world_.runtime(), std::move(settings), dir_.path());
  }
  // Runs the three set-up steps in the order the services demand. The player is still signed out
  // afterwards. The first flag turns saved games on.
  std::unique_ptr<LocalGameServices> Active(LocalGameServicesSettings settings = {}) {
    auto services = Make(std::move(settings));
    services->Configure({true, false});
    services->Initialize();
    services->Activate();
    return services;
  }
  // Gives an empty optional if no answer arrives within the wait, which is counted in game
  // seconds. That keeps a lost answer apart from a refusal, which comes back as an outcome with
  // success set to false.
  std::optional<SignInOutcome> SignIn(LocalGameServices& services, double wait = 1) {
    std::optional<SignInOutcome> outcome;
    services.Authenticate([&](bool ok, const std::string& error) { outcome = SignInOutcome{ok, error, world_.now()}; });
    world_.RunUntil([&] { return outcome.has_value(); }, wait);
    return outcome;
  }

  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

TEST_F(LocalGameServicesTest, SetUpStepsOutOfOrderThrowAndRepeatingThemIsFine) {
  auto services = Make();
  EXPECT_THROW(services->Initialize(), std::logic_error);
  services->Configure({});
  // Configure alone is not enough: Activate also needs Initialize to have run.
  EXPECT_THROW(services->Activate(), std::logic_error);
  EXPECT_FALSE(services->localUser().exists);
  services->Initialize();
  services->Activate();
  // Every profile load runs the whole set-up again.
  EXPECT_NO_THROW({
    services->Configure({});
    services->Initialize();
    services->Activate();
  });
  // Existing and being signed in are separate states. Activation brings the local user into being,
  // and authenticated stays false until a sign-in succeeds.
  EXPECT_TRUE(services->localUser().exists);
  EXPECT_FALSE(services->localUser().authenticated);
}

TEST_F(LocalGameServicesTest, SignInAnswersOnALaterFrameAsTheNamedLocalPlayer) {
  // The control byte and the outer blanks must be gone by the time the name is read back. The
  // blank after \x01 also ends the hex escape.
  auto services = Active(Settings("  Nemo\x01 "));
  bool answered = false;
  services->Authenticate([&](bool ok, const std::string&) { answered = ok; });
  // Checking between the call and the Step is what tells a posted answer from one given inside
  // Authenticate.
  EXPECT_FALSE(answered) << "the answer must not re-enter the caller";
  world_.Step();
  EXPECT_TRUE(answered);
  const platform::LocalUser user = services->localUser();
  EXPECT_TRUE(user.authenticated);
  EXPECT_EQ(user.userName, "Nemo");
  EXPECT_TRUE(user.id.starts_with("local-")) << user.id;
}

TEST_F(LocalGameServicesTest, SignInBeforeActivationFails) {
  auto services = Make();
  std::optional<SignInOutcome> outcome = SignIn(*services);
  // A sign-in that comes too early is answered with a failure, not with silence. The error text is
  // checked just for being there, so its wording may change.
  ASSERT_TRUE(outcome);
  EXPECT_FALSE(outcome->success);
  EXPECT_FALSE(outcome->error.empty());
  EXPECT_FALSE(services->localUser().authenticated);
}

TEST_F(LocalGameServicesTest, PlayerIdIsKeptAcrossRestartsAndDiffersPerDataFolder) {
  std::string first;
  {
    // The inner block destroys the first services, so the second object has to get the id from the
    // folder.
    auto services = Active();
    ASSERT_TRUE(SignIn(*services)->success);
    first = services->localUser().id;
  }
  auto again = Active();
  ASSERT_TRUE(SignIn(*again)->success);
  EXPECT_EQ(again->localUser().id, first);

  // Runtime and settings match those used above and just the folder differs, so a different id
  // must come from the folder. The object is built directly because Make passes dir_.
  ScratchDataDir other;
  LocalGameServices elsewhere(world_.runtime(), {}, other.path());
  elsewhere.Configure({});
  elsewhere.Initialize();
  elsewhere.Activate();
  ASSERT_TRUE(SignIn(elsewhere)->success);
  EXPECT_NE(elsewhere.localUser().id, first);
}

TEST_F(LocalGameServicesTest, DamagedPlayerFileIsReplacedByAFreshId) {
  // This is well-formed JSON whose id has the wrong form, so parsing alone cannot catch it. The id
  // itself has to be checked on loading.
  ScratchDataDir::WriteFile(dir_.path() / "player.json", R"({"id": "../../etc"})");
  auto services = Active();
  ASSERT_TRUE(SignIn(*services)->success);
  EXPECT_TRUE(services->localUser().id.starts_with("local-"));
  EXPECT_TRUE(world_.log().Contains("damaged"));
  // The rejected file is set aside under a new name and stays available for inspection.
  EXPECT_TRUE(std::filesystem::exists(dir_.path() / "player.json.damaged"));
}

struct SignInCase {
  const char* name;
  LocalGameServicesSettings settings;
  bool answers;
  bool success;
  // Lower bound for the arrival time, compared with the world clock, which starts close to zero.
  // It has no meaning for a case that expects no answer.
  double earliest;  // game seconds
};

// Uses WithParamInterface because the fixture already brings in ::testing::Test. TestWithParam
// would add that base a second time.
class SignInSettingsTest : public LocalGameServicesTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(SignInSettingsTest, RehearseSlowRefusedAndLostSignIns) {
  const SignInCase& c = GetParam();
  auto services = Active(c.settings);
  // The wait must stay longer than the largest delay in the table, which is 7 seconds. Otherwise a
  // slow answer would look like a lost one.
  std::optional<SignInOutcome> outcome = SignIn(*services, 30);
  ASSERT_EQ(outcome.has_value(), c.answers);
  if (!outcome) return;
  EXPECT_EQ(outcome->success, c.success);
  EXPECT_GE(outcome->at, c.earliest);
  // Answers arrive on frames, so the exact moment can lie a little past the delay. With a delay of
  // 7, the answer has to land from 7 up to, but not including, 7.2.
  EXPECT_LT(outcome->at, c.earliest + 0.2);
  EXPECT_EQ(services->localUser().authenticated, c.success);
  if (!c.success) {
    EXPECT_EQ(outcome->error, c.settings.signInError);
  }
}

// The lambda turns each case name into the end of a test name, so names must be unique and free of
// blanks and punctuation. A delay of -4 counts as none and is expected to answer in the same
// window as "Immediate".
INSTANTIATE_TEST_SUITE_P(Settings, SignInSettingsTest,
                         ::testing::Values(SignInCase{"Immediate", {}, true, true, 0},
                                           SignInCase{"SlowBySevenSeconds", Settings("", 7), true, true, 7},
                                           SignInCase{"Refused", Settings("", 0, "No account"), true, false, 0},
                                           SignInCase{"RefusedLate", Settings("", 2, "Offline"), true, false, 2},
                                           SignInCase{"NeverAnswers", Settings("", 0, "", true), false, false, 0},
                                           SignInCase{"NegativeDelayMeansNone", Settings("", -4), true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalGameServicesTest, AnUnsignedPlayerGetsFailures) {
  // Nothing here calls Authenticate, so the player stays signed out through all the requests
  // below.
  auto services = Active(Settings("", 0, "", true));
  // Optionals keep "answered with false" apart from "not answered": an empty one does not equal
  // false, so a dropped callback fails the checks below.
  std::optional<bool> progress, score;
  std::optional<platform::ServiceStatus> scores, open;
  std::optional<std::size_t> users;
  services->ReportProgress("ach_first_win", 100, [&](bool ok) { progress = ok; });
  services->ReportScore(500, "board", [&](bool ok) { score = ok; });
  services->LoadScores("board", platform::ScoreStart::TopScores, 10, platform::ScoreCollection::Public,
                       platform::ScoreTimeSpan::AllTime, [&](const auto& data) { scores = data.status; });
  services->LoadUsers({"rival-01"}, [&](const auto& found) { users = found.size(); });
  services->savedGames()->Open("game_save_name", platform::SavedGameSource::ReadCacheOrNetwork,
                               platform::SavedGameConflict::LongestPlaytime,
                               [&](platform::ServiceStatus s, const auto&) { open = s; });
  world_.Step();
  EXPECT_EQ(progress, false);
  EXPECT_EQ(score, false);
  EXPECT_EQ(scores, platform::ServiceStatus::NotAuthorized);
  // The user callback carries no status, so a refusal shows as an empty list.
  EXPECT_EQ(users, 0u);
  EXPECT_EQ(open, platform::ServiceStatus::NotAuthorized);
  // The refused progress report must leave no trace in the stored achievements.
  EXPECT_EQ(services->achievements().all().size(), 0u);
}

TEST_F(LocalGameServicesTest, SavedGamesNeedTheirSettingAndAnActiveClient) {
  auto services = Make();
  EXPECT_EQ(services->savedGames(), nullptr);
  // With the first flag off, even a fully activated client offers no saved games.
  services->Configure(platform::GameServicesConfig{false, false});
  services->Initialize();
  services->Activate();
  EXPECT_EQ(services->savedGames(), nullptr);
  // The activation above still counts after the client is configured again, so Initialize is
  // enough for the new setting to take effect.
  services->Configure(platform::GameServicesConfig{true, false});
  services->Initialize();
  EXPECT_NE(services->savedGames(), nullptr);
}

TEST_F(LocalGameServicesTest, AnAnswerStillOnItsWayWhenTheServicesGoIsDropped) {
  // Lives outside the block, so a callback that wrongly survives the services sets a live variable
  // and fails the test.
  bool called = false;
  {
    auto slow = Active(Settings("", 1));
    slow->Authenticate([&](bool, const std::string&) { called = true; });
    // Half of the one-second delay has passed, so the slow answer is still pending when the block
    // ends.
    world_.AdvanceSeconds(0.5);
    // Posted for the next frame, which comes only after the services are gone.
    auto quick = Active();
    quick->Authenticate([&](bool, const std::string&) { called = true; });
  }
  // Three seconds cover both the remaining half second of the slow answer and the next frame that
  // the quick one was waiting for.
  world_.AdvanceSeconds(3);
  EXPECT_FALSE(called);
}

TEST_F(LocalGameServicesTest, UserNamesComeForThePlayerAndRivalsAndUnknownIdsAreLeftOut) {
  auto services = Active(Settings("Nemo"));
  ASSERT_TRUE(SignIn(*services)->success);
  // A board seen once holds its rivals.
  bool loaded = false;
  services->LoadScores("board", platform::ScoreStart::TopScores, 10, platform::ScoreCollection::Public,
                       platform::ScoreTimeSpan::AllTime, [&](const auto&) { loaded = true; });
  world_.Step();
  ASSERT_TRUE(loaded);
  std::vector<platform::UserProfile> profiles;
  services->LoadUsers({"nobody", services->localUser().id, "rival-01"}, [&](const auto& found) { profiles = found; });
  world_.Step();
  // Three ids go in and two profiles come out. The unknown id is skipped without leaving a gap,
  // and the rest keep the order of the request.
  ASSERT_EQ(profiles.size(), 2u);
  EXPECT_EQ(profiles[0].userName, "Nemo");
  EXPECT_EQ(profiles[1].id, "rival-01");
  EXPECT_FALSE(profiles[1].userName.empty());
}

TEST_F(LocalGameServicesTest, AchievementsScreenLogsAndCallsBack) {
  auto services = Active();
  ASSERT_TRUE(SignIn(*services)->success);
  bool closed = false;
  services->ShowAchievementsScreen([&] { closed = true; });
  // The closing callback follows the same rule as the other answers and waits for a frame.
  EXPECT_FALSE(closed);
  world_.Step();
  EXPECT_TRUE(closed);
  EXPECT_TRUE(world_.log().Contains("Achievements screen"));
}

struct NameCase {
  const char* raw;
  const char* clean;
};

class PlayerNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNameTest, NamesAreCleanedBeforeTheyReachScreensAndFiles) {
  EXPECT_EQ(LocalPlayerIdentity::CleanName(GetParam().raw), GetParam().clean);
}

// The limit counts bytes and must not split a letter. In the last case 30 letters and the two-byte
// letter fill exactly 32 bytes, so just the z is cut. In the case before it, the z is dropped as
// well, though it would have fitted once the long letter was gone. Control characters inside a
// name are removed without leaving a blank, so "Ne\tmo\n" becomes "Nemo".
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerNameTest,
    ::testing::Values(NameCase{"Nemo", "Nemo"}, NameCase{"  Nemo  ", "Nemo"}, NameCase{"Ne\tmo\n", "Nemo"},
                      NameCase{" \x7f ", ""}, NameCase{"", ""},
                      // 31 letters and a two-byte letter: the letter would cross the 32-byte limit.
                      NameCase{"abcdefghijklmnopqrstuvwxyzabcde\xC3\xA9z", "abcdefghijklmnopqrstuvwxyzabcde"},
                      NameCase{"abcdefghijklmnopqrstuvwxyzabcd\xC3\xA9z", "abcdefghijklmnopqrstuvwxyzabcd\xC3\xA9"}));

TEST(PlayerNameFallbackTest, AnEmptySettingTakesTheSystemUserThenPlayer) {
  const char* saved = std::getenv("USER");
  // Copied at once, because the pointer from getenv may stop being valid when setenv changes the
  // variable.
  const std::string restore = saved ? saved : "";
  ::setenv("USER", "sailor", 1);
  // A lone blank cleans to nothing and therefore counts as an empty setting.
  EXPECT_EQ(LocalPlayerIdentity::NameFor(" "), "sailor");
  EXPECT_EQ(LocalPlayerIdentity::NameFor("Nemo"), "Nemo");
  ::setenv("USER", "\x01\x02", 1);
  // Whatever the password database says is cleaned as well; with nothing usable it is "Player".
  EXPECT_FALSE(LocalPlayerIdentity::NameFor("").empty());
  // The environment belongs to the whole process, so later tests would see the changed user. A
  // variable that was unset before is removed again, since unset and empty are different states.
  if (saved)
    ::setenv("USER", restore.c_str(), 1);
  else
    ::unsetenv("USER");
}

}  // namespace
