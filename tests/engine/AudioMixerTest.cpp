// The audio mixer: its exposed decibel parameters and the gains they give.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace {

using engine::AudioGroup;
using engine::AudioMixer;

TEST(AudioMixer, ExposedParametersReadBackWhatWasSet) {
  AudioMixer mixer;
  // Starts at a value the mixer would not give, so reading 0 proves that GetFloat wrote the
  // default level.
  float v = 123;
  ASSERT_TRUE(mixer.GetFloat("MusVol", v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(mixer.SetFloat("MusVol", -20));
  EXPECT_TRUE(mixer.SetFloat("SfxVol", -80));
  ASSERT_TRUE(mixer.GetFloat("MusVol", v));
  EXPECT_EQ(v, -20);
  ASSERT_TRUE(mixer.GetFloat("SfxVol", v));
  EXPECT_EQ(v, -80);  // the "off" value the settings screens compare against
  EXPECT_EQ(mixer.GroupDecibels(AudioGroup::Music), -20);
}

TEST(AudioMixer, UnknownNamesAndNonNumbersChangeNothing) {
  AudioMixer mixer;
  int raised = 0;
  auto sub = mixer.groupChanged.Subscribe([&](AudioGroup) { ++raised; });
  float v = 7;
  EXPECT_FALSE(mixer.SetFloat("MasterVol", -10));
  // Names are matched by case, so this is not "MusVol".
  EXPECT_FALSE(mixer.SetFloat("musvol", -10));
  EXPECT_FALSE(mixer.GetFloat("MasterVol", v));
  // A failed read must leave the caller's variable as it was.
  EXPECT_EQ(v, 7);
  EXPECT_FALSE(mixer.SetFloat("MusVol", NAN));
  ASSERT_TRUE(mixer.GetFloat("MusVol", v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(raised, 0);
}

TEST(AudioMixer, GainFollowsDecibelsAndIsSilentAtMinus80) {
  struct Case {
    float set;
    float readBack;
    float gain;
  };
  // Gain is 10^(dB/20): -20 gives 0.1 and 20 gives 10. Levels are clamped to -80..20, so -200
  // reads back as -80 and 35 as 20. At -80 the formula would give 0.0001, but the gain is exactly
  // 0, while -79.9 still follows the curve.
  const std::vector<Case> cases{
      {0, 0, 1},     {-20, -20, 0.1f}, {-6, -6, 0.501187f}, {-79.9f, -79.9f, 1.0116e-4f},
      {-80, -80, 0}, {-200, -80, 0},   {20, 20, 10},        {35, 20, 10},
  };
  for (const Case& c : cases) {
    AudioMixer mixer;
    mixer.SetFloat("SfxVol", c.set);
    float v = 0;
    mixer.GetFloat("SfxVol", v);
    EXPECT_FLOAT_EQ(v, c.readBack) << c.set;
    // The tolerance scales with the expected gain, so it is zero for the silent cases and they
    // must match exactly.
    EXPECT_NEAR(mixer.GroupGain(AudioGroup::Effects), c.gain, c.gain * 1e-3f) << c.set;
    EXPECT_EQ(mixer.GroupGain(AudioGroup::Music), 1) << "the other group stays";
  }
}

TEST(AudioMixer, ChangesAreAnnouncedPerGroupOnlyWhenTheLevelMoves) {
  AudioMixer mixer;
  std::vector<AudioGroup> changed;
  auto sub = mixer.groupChanged.Subscribe([&](AudioGroup g) { changed.push_back(g); });
  mixer.SetFloat("MusVol", -20);
  mixer.SetFloat("MusVol", -20);
  mixer.SetFloat("SfxVol", -80);
  mixer.SetFloat("SfxVol", -90);  // clamps to the same -80
  // Four calls give two events: the repeated -20 and the clamped -90 leave the stored level where
  // it was.
  EXPECT_EQ(changed, (std::vector<AudioGroup>{AudioGroup::Music, AudioGroup::Effects}));
}

}  // namespace
