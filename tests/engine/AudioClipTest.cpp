// Audio clips: the synthesiser's samples and the lengths read from sound files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::ToneSpec;
using engine::Waveform;

// Zero counts as non-negative, so pure silence has no crossings.
int ZeroCrossings(const std::vector<float>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
  return n;
}

// An empty range gives 0, the same as silence, so a zero peak says something only about a range
// known to hold samples.
float Peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

TEST(AudioClipSynth, ToneHasItsDurationPitchAndAmplitude) {
  ToneSpec spec{.name = "beep", .frequency = 440, .duration = 0.5f, .amplitude = 0.6f};
  auto clip = AudioClip::Generate(spec);
  EXPECT_EQ(clip->name(), "beep");
  EXPECT_DOUBLE_EQ(clip->length(), 0.5);
  // Half a second at 44100 samples a second. The assertion is fatal because front() and back()
  // below need a non-empty vector.
  ASSERT_EQ(clip->samples().size(), 22050u);
  EXPECT_NEAR(ZeroCrossings(clip->samples()), 440, 4);  // two per cycle over half a second
  EXPECT_LE(Peak(clip->samples()), 0.6f + 1e-6f);
  // The lower bound fails a clip whose envelope never lets the tone get near its amplitude of 0.6.
  EXPECT_GT(Peak(clip->samples()), 0.55f);
  // The envelope opens and closes the tone, so it neither clicks in nor out.
  EXPECT_LT(std::fabs(clip->samples().front()), 0.01f);
  EXPECT_LT(std::fabs(clip->samples().back()), 0.01f);
}

TEST(AudioClipSynth, ChirpSweepsBetweenItsFrequencies) {
  auto clip = AudioClip::Generate({.frequency = 200, .endFrequency = 800, .duration = 1});
  EXPECT_NEAR(ZeroCrossings(clip->samples()), 1000, 6);  // the mean pitch, 500 Hz, over a second
  const std::vector<float>& s = clip->samples();
  // Each slice is 0.1 s. For a linear sweep the first averages about 230 Hz, or 46 crossings, and
  // the last about 770 Hz, or 154; a third of 154 is 51, so the check holds with little to spare.
  const std::vector<float> first(s.begin(), s.begin() + 4410), last(s.end() - 4410, s.end());
  EXPECT_LT(ZeroCrossings(first), ZeroCrossings(last) / 3);
}

TEST(AudioClipSynth, NoiseIsTheSameForTheSameSeed) {
  ToneSpec spec{.waveform = Waveform::Noise, .duration = 0.1f, .seed = 7};
  auto a = AudioClip::Generate(spec), b = AudioClip::Generate(spec);
  spec.seed = 8;
  auto c = AudioClip::Generate(spec);
  EXPECT_EQ(a->samples(), b->samples());
  EXPECT_NE(a->samples(), c->samples());
  // Equal samples do not make equal clips: each generated clip has its own id.
  EXPECT_NE(a->id(), b->id());
}

TEST(AudioClipSynth, SequencePlaysNotesBackToBackWithRests) {
  const std::vector<ToneSpec> notes{{.frequency = 523, .duration = 0.25f},
                                    {.duration = 0.25f, .amplitude = 0},
                                    {.frequency = 659, .duration = 0.5f, .envelope = {.release = 0.2f}}};
  auto clip = AudioClip::GenerateSequence("tune", notes);
  EXPECT_EQ(clip->name(), "tune");
  EXPECT_NEAR(clip->length(), 1.0, 1e-4);
  // The first note fills samples 0 to 11024, so the rest is the next 11025. Zero amplitude must
  // give exact zeros, with nothing of the first note running over into it.
  const auto rest = std::vector<float>(clip->samples().begin() + 11025, clip->samples().begin() + 22050);
  EXPECT_EQ(Peak(rest), 0.0f);
}

TEST(AudioClipSynth, UnusableSpecsGiveAnEmptyClip) {
  for (float duration : {0.0f, -1.0f, NAN}) {
    // The clip is dereferenced without a check, so a bad duration must give an empty clip and not
    // a null pointer.
    auto clip = AudioClip::Generate({.duration = duration});
    EXPECT_EQ(clip->length(), 0) << duration;
    EXPECT_TRUE(clip->samples().empty()) << duration;
  }
  auto loud = AudioClip::Generate({.duration = 0.1f, .amplitude = 5});
  // An amplitude of 5 must not push samples beyond full scale.
  EXPECT_LE(Peak(loud->samples()), 1.0f);
}

class AudioClipFile : public ::testing::Test {
 protected:
  AudioClipFile() { sink_ = std::make_unique<engine::MemoryLogSink>(log_); }
  fs::path Write(const std::string& name, const std::string& bytes) {
    scratch_.Write(name, bytes);
    return scratch_ / name;
  }

  // Members are built in this order and destroyed in reverse: dir_ refers into scratch_, and sink_
  // is attached to log_, so each must stay below the one it uses.
  testing_support::ScratchDataDir scratch_;
  const fs::path& dir_ = scratch_.path();
  engine::Logger log_;
  std::unique_ptr<engine::MemoryLogSink> sink_;
};

std::string Le(std::uint64_t v, int bytes) {
  std::string s;
  // Lowest byte first: Le(44100, 4) gives 44 AC 00 00 in hex. Bytes past the eighth are written as
  // zero, because shifting a 64-bit value by 64 or more is undefined; Le(0, 12) relies on this.
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(i < 8 ? (v >> (8 * i)) & 0xff : 0));
  return s;
}

// A PCM WAV of `frames` frames; `declared` overrides the data size written in the header.
std::string Wav(int rate, int channels, std::uint32_t frames, std::int64_t declared = -1) {
  const int align = channels * 2;
  const std::uint32_t bytes = frames * static_cast<std::uint32_t>(align);
  // The six fields take 2+2+4+4+2+2 bytes, which must match the chunk size of 16 written in the
  // body.
  std::string fmt = Le(1, 2) + Le(static_cast<std::uint64_t>(channels), 2) + Le(static_cast<std::uint64_t>(rate), 4) +
                    Le(static_cast<std::uint64_t>(rate * align), 4) + Le(static_cast<std::uint64_t>(align), 2) +
                    Le(16, 2);
  // The LIST chunk comes before "fmt ", so a reader has to walk the chunks and cannot expect the
  // format at a fixed offset.
  std::string body = "WAVE" + std::string("LIST") + Le(4, 4) + "INFO" + "fmt " + Le(16, 4) + fmt + "data" +
                     Le(declared >= 0 ? static_cast<std::uint64_t>(declared) : bytes, 4) + std::string(bytes, '\0');
  return "RIFF" + Le(body.size(), 4) + body;
}

std::string OggPage(std::uint64_t granule, const std::string& packet) {
  // One segment with a one-byte length holds the whole packet, so a packet must stay under 255
  // bytes. The checksum is left at zero.
  return "OggS" + std::string(1, '\0') + std::string(1, '\2') + Le(granule, 8) + Le(1, 4) + Le(0, 4) + Le(0, 4) +
         std::string(1, '\1') + std::string(1, static_cast<char>(packet.size())) + packet;
}

TEST_F(AudioClipFile, LengthComesFromTheHeader) {
  struct Case {
    const char* name;
    std::string bytes;
    double length;
  };
  const std::string vorbisId = "\x01vorbis" + Le(0, 4) + Le(2, 1) + Le(22050, 4) + Le(0, 12) + std::string(2, '\0');
  // The 312 is the pre-skip, which is taken off the last granule: (48312 - 312) / 48000 is 1 s.
  const std::string opusId = "OpusHead" + Le(1, 1) + Le(2, 1) + Le(312, 2) + Le(48000, 4) + Le(0, 3);
  // The length of "cut.wav" must come from the bytes present, 4000 frames at 8000 a second, and
  // not from the declared size. In "music.ogg" the filler between the pages makes the reader
  // search for the last one, whose granule gives 44100 / 22050 = 2 s.
  const Case cases[] = {
      {"mono.wav", Wav(44100, 1, 44100), 1.0},
      {"stereo.wav", Wav(22050, 2, 11025), 0.5},
      {"cut.wav", Wav(8000, 1, 4000, 1u << 30), 0.5},  // a size the writer never filled in
      {"music.ogg", OggPage(0, vorbisId) + std::string(100, 'x') + OggPage(44100, "audio"), 2.0},
      {"voice.opus", OggPage(0, opusId) + OggPage(48312, "audio"), 1.0},
  };
  for (const Case& c : cases) {
    auto clip = AudioClip::FromFile(Write(c.name, c.bytes), log_);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_NEAR(clip->length(), c.length, 1e-9) << c.name;
    EXPECT_TRUE(clip->fromFile());
    // Reading a file finds its length but leaves the samples undecoded.
    EXPECT_TRUE(clip->samples().empty());
  }
  EXPECT_EQ(AudioClip::FromFile(dir_ / "mono.wav", log_)->name(), "mono");
}

TEST_F(AudioClipFile, DamagedOrMissingFilesAreLoggedAndRefused) {
  const std::string good = Wav(44100, 1, 100);
  // Cutting the good file at 44 bytes ends it inside its format chunk, before any data chunk. The
  // FLAC literal is split because F is a hex digit and would otherwise be read as part of the \x7f
  // escape.
  const std::pair<const char*, std::string> cases[] = {
      {"empty.wav", ""},
      {"text.wav", "hello, this is not a sound"},
      {"nodata.wav", good.substr(0, 44)},
      {"zero-rate.wav", Wav(0, 1, 100)},
      {"short.ogg", "OggS"},
      {"flac.ogg", OggPage(0,
                           "\x7f"
                           "FLAC....") +
                       OggPage(10, "a")},
  };
  for (const auto& [name, bytes] : cases) {
    // Clearing first means that a message from an earlier case cannot satisfy the check for this
    // one.
    sink_->Clear();
    EXPECT_FALSE(AudioClip::FromFile(Write(name, bytes), log_)) << name;
    EXPECT_TRUE(sink_->Contains(name)) << name;
  }
  EXPECT_FALSE(AudioClip::FromFile(dir_ / "absent.wav", log_));
  EXPECT_TRUE(sink_->Contains("absent.wav"));
}

}  // namespace
