// The shipped sound table: every kind and id the game asks for plays something; bad entries are left out.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "shell/MusicManager.h"
#include "shell/SoundType.h"
#include "shell/sound/SoundConfigLoader.h"
#include "tests/support/TestWorld.h"

namespace {

// Entries below Error, such as warnings, do not count. The sink keeps its entries, so a later
// check also covers everything logged before it.
bool AnyError(const engine::MemoryLogSink& sink) {
  for (const engine::LogEntry& e : sink.Entries())
    if (e.level == engine::LogLevel::Error) return true;
  return false;
}

// A manager over the table the game ships.
class ShippedSoundTable : public ::testing::Test {
 protected:
  // The asserts are fatal, and a fatal failure in SetUp makes the framework skip the test body.
  // Tests can therefore rely on a manager that was set up from an error-free table.
  void SetUp() override {
    engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
    config = SoundConfigLoader::Load(tables, w.runtime().log());
    ASSERT_FALSE(AnyError(w.log())) << "the shipped table loads cleanly";
    manager = w.CreateWith<MusicManager>("Music", config);
    ASSERT_FALSE(AnyError(w.log())) << "and sets up without repeated keys";
  }
  engine::NullAudioBackend& heard() { return *w.runtime().Module<engine::AudioSystem>().recorder(); }

  testing_support::TestWorld w;
  std::shared_ptr<SoundConfig> config;
  MusicManager* manager = nullptr;
};

// Joins the fixture with an int parameter, because the range generator below yields plain integers
// that the test casts to the enum.
class EverySoundType : public ShippedSoundTable, public ::testing::WithParamInterface<int> {};

TEST_P(EverySoundType, IsConfiguredAndPlays) {
  const auto type = static_cast<SoundType>(GetParam());
  // Name and value must convert both ways, since the table refers to kinds by name while the code
  // asks for them by value.
  EXPECT_EQ(SoundTypeFromName(SoundTypeName(type)), type);
  engine::AudioSource* source = manager->SourceOf(type);
  // Fatal, because the lines below dereference the source and then its clip.
  ASSERT_NE(source, nullptr) << SoundTypeName(type);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_GT(source->clip()->length(), 0.0);
  EXPECT_FALSE(source->clip()->samples().empty()) << "generated, since no sound files ship";
  // The two background kinds must loop and go to the Music group, and every other kind must do
  // neither. An effect marked as looping in the table fails here.
  const bool music = type == SoundType::BackgoundMusic || type == SoundType::BackgoundMusicOnPlay;
  EXPECT_EQ(source->outputGroup(), music ? engine::AudioGroup::Music : engine::AudioGroup::Effects);
  EXPECT_EQ(source->loop(), music);

  manager->PlaySound(type);
  w.Step();
  EXPECT_TRUE(heard().IsAudible(source->clip()->name()));
}

// The range leaves out its end, so it runs from 0 to kSoundTypeCount - 1. This relies on the enum
// values being consecutive from 0. The last argument names each case after its kind, so the names
// must be unique and valid as test names.
INSTANTIATE_TEST_SUITE_P(Shipped, EverySoundType, ::testing::Range(0, kSoundTypeCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return SoundTypeName(static_cast<SoundType>(info.param));
                         });

TEST_F(ShippedSoundTable, TheTableEndsWithPlayBtnSecondary) {
  EXPECT_EQ(SoundTypeName(SoundType::PlayBtnSecondary), "PlayBtnSecondary");
  // The highest value is one below the count, so the range above ends with this kind. When a kind
  // is appended and the count raised, this expectation has to move to the new last kind.
  EXPECT_EQ(static_cast<int>(SoundType::PlayBtnSecondary), kSoundTypeCount - 1);
  EXPECT_EQ(SoundTypeFromName("NoSuchSound"), std::nullopt);
}

TEST_F(ShippedSoundTable, EveryIdTheGameAsksForPlays) {
  // Radar and bombing sounds are looked up in separate tables, which is why "surprised" can appear
  // in both lists and has to be configured twice.
  for (const char* id : {"wings", "surprised", "spread", "upset"}) EXPECT_NO_THROW(manager->PlayRadarSounds(id)) << id;
  for (const char* id : {"beez", "smoke", "surprised", "tired"}) EXPECT_NO_THROW(manager->PlayBombingSounds(id)) << id;
  EXPECT_NO_THROW(manager->PlayCharacterHappy("happy"));
  EXPECT_NO_THROW(manager->PlayerUnitIdleForSoundSettings());
  // Unit clicks take a delay, so an unknown id is logged when the delay ends and is not thrown
  // here. That is why the step and the look into the log below are needed.
  for (const char* cells : {"1", "2", "3", "4"}) manager->PlayUnitClick(cells, 0);
  w.Step();
  EXPECT_FALSE(w.log().Contains("Sound not found"));
  EXPECT_TRUE(heard().IsAudible("wings"));
  EXPECT_TRUE(heard().IsAudible("unit_click_4"));
}

TEST(SoundTableLoading, BadEntriesAreReportedWithTheirPlaceAndLeftOut) {
  testing_support::TestWorld w;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  // Every clip and sound after the first of its list has one fault, and each fault has its message
  // in the list at the end. Positions in those messages count from 0, so clips[1] is the second
  // "ok".
  const auto json = nlohmann::ordered_json::parse(R"({
    "clips": [
      {"name": "ok", "notes": [{"waveform": "Sine", "frequency": 440, "duration": 0.1}]},
      {"name": "ok", "notes": [{"waveform": "Sine", "frequency": 880, "duration": 0.1}]},
      {"name": "buzz", "notes": [{"waveform": "Kazoo", "frequency": 440, "duration": 0.1}]},
      {"name": "loud", "notes": [{"waveform": "Sine", "frequency": 440, "duration": 0.1, "amplitude": 7}]},
      {"name": "escape", "file": "../../etc/passwd"},
      {"name": 5}
    ],
    "sounds": [
      {"soundType": "Win", "clip": "ok"},
      {"soundType": "Lose", "clip": "missing"},
      {"soundType": "Fanfare", "clip": "ok"},
      {"soundType": "PlayBtn", "clip": "ok", "group": "Voice"},
      {"soundType": "ClickOnSun", "clip": "buzz"},
      {"soundType": "PlayBtnSecondary", "clip": "ok", "isLoop": "yes"}
    ],
    "radarSounds": [{"soundId": "wings", "clip": "ok", "volume": 2}, {"soundId": "", "clip": "ok"}],
    "bombingSounds": {"soundId": "beez"}
  })");
  // The table is passed in already parsed. The path given here is used as the prefix of the
  // messages, so a maintainer can tell which table an entry belongs to.
  std::shared_ptr<SoundConfig> config = SoundConfigLoader::FromJson(json, "sound/test.json", tables, w.runtime().log());
  // Only Win is left. An entry with one bad field is dropped as a whole: PlayBtn has a known kind
  // and clip but goes because of its group, and PlayBtnSecondary because isLoop is a string.
  ASSERT_EQ(config->Sounds.size(), 1u);
  EXPECT_EQ(config->Sounds[0].SoundType, SoundType::Win);
  EXPECT_EQ(config->Sounds[0].name, "Win") << "an unnamed sound takes its kind's name";
  EXPECT_EQ(config->Sounds[0].Clip->length(), 0.1) << "the first clip of a name is kept";
  // One radar entry fails on its volume of 2, the other on its empty id. The bombing sounds are an
  // object where a list is expected, which gives an empty table and a message, not an exception.
  EXPECT_TRUE(config->RadarSounds.empty());
  EXPECT_TRUE(config->BombingSounds.empty());
  // The texts are matched as parts of the log. Clip 'buzz' shows how faults carry over: it is
  // dropped for its waveform, so the sound that uses it is reported in turn as referring to an
  // unknown clip.
  for (const char* text : {"sound/test.json: clips[1]: clip 'ok' is defined twice",
                           "clips[2]: note 0 of clip 'buzz': unknown waveform 'Kazoo'",
                           "clips[3]: note 0 of clip 'loud': a value is out of range",
                           "clips[4]: file '../../etc/passwd' is not below", "clips[5]: field 'name'",
                           "sounds[1]: refers to unknown clip 'missing'", "sounds[2]: unknown soundType 'Fanfare'",
                           "sounds[3]: unknown group 'Voice'", "sounds[4]: refers to unknown clip 'buzz'",
                           "sounds[5]: field 'isLoop'", "radarSounds[0]: volume must be within 0..1",
                           "radarSounds[1]: a sound needs a soundId", "bombingSounds: expected a list"})
    EXPECT_TRUE(w.log().Contains(text)) << text;
}

TEST(SoundTableLoading, AMissingTableGivesSilenceNotACrash) {
  testing_support::TestWorld w;
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), w.runtime().log());
  // Load returns an empty config, not null, and names the table in the log. A manager can still be
  // built on it, but each kind is then without a source, so PlaySound throws as it does for any
  // missing sound.
  std::shared_ptr<SoundConfig> config = SoundConfigLoader::Load(tables, w.runtime().log(), "sound/none");
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(config->Sounds.empty());
  EXPECT_TRUE(w.log().Contains("sound/none"));
  auto* manager = w.CreateWith<MusicManager>("Music", config);
  EXPECT_THROW(manager->PlaySound(SoundType::BackgoundMusic), std::runtime_error);
}

}  // namespace
