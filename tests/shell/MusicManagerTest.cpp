// Music and sound: playing by kind and by id, the two tracks, delays, errors, the one manager, volumes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserData.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/MusicManager.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using Call = engine::NullAudioBackend::Call;

// The clip is synthesised, so no sound file is needed. Its name is what the tests later ask the
// recorder for, and its duration decides when a clip that does not loop ends.
SoundClip Tone(const std::string& name, float seconds) {
  return engine::AudioClip::Generate(engine::ToneSpec{.name = name, .duration = seconds});
}

// A small table: the two tracks, a few effects (HitPancake left out), radar and bombing ids.
std::shared_ptr<SoundConfig> SmallTable() {
  auto config = std::make_shared<SoundConfig>();
  // Menu and Battle loop, so they stay audible however far a test moves the clock, while Boom and
  // Win end after 0.5 s. Silent has no clip, which makes Lose a kind that is listed but cannot be
  // played.
  config->Sounds = {
      {"Menu", Tone("menu", 4), SoundGroup::Music, true, SoundType::BackgoundMusic},
      {"Battle", Tone("battle", 4), SoundGroup::Music, true, SoundType::BackgoundMusicOnPlay},
      {"Boom", Tone("boom", 0.5f), SoundGroup::Sound, false, SoundType::ShakeCookies},
      {"Win", Tone("win", 0.5f), SoundGroup::Sound, false, SoundType::Win},
      {"Silent", nullptr, SoundGroup::Sound, false, SoundType::Lose},
  };
  config->RadarSounds = {{"wings", true, Tone("wings", 1), 0.7f}};
  config->BombingSounds = {{"tired", false, Tone("tired", 0.5f), 1.0f}};
  config->CharacterSoundses.Characters = {{"happy", Tone("logo", 0.3f), nullptr}};
  return config;
}

// Each test gets a new world and a new manager. The world owns the manager, so the raw pointer
// here is a plain reference and is not valid once the manager's object has been destroyed.
class MusicManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { manager = w.CreateWith<MusicManager>("Music", SmallTable()); }

  // The backend plays nothing aloud but records the calls it receives, so the helpers below can
  // ask what was started, stopped or is still audible by clip name.
  engine::NullAudioBackend& heard() { return *w.runtime().Module<engine::AudioSystem>().recorder(); }
  bool Audible(const char* clip) { return heard().IsAudible(clip); }
  int Starts(const char* clip) { return heard().Count(Call::Start, clip); }
  bool Logged(const char* text) { return w.log().Contains(text); }

  testing_support::TestWorld w;
  MusicManager* manager = nullptr;
};

TEST_F(MusicManagerTest, BecomesTheInstanceWithOneChildSourcePerConfiguredSound) {
  EXPECT_EQ(MusicManager::Instance, manager);
  ASSERT_NE(manager->SourceOf(SoundType::BackgoundMusic), nullptr);
  // The group in the table picks the mixer group: Music goes to Music and Sound goes to Effects.
  // This is what lets the two volumes be set apart from each other.
  EXPECT_EQ(manager->SourceOf(SoundType::BackgoundMusic)->outputGroup(), engine::AudioGroup::Music);
  EXPECT_TRUE(manager->SourceOf(SoundType::BackgoundMusic)->loop());
  EXPECT_EQ(manager->SourceOf(SoundType::ShakeCookies)->outputGroup(), engine::AudioGroup::Effects);
  EXPECT_EQ(&manager->SourceOf(SoundType::ShakeCookies)->gameObject().transform().parent()->gameObject(),
            &manager->gameObject());
  EXPECT_EQ(manager->SourceOf(SoundType::Lose), nullptr) << "an entry without a clip is left out";
  EXPECT_FALSE(heard().IsAudible("menu")) << "nothing plays at creation";
}

TEST_F(MusicManagerTest, TheTwoBackgroundTracksExcludeEachOther) {
  manager->PlaySound(SoundType::BackgoundMusic);
  // A sound asked for by kind starts on the next frame, so a step has to come between the request
  // and any check of what is audible.
  w.Step();
  EXPECT_TRUE(Audible("menu"));

  manager->PlaySound(SoundType::BackgoundMusic);
  w.Step();
  EXPECT_EQ(Starts("menu"), 1) << "asking for the track that plays changes nothing";

  manager->PlaySound(SoundType::BackgoundMusicOnPlay);
  w.Step();
  EXPECT_FALSE(Audible("menu"));
  EXPECT_TRUE(Audible("battle"));

  manager->PlaySound(SoundType::BackgoundMusic);
  w.Step();
  EXPECT_TRUE(Audible("menu"));
  EXPECT_FALSE(Audible("battle"));
}

// All three requests fall in the same frame. Only the two background kinds displace each other; an
// effect leaves the track and the other effects running.
TEST_F(MusicManagerTest, OtherSoundsPlayOverTheMusic) {
  manager->PlaySound(SoundType::BackgoundMusic);
  manager->PlaySound(SoundType::ShakeCookies);
  manager->PlaySound(SoundType::Win);
  w.Step();
  EXPECT_TRUE(Audible("menu"));
  EXPECT_TRUE(Audible("boom"));
  EXPECT_TRUE(Audible("win"));
}

TEST_F(MusicManagerTest, ASoundThatStillPlaysIsNeitherRestartedNorStacked) {
  manager->PlaySound(SoundType::ShakeCookies);
  w.Step();
  // Three requests are made in total, one before the first frame and two while the clip runs, yet
  // a single Start is recorded. The Stop count of 0 rules out a restart, which would record a Stop
  // before the second Start.
  manager->PlaySound(SoundType::ShakeCookies);
  manager->PlaySound(SoundType::ShakeCookies);
  w.Step(3);
  EXPECT_EQ(Starts("boom"), 1);
  EXPECT_EQ(heard().Count(Call::Stop, "boom"), 0);

  w.AdvanceSeconds(0.6);  // the 0.5 s clip has ended
  ASSERT_FALSE(Audible("boom"));
  manager->PlaySound(SoundType::ShakeCookies);
  w.Step();
  EXPECT_EQ(Starts("boom"), 2);
}

// Even a delay of 0 goes through the scheduler: directly after the call the source is not playing
// and no Start is recorded. Callers must not expect the source to be running when the call
// returns.
TEST_F(MusicManagerTest, DelayZeroPlaysOnTheNextFrameNotInsideTheCall) {
  manager->PlaySound(SoundType::Win, 0);
  EXPECT_EQ(Starts("win"), 0);
  EXPECT_FALSE(manager->SourceOf(SoundType::Win)->isPlaying());
  w.Step();
  EXPECT_TRUE(Audible("win"));
}

TEST_F(MusicManagerTest, ADelayedSoundWaitsItsDelay) {
  manager->PlaySound(SoundType::Win, 0.5f);
  // The checks sit on both sides of the 0.5 s delay: nothing at 0.4 s, one Start by 0.6 s. Testing
  // exactly at 0.5 s would depend on where a frame happens to end.
  w.AdvanceSeconds(0.4);
  EXPECT_EQ(Starts("win"), 0);
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(Starts("win"), 1);
}

TEST_F(MusicManagerTest, AVolumeGivenWithASoundStaysOnItsSource) {
  manager->PlaySoundWithVolume(SoundType::ShakeCookies, 0.5f, 0);
  w.Step();
  EXPECT_FLOAT_EQ(heard().Find("boom")->volume, 0.5f);
  // The 0.5 s clip has to end first, because a request for a sound that still plays is ignored.
  // The second request names no volume and so shows what the source kept.
  w.AdvanceSeconds(0.6);
  manager->PlaySound(SoundType::ShakeCookies);
  w.Step();
  ASSERT_NE(heard().Find("boom"), nullptr);
  EXPECT_FLOAT_EQ(heard().Find("boom")->volume, 0.5f);
}

// Playing is deferred, but the lookup is not: a kind without a source throws in the caller's own
// stack, before anything is scheduled. That holds for HitPancake, which has no entry, and for
// Lose, whose entry has no clip.
TEST_F(MusicManagerTest, AKindWithoutASoundFailsAtTheCallWithItsName) {
  try {
    manager->PlaySound(SoundType::HitPancake);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "No sound in config, HitPancake");
  }
  EXPECT_THROW(manager->PlaySoundWithVolume(SoundType::Lose, 0.5f, 1), std::runtime_error);
  // Moves past the 1 s delay of the failed request, so a sound scheduled in spite of the error
  // would have shown up in the records by now.
  w.AdvanceSeconds(1.5);
  EXPECT_TRUE(heard().records().empty()) << "nothing was scheduled";
}

TEST_F(MusicManagerTest, AnUnknownIdFailsAndAnEmptyOneIsOnlyLogged) {
  MusicManager& m = *manager;
  const std::vector<std::function<void()>> asks = {
      [&] { m.PlayRadarSounds("nope"); },   [&] { m.StopRadarSounds("nope"); },    [&] { m.PlayBombingSounds("nope"); },
      [&] { m.StopBombingSounds("nope"); }, [&] { m.PlayCharacterHappy("nope"); }, [&] { m.PlayCharacterIdle("nope"); },
  };
  for (const auto& ask : asks) {
    try {
      ask();
      // This failure is not fatal, so one id method that fails to throw is reported and the
      // remaining ones are still tried.
      ADD_FAILURE() << "expected an error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Sound not found, check config");
    }
  }
  EXPECT_NO_THROW(manager->PlayRadarSounds(""));
  EXPECT_TRUE(Logged("key is null or empty"));
}

// With a delay, the id is looked up when the wait is over, by which time the caller has gone. An
// unknown id therefore ends up in the log instead of being thrown, once for each of the two
// requests. Unit "4" is unknown here because the small table fills no unit entries.
TEST_F(MusicManagerTest, DelayedIdsAreCheckedWhenTheDelayEnds) {
  EXPECT_NO_THROW(manager->PlayBombingSoundWithDelay("nope", 0.5f));
  EXPECT_NO_THROW(manager->PlayUnitClick("4", 0.5f));
  EXPECT_FALSE(Logged("Sound not found, check config"));
  w.AdvanceSeconds(0.6);
  EXPECT_EQ(w.log().Count("Sound not found, check config"), 2);

  manager->PlayBombingSoundWithDelay("tired", 0.5f);
  w.AdvanceSeconds(0.4);
  EXPECT_EQ(Starts("tired"), 0);
  w.AdvanceSeconds(0.2);
  EXPECT_EQ(Starts("tired"), 1);
}

TEST_F(MusicManagerTest, WithEmptyUnitTablesTheSliderFeedbackIsNotFound) {
  // The method takes no id from the caller, but it still needs a unit entry in the config. The
  // small table has none, so it throws like any unknown id.
  EXPECT_THROW(manager->PlayerUnitIdleForSoundSettings(), std::runtime_error);
}

// Sounds asked for by id act inside the call, unlike those asked for by kind: two plays without a
// step give two Starts, with one Stop between them for the restart. Stopping a sound that is not
// playing records no call at all.
TEST_F(MusicManagerTest, PlayingAnIdRestartsItAndStoppingAQuietOneDoesNothing) {
  manager->StopRadarSounds("wings");
  EXPECT_TRUE(heard().records().empty());
  manager->PlayRadarSounds("wings");
  manager->PlayRadarSounds("wings");
  EXPECT_EQ(Starts("wings"), 2);
  EXPECT_EQ(heard().Count(Call::Stop, "wings"), 1);
  EXPECT_FLOAT_EQ(heard().Find("wings")->volume, 0.7f);
  manager->StopRadarSounds("wings");
  w.Step();
  EXPECT_FALSE(Audible("wings"));
}

TEST_F(MusicManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsPlaying) {
  manager->PlaySound(SoundType::BackgoundMusic);
  w.Step();
  engine::Handle<engine::GameObject> second = w.Create("Music again");
  // The second manager is destroyed at the end of the frame, not inside AddComponent, so its
  // pointer can still be read until the step below. After that step the handle reads as null and
  // the pointer must not be used.
  auto* copy = second->AddComponent<MusicManager>(SmallTable());
  EXPECT_EQ(MusicManager::Instance, manager);
  EXPECT_EQ(copy->SourceOf(SoundType::BackgoundMusic), nullptr) << "it sets nothing up";
  w.Step();
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(MusicManager::Instance, manager);
  EXPECT_TRUE(Audible("menu"));
  EXPECT_EQ(Starts("menu"), 1);
}

TEST_F(MusicManagerTest, SurvivesSceneLoadsWithItsMusicAndPendingSounds) {
  // The handle turns null if the object is destroyed, so it can be checked after the load before
  // the raw pointer is used again.
  engine::Handle<MusicManager> kept = manager;
  manager->PlaySound(SoundType::BackgoundMusic);
  w.Step();
  manager->PlaySound(SoundType::Win, 0.5f);
  w.LoadScene("Start", [](engine::Runtime& r, engine::Scene&) { r.CreateGameObject("Menu"); });
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(MusicManager::Instance, manager);
  EXPECT_TRUE(Audible("menu"));
  w.AdvanceSeconds(0.6);
  EXPECT_EQ(Starts("win"), 1);
}

TEST_F(MusicManagerTest, TheInstanceIsClearedWhenTheManagerGoes) {
  w.runtime().Destroy(&manager->gameObject());
  // Destruction is carried out by the step. Instance must be null by then, or the next manager
  // would take itself for a second one and destroy itself.
  w.Step();
  EXPECT_EQ(MusicManager::Instance, nullptr);
  auto* next = w.CreateWith<MusicManager>("Music", SmallTable());
  EXPECT_EQ(MusicManager::Instance, next);
}

TEST(MusicManagerSetUp, ARepeatedKeyIsReportedAndTheRestStillSetsUp) {
  testing_support::TestWorld w;
  auto config = std::make_shared<SoundConfig>();
  config->Sounds = {
      {"First", Tone("first", 0.2f), SoundGroup::Sound, false, SoundType::Win},
      {"Again", Tone("again", 0.2f), SoundGroup::Sound, false, SoundType::Win},
      {"Lose", Tone("lose", 0.2f), SoundGroup::Sound, false, SoundType::Lose},
  };
  // The first entry of a repeated key wins, so "wings" plays w1 and Win keeps the clip "first".
  // The entries placed after the repeats, Lose and beez, show that setting up goes on past the
  // error.
  config->RadarSounds = {{"wings", false, Tone("w1", 0.2f), 1}, {"wings", false, Tone("w2", 0.2f), 1}};
  config->BombingSounds = {{"beez", false, Tone("beez", 0.2f), 1}};
  auto* manager = w.CreateWith<MusicManager>("Music", config);
  EXPECT_TRUE(w.log().Contains("the sound type 'Win' more than once"));
  EXPECT_TRUE(w.log().Contains("the radar sound 'wings' more than once"));
  EXPECT_EQ(manager->SourceOf(SoundType::Win)->clip()->name(), "first");
  ASSERT_NE(manager->SourceOf(SoundType::Lose), nullptr);
  EXPECT_NO_THROW(manager->PlayBombingSounds("beez"));
  manager->PlayRadarSounds("wings");
  EXPECT_EQ(w.runtime().Module<engine::AudioSystem>().recorder()->Count(Call::Start, "w1"), 1);
}

// The volumes over a profile kept in memory.
class MusicManagerVolumes : public MusicManagerTest {
 protected:
  void SetUp() override {
    // The base has to run first, since it creates the manager whose config receives the handler.
    MusicManagerTest::SetUp();
    manager->Config().SetStatsHandler(&handler);
  }
  float Mixer(const char* name) {
    // Starts at a value that none of the tests expects, so a read that leaves it untouched cannot
    // pass for a volume.
    float value = 123;
    EXPECT_TRUE(w.runtime().Module<engine::AudioSystem>().mixer().GetFloat(name, value));
    return value;
  }

  testing_support::MemoryUserStatsData store;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  // Must stay the last member: members are built in the order they are declared, and the handler
  // is given references to the four above.
  UserStats::Common::UserStatsHandler handler{score, gold, streak, store, true};
};

TEST_F(MusicManagerVolumes, VolumesAreStoredAndReachTheMixerInDecibels) {
  manager->PlaySound(SoundType::BackgoundMusic);
  manager->PlaySound(SoundType::ShakeCookies);
  w.Step();
  manager->SetMusicVolume(-20);
  manager->SetSfxVolume(-80);
  EXPECT_FLOAT_EQ(Mixer("MusVol"), -20);
  EXPECT_FLOAT_EQ(Mixer("SfxVol"), -80);
  EXPECT_FLOAT_EQ(store.userData.MusicVolume, -20);
  EXPECT_FLOAT_EQ(store.userData.SfxVolume, -80);
  EXPECT_EQ(store.CallsOf("SaveUserData").size(), 2u);
  // Gain is 10^(dB/20), so -20 dB gives 0.1. By the same formula -80 dB would give 0.0001, yet the
  // effects group is expected at exactly 0: the bottom of the range counts as silence.
  EXPECT_NEAR(heard().Find("menu")->groupGain, 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(heard().Find("boom")->groupGain, 0.0f);
}

TEST_F(MusicManagerVolumes, StoredVolumesAreAppliedOnRequest) {
  // The store is changed directly, so the mixer hears of it only through ApplyStoredVolumes. That
  // call reads the profile and must not save it again.
  store.userData.MusicVolume = -80;
  store.userData.SfxVolume = -20;
  manager->ApplyStoredVolumes();
  EXPECT_FLOAT_EQ(Mixer("MusVol"), -80);
  EXPECT_FLOAT_EQ(Mixer("SfxVol"), -20);
  EXPECT_TRUE(store.CallsOf("SaveUserData").empty());
}

// The plain fixture attaches no stats handler. Setting or applying a volume then throws
// logic_error, a different type from the runtime_error of a missing sound, so handlers for the
// latter do not swallow it.
TEST_F(MusicManagerTest, VolumesWithoutAProfileAreAWiringFault) {
  EXPECT_THROW(manager->SetMusicVolume(-20), std::logic_error);
  EXPECT_THROW(manager->ApplyStoredVolumes(), std::logic_error);
}

}  // namespace
