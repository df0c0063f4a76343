// Clip synthesis and the header reading that gives a sound file its length.
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Makes clips in two ways: from tone descriptions, whose samples are computed when first asked
// for, and from WAV or Ogg files, of which only the length is worked out. Generate wraps one tone
// as a sequence, and the sequence constructor counts samples to know the length before any exist.
// FromFile reads the whole file, picks a parser by its first four bytes and logs any failure,
// returning null. Either way a clip takes a fresh id from one atomic counter.
constexpr double kMaxToneSeconds = 300;                        // longer asks are cut, not allocated
constexpr std::uintmax_t kMaxFileBytes = 64ull * 1024 * 1024;  // bigger than any sound of the game

std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}

// Needed ahead of the clamps, because std::clamp hands a NaN back unchanged.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// How many samples one tone makes.
std::size_t SampleCount(const ToneSpec& spec) {
  // The length in the constructor and the loop in Synthesize both rest on this count, so the two
  // agree; a 400 s tone counts as 300 s in both.
  const double duration = std::clamp<double>(Finite(spec.duration, 0), 0, kMaxToneSeconds);
  return static_cast<std::size_t>(std::llround(duration * AudioClip::kSampleRate));
}

// Appends the samples of one tone.
void Synthesize(const ToneSpec& spec, std::vector<float>& out) {
  const double duration = std::clamp<double>(Finite(spec.duration, 0), 0, kMaxToneSeconds);
  const std::size_t count = SampleCount(spec);
  if (count == 0) return;
  const double f0 = std::fabs(Finite(spec.frequency, 0));
  // Without a positive, finite end frequency the tone holds its start frequency.
  const double f1 = spec.endFrequency > 0 && std::isfinite(spec.endFrequency) ? spec.endFrequency : f0;
  const float amplitude = std::clamp(Finite(spec.amplitude, 0), 0.0f, 1.0f);

  // The attack and release share the tone when together they would not fit in it.
  double attack = std::max(0.0f, Finite(spec.envelope.attack, 0));
  double release = std::max(0.0f, Finite(spec.envelope.release, 0));
  if (attack + release > duration && attack + release > 0) {
    // Both shrink by the same factor: in a 1 s tone, attack 0.8 and release 1.2 give k = 0.5, so
    // 0.4 and 0.6.
    const double k = duration / (attack + release);
    attack *= k;
    release *= k;
  }
  const double decay = std::max(0.0f, Finite(spec.envelope.decay, 0));
  const double sustain = std::clamp(Finite(spec.envelope.sustain, 1), 0.0f, 1.0f);

  // The xorshift steps below would stay at 0 forever from a state of 0, so a zero seed is
  // replaced. The same seed repeats the same noise.
  std::uint32_t noise = spec.seed ? spec.seed : 0x9e3779b9u;
  double phase = 0;  // in cycles
  out.reserve(out.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / AudioClip::kSampleRate;
    double wave = 0;
    switch (spec.waveform) {
      case Waveform::Sine:
        wave = std::sin(2 * std::numbers::pi * phase);
        break;
      case Waveform::Square:
        wave = phase < 0.5 ? 1 : -1;
        break;
      case Waveform::Triangle:
        // Rises from -1 at phase 0 to 1 at 0.5, then falls back; 0.25 and 0.75 both give 0.
        wave = phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        break;
      case Waveform::Saw:
        wave = 2 * phase - 1;
        break;
      case Waveform::Noise:
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // Maps the 32-bit range onto -1 to 1: the largest value divides to 2, less 1.
        wave = static_cast<double>(noise) / 2147483647.5 - 1;
        break;
    }
    double env = 1;
    // An attack or decay of 0 never enters its branch, so neither is divided by. With attack 0.1,
    // decay 0.2 and sustain 0.5, t = 0.2 gives 1 - 0.5 * 0.1 / 0.2 = 0.75.
    if (t < attack)
      env = t / attack;
    else if (t < attack + decay)
      env = 1 - (1 - sustain) * (t - attack) / decay;
    else
      env = sustain;
    const double left = duration - t;
    // The release scales whatever stage the envelope is in, so it also fades a tone that ends
    // during its decay.
    if (left < release) env *= left / release;

    out.push_back(static_cast<float>(wave * env * amplitude));
    const double f = f0 + (f1 - f0) * (t / duration);
    // Phase is summed sample by sample so that a gliding frequency bends the wave without jumps;
    // the wrap keeps it in 0 to 1, which the square, triangle and saw formulas need.
    phase += f / AudioClip::kSampleRate;
    phase -= std::floor(phase);
  }
}

// Little-endian whatever the host: bytes 44 AC 00 00 (hex) give 44100. The caller checks that the
// bytes exist; the cast stops a signed char from spreading its sign bits.
std::uint32_t U32(const std::string& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}
std::uint64_t U64(const std::string& b, std::size_t at) {
  return static_cast<std::uint64_t>(U32(b, at)) | (static_cast<std::uint64_t>(U32(b, at + 4)) << 32);
}

// Seconds of a RIFF/WAVE file, from its "fmt " and "data" chunks.
std::optional<double> WavLength(const std::string& b, std::string& error) {
  if (b.size() < 12 || b.compare(8, 4, "WAVE") != 0) {
    error = "not a WAVE file";
    return std::nullopt;
  }
  std::uint32_t byteRate = 0;
  std::uint16_t blockAlign = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string_view id(b.data() + at, 4);
    const std::uint64_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    if (id == "fmt ") {
      if (size < 16 || body + 16 > b.size()) break;
      byteRate = U32(b, body + 8);
      blockAlign = U16(b, body + 12);
    } else if (id == "data") {
      if (byteRate == 0 || blockAlign == 0) {
        error = "data before a valid format chunk";
        return std::nullopt;
      }
      // A writer that did not know the size leaves it too big; the bytes present count then.
      const std::uint64_t present = std::min<std::uint64_t>(size, b.size() - body);
      // Counts whole sample blocks only: 1003 bytes in blocks of 4 count as 1000, which at 500
      // bytes a second is 2 s.
      return static_cast<double>(present / blockAlign * blockAlign) / byteRate;
    }
    // RIFF pads chunks to an even length, so a body of 5 bytes is stepped over as 6.
    at = body + static_cast<std::size_t>(size) + (size & 1);
  }
  error = "no data chunk";
  return std::nullopt;
}

// Seconds of an Ogg Vorbis or Opus file: the last page's granule position over the sample rate
// of the identification header.
std::optional<double> OggLength(const std::string& b, std::string& error) {
  // The first page holds the identification packet alone.
  if (b.size() < 28) {
    error = "truncated Ogg page";
    return std::nullopt;
  }
  // Byte 26 counts the entries of the segment table, which starts at byte 27 with one byte each;
  // with one segment the packet starts at 28.
  const std::size_t segments = static_cast<unsigned char>(b[26]);
  const std::size_t packet = 27 + segments;
  double rate = 0;
  std::uint64_t preSkip = 0;
  if (packet + 16 <= b.size() && b.compare(packet, 7, "\x01vorbis") == 0) {
    rate = U32(b, packet + 12);
  } else if (packet + 12 <= b.size() && b.compare(packet, 8, "OpusHead") == 0) {
    rate = 48000;  // Opus granules always count 48 kHz samples
    // Opus granules include the samples a decoder drops at the start, so they are taken off:
    // granule 48312 with a pre-skip of 312 is 1 s.
    preSkip = U16(b, packet + 10);
  } else {
    error = "Ogg stream is neither Vorbis nor Opus";
    return std::nullopt;
  }
  if (rate <= 0) {
    error = "sample rate of 0";
    return std::nullopt;
  }
  // Searches backwards from the last place a 27-byte page header fits, so the first match is the
  // last one in the file. The test for 0 ends the loop before the unsigned index would wrap.
  for (std::size_t at = b.size() >= 27 ? b.size() - 27 : 0;; --at) {
    if (b.compare(at, 4, "OggS") == 0) {
      const std::uint64_t granule = U64(b, at + 6);
      // All bits set is Ogg's mark for a page on which no packet ends.
      if (granule == ~0ull) {
        error = "last page has no granule position";
        return std::nullopt;
      }
      return static_cast<double>(granule > preSkip ? granule - preSkip : 0) / rate;
    }
    if (at == 0) break;
  }
  error = "no Ogg page";
  return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(Key, std::string name, double length, std::vector<float> samples, fs::path file)
    : name_(std::move(name)),
      length_(length),
      samples_(std::move(samples)),
      file_(std::move(file)),
      id_(NextClipId()) {}

std::shared_ptr<const AudioClip> AudioClip::Generate(const ToneSpec& spec) {
  return GenerateSequence(spec.name, std::span<const ToneSpec>(&spec, 1));
}

AudioClip::AudioClip(Key, std::string name, std::vector<ToneSpec> notes)
    : name_(std::move(name)), length_(0), notes_(std::move(notes)), id_(NextClipId()) {
  std::size_t count = 0;
  for (const ToneSpec& note : notes_) count += SampleCount(note);
  length_ = static_cast<double>(count) / kSampleRate;
}

const std::vector<float>& AudioClip::samples() const {
  // Several threads may ask first; one synthesises while the others wait. A clip from a file has
  // no notes, so nothing is added.
  std::call_once(synthesised_, [this] {
    for (const ToneSpec& note : notes_) Synthesize(note, samples_);
  });
  return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::GenerateSequence(std::string name, std::span<const ToneSpec> notes) {
  // The notes are copied, so the span need only last for this call.
  return std::make_shared<const AudioClip>(Key{}, std::move(name), std::vector<ToneSpec>(notes.begin(), notes.end()));
}

std::shared_ptr<const AudioClip> AudioClip::FromFile(const fs::path& path, Logger& log) {
  const auto fail = [&](const std::string& why) {
    log.Error("Audio file '" + path.string() + "': " + why);
    return std::shared_ptr<const AudioClip>{};
  };
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return fail("not found");
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec) return fail("cannot be read");
  if (size > kMaxFileBytes) return fail("too large");
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(path, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return fail("cannot be read");

  std::string error;
  std::optional<double> length;
  if (bytes.size() >= 4 && bytes.compare(0, 4, "RIFF") == 0)
    length = WavLength(bytes, error);
  else if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0)
    length = OggLength(bytes, error);
  else
    error = "not a WAV or Ogg file";
  if (!length) return fail(error);
  if (!std::isfinite(*length)) return fail("length out of range");
  // The samples stay empty; the clip carries the path beside its length.
  return std::make_shared<const AudioClip>(Key{}, path.stem().string(), *length, std::vector<float>{}, path);
}

}  // namespace engine
