// Audio sources on the audio system: timing on the frame clock, group gains, pauses, back ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AudioClip;
using engine::AudioGroup;
using engine::AudioSource;
using engine::AudioSystem;
using engine::NullAudioBackend;
using Call = NullAudioBackend::Call;
using testing_support::TestWorld;

// The name is what the tests look voices up by in the recording back end, so clips that must be
// told apart need different names.
std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
  return AudioClip::Generate({.name = name, .duration = seconds});
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Sets the source up without playing it, so a test can still change it before the first Play.
  AudioSource* Source(std::shared_ptr<const AudioClip> clip, AudioGroup group = AudioGroup::Effects,
                      bool loop = false) {
    auto* s = world.CreateWith<AudioSource>("source");
    s->SetClip(std::move(clip));
    s->SetOutputGroup(group);
    s->SetLoop(loop);
    return s;
  }
  // Frames stepped until the source stops, or -1 within the limit.
  int FramesUntilSilent(AudioSource* s, int limit = 300) {
    // The check comes before the step, so a source that is already silent gives 0, and the result
    // is the number of steps it was still playing for.
    for (int frames = 0; frames <= limit; ++frames) {
      if (!s->isPlaying()) return frames;
      world.Step();
    }
    return -1;
  }

  // The world must be declared first, since the two references below are taken from it. After a
  // test replaces the back end, heard no longer stands for the one in use.
  TestWorld world;
  AudioSystem& audio = world.runtime().Module<AudioSystem>();
  NullAudioBackend& heard = *audio.recorder();
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopEndsOnTheFirstFrameAfterItsLength) {
  struct Case {
    float seconds;
    int frames;  // of 1/30 s
  };
  // A clip ends on the first whole frame at or past its length: 0.51 s is 15.3 frames, so 16, and
  // 0.01 s is 0.3 of a frame, so 1.
  for (const Case c : {Case{1.0f, 30}, Case{0.5f, 15}, Case{0.51f, 16}, Case{0.01f, 1}}) {
    auto* s = Source(Clip("ping", c.seconds));
    s->Play();
    EXPECT_TRUE(heard.IsAudible("ping"));
    // This step adds no playing time. Leaving it out would make each count below one higher.
    world.Step();  // the frame the play belongs to
    EXPECT_EQ(FramesUntilSilent(s), c.frames) << c.seconds;
    EXPECT_FALSE(heard.Find("ping")) << "the back end was told to stop";
    world.runtime().Destroy(&s->gameObject());
    world.Step();
  }
}

// Plays its clip from its own Update on a chosen frame.
class PlayOnFrame : public engine::Component {
 public:
  PlayOnFrame(AudioSource* s, std::int64_t frame) : s_(s), frame_(frame) {}
  void Update() override {
    // Comparing for equality plays the clip on that one frame; a later frame does not restart it.
    if (runtime().time().frameCount == frame_) s_->Play();
  }

 private:
  AudioSource* s_;
  std::int64_t frame_;
};

TEST_F(AudioSourceTest, TimeCountsFromTheFrameAfterThePlayWhereverItIsCalled) {
  auto* fromTest = Source(Clip("a", 1.0f));
  auto* fromUpdate = Source(Clip("b", 1.0f));
  fromUpdate->gameObject().AddComponent<PlayOnFrame>(fromUpdate, 2);
  world.Step();
  fromTest->Play();  // between frames 1 and 2: it belongs to frame 2, like the other
  world.Step();
  ASSERT_TRUE(fromUpdate->isPlaying());
  // Both sources stood at time 0 after frame 2, so 29 more frames bring them to 29/30 s, just
  // short of the end. The next step ends both.
  world.Step(29);
  EXPECT_TRUE(fromTest->isPlaying());
  EXPECT_TRUE(fromUpdate->isPlaying());
  world.Step();
  EXPECT_FALSE(fromTest->isPlaying());
  EXPECT_FALSE(fromUpdate->isPlaying());
}

TEST_F(AudioSourceTest, AudioRunsOnUnscaledTime) {
  auto* s = Source(Clip("ping", 1.0f));
  // With game time stopped, the clip must still end after its usual 30 frames.
  world.runtime().SetTimeScale(0);
  s->Play();
  world.Step();
  EXPECT_EQ(FramesUntilSilent(s), 30);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsItsTime) {
  auto* s = Source(Clip("music", 1.0f), AudioGroup::Music, true);
  s->Play();
  // The first step is the frame of the play, so 75 frames count: 2.5 s, which wraps to 0.5 s in
  // the third pass. That leaves 15 frames once looping is switched off.
  world.Step(76);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 1e-6);
  EXPECT_EQ(heard.Count(Call::Start, "music"), 1) << "one voice, looping, never restarted";
  EXPECT_TRUE(heard.Find("music")->loop);
  s->SetLoop(false);  // the current pass finishes, then it stops
  EXPECT_EQ(FramesUntilSilent(s), 15);
}

TEST_F(AudioSourceTest, GroupLevelsAndVolumeReachWhatPlays) {
  audio.mixer().SetFloat("SfxVol", -20);
  auto* sfx = Source(Clip("click", 5));
  auto* music = Source(Clip("theme", 5), AudioGroup::Music, true);
  sfx->SetVolume(0.5f);
  sfx->Play();
  music->Play();
  const NullAudioBackend::Voice* click = heard.Find("click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->group, AudioGroup::Effects);
  EXPECT_FLOAT_EQ(click->volume, 0.5f);
  EXPECT_NEAR(click->groupGain, 0.1f, 1e-6f);
  // The heard gain is the source's volume times the group's gain: 0.5 * 0.1. The two are kept
  // apart, so either can change while the voice plays.
  EXPECT_NEAR(click->gain(), 0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(heard.Find("theme")->gain(), 1.0f);

  audio.mixer().SetFloat("MusVol", -80);
  EXPECT_EQ(heard.Find("theme")->groupGain, 0.0f) << "switched off while it plays";
  EXPECT_NEAR(heard.Find("click")->groupGain, 0.1f, 1e-6f) << "the other group is untouched";
  EXPECT_TRUE(music->isPlaying()) << "a silent group still plays on";

  // Volume is clamped to 1, unlike the group level, which may amplify.
  sfx->SetVolume(2);
  EXPECT_FLOAT_EQ(heard.Find("click")->volume, 1.0f);
  // Moving a sounding source takes up the new group's level at once, here the -80 set above.
  sfx->SetOutputGroup(AudioGroup::Music);
  EXPECT_EQ(heard.Find("click")->group, AudioGroup::Music);
  EXPECT_EQ(heard.Find("click")->gain(), 0.0f);
}

TEST_F(AudioSourceTest, GlobalPauseHoldsEverySourceWhereItIs) {
  auto* a = Source(Clip("a", 1.0f));
  a->Play();
  // One frame for the play and 15 that count, so the source is held at 0.5 s.
  world.Step(16);
  audio.SetPaused(true);
  EXPECT_TRUE(heard.Find("a")->paused);
  EXPECT_TRUE(a->isPlaying()) << "held, not stopped";
  auto* b = Source(Clip("b", 1.0f));
  b->Play();
  EXPECT_TRUE(heard.Find("b")->paused) << "a sound started during the pause waits for its end";
  // Four seconds pass, far longer than either clip, so any time counted during the pause would
  // show.
  world.Step(120);
  EXPECT_NEAR(a->time(), 0.5, 1e-6);
  EXPECT_EQ(b->time(), 0);

  audio.SetPaused(false);
  EXPECT_TRUE(heard.IsAudible("a"));
  EXPECT_TRUE(heard.IsAudible("b"));
  EXPECT_EQ(FramesUntilSilent(a), 15);
  // This count starts after the 15 frames stepped for the first source, so the second has played
  // 30 in all, its full second. Its play frame went by during the pause.
  EXPECT_EQ(FramesUntilSilent(b), 15);
}

TEST_F(AudioSourceTest, PauseOfOneSourceReadsAsNotPlayingUntilUnpaused) {
  auto* s = Source(Clip("a", 1.0f));
  s->Play();
  // Ten frames count after the play frame, leaving 20 of the clip's 30 for the check at the end.
  world.Step(11);
  s->Pause();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(heard.Find("a")->paused);
  world.Step(60);
  // The source's own pause and the global one are held separately, and a voice sounds only when
  // neither is set.
  audio.SetPaused(true);
  audio.SetPaused(false);
  EXPECT_TRUE(heard.Find("a")->paused) << "the global resume leaves a paused source paused";
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(FramesUntilSilent(s), 20);
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsPlayOverTheClip) {
  auto* s = Source(Clip("loop", 1.0f), AudioGroup::Effects, true);
  s->SetVolume(0.8f);
  s->Play();
  world.Step(10);
  s->Play();
  EXPECT_EQ(s->time(), 0);
  // A restart is a stop of the old voice and the start of a new one, not a seek within the same
  // voice.
  EXPECT_EQ(heard.Count(Call::Stop, "loop"), 1);
  EXPECT_EQ(heard.Count(Call::Start, "loop"), 2);

  s->PlayOneShot(Clip("boom", 0.2f), 0.5f);
  s->PlayOneShot(Clip("boom", 0.2f), 0.5f);
  ASSERT_TRUE(heard.Find("boom"));
  // The one-shot's scale multiplies the source's volume: 0.5 * 0.8. The same clip may sound twice
  // at once, which with the loop makes three voices.
  EXPECT_NEAR(heard.Find("boom")->volume, 0.4f, 1e-6f);
  EXPECT_EQ(heard.voices().size(), 3u);
  // The play frame and six more, which is 0.2 s.
  world.Step(7);
  EXPECT_FALSE(heard.Find("boom")) << "one-shots end with their own clip";
  EXPECT_TRUE(heard.Find("loop"));

  s->PlayOneShot(Clip("boom", 0.2f));
  // Stop ends the one-shots too, not just the source's main clip.
  s->Stop();
  EXPECT_TRUE(heard.voices().empty());
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  auto* s = Source(Clip("a", 5));
  s->SetEnabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(world.log().Contains("disabled audio source"));
  s->SetEnabled(true);
  s->Play();
  // Deactivating the object silences the source just as disabling it would, although the source
  // itself stays enabled.
  s->gameObject().SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(heard.voices().empty());

  // Set while the object is inactive, so the activation on the next line is what starts the clip.
  s->SetPlayOnAwake(true);
  s->gameObject().SetActive(true);
  EXPECT_TRUE(s->isPlaying()) << "play-on-awake starts again when enabled";
  s->SetClip(Clip("b", 5));
  EXPECT_FALSE(s->isPlaying()) << "a new clip stops the old one";
  s->Play();
  world.runtime().Destroy(&s->gameObject());
  // The voice of a destroyed source must be gone by the end of the next step.
  world.Step();
  EXPECT_TRUE(heard.voices().empty());
}

// Keeps every start, to see where a moved or re-timed voice begins.
class StartLog final : public engine::AudioBackend {
 public:
  // The starts go to the caller's vector because the audio system takes ownership of the back end.
  // That vector is a local of the test and goes before the fixture's world, so the other calls
  // must not touch it.
  explicit StartLog(std::vector<engine::VoiceStart>& starts) : starts_(starts) {}
  void Start(const engine::VoiceStart& s) override { starts_.push_back(s); }
  void Stop(engine::VoiceId) override {}
  void SetPaused(engine::VoiceId, bool) override {}
  void SetGain(engine::VoiceId, float, float) override {}
  void SetLoop(engine::VoiceId, bool) override {}

 private:
  std::vector<engine::VoiceStart>& starts_;
};

// Only sources with a voice are moved on each frame; those that end on one frame still end in
// the order the sources first played, whichever of them started last, and a source that is
// destroyed or falls silent and plays again is moved on exactly as before.
TEST_F(AudioSourceTest, SourcesEndingOnOneFrameStopInTheOrderTheyFirstPlayed) {
  auto* a = Source(Clip("a", 0.5f));
  auto* b = Source(Clip("b", 0.5f));
  auto* c = Source(Clip("c", 0.5f));
  auto* gone = Source(Clip("gone", 0.5f));
  // Registered a, b, c, gone (a source joins the system when it first plays); then silent again.
  for (AudioSource* s : {a, b, c, gone}) s->Play();
  // Playing once has fixed the order a, b, c, gone; stopping must not lose it.
  for (AudioSource* s : {a, b, c, gone}) s->Stop();
  world.Step();
  // Started in reverse, with one of them destroyed while sounding and one played twice.
  c->Play();
  gone->Play();
  b->Play();
  // Only a one-shot plays here, so this source is moved on for a voice that is not its main clip.
  a->PlayOneShot(Clip("a-shot", 0.5f));
  world.runtime().Destroy(&gone->gameObject());
  world.Step();  // the frame the plays belong to
  // Drops the stops made during the setup and by the destroyed source, so the list below holds
  // just those of the final frames.
  heard.ClearRecords();
  for (int frame = 0; frame < 15; ++frame) world.Step();
  std::vector<std::string> stopped;
  for (const NullAudioBackend::Record& r : heard.records())
    if (r.call == Call::Stop) stopped.push_back(r.clip);
  // The order follows the first plays, although this round was started as c, b, a.
  EXPECT_EQ(stopped, (std::vector<std::string>{"a-shot", "b", "c"}));
  EXPECT_TRUE(heard.voices().empty());
  for (AudioSource* s : {a, b, c}) EXPECT_FALSE(s->isPlaying());

  // Silent sources play again: they are moved on once more.
  b->Play();
  world.Step();
  EXPECT_EQ(FramesUntilSilent(b), 15);
}

TEST_F(AudioSourceTest, NewBackEndAndSeeksStartVoicesWhereTheyStand) {
  auto* s = Source(Clip("theme", 10), AudioGroup::Music, true);
  s->Play();
  // The play frame and 30 that count put the loop at 1 s.
  world.Step(31);
  std::vector<engine::VoiceStart> starts;
  // A voice that is already sounding is started again on the new back end, from its current
  // position and with its loop and group.
  audio.SetBackend(std::make_unique<StartLog>(starts));
  EXPECT_EQ(audio.recorder(), nullptr);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(starts[0].offset, 1.0, 1e-6);
  EXPECT_TRUE(starts[0].loop);
  EXPECT_EQ(starts[0].group, AudioGroup::Music);
  // A seek starts a voice with a new id at the new offset, so a back end needs no seek call of its
  // own.
  s->SetTime(4);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1].offset, 4);
  EXPECT_NE(starts[1].voice, starts[0].voice);
  EXPECT_EQ(s->time(), 4);
}

}  // namespace
