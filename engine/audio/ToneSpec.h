// What the small synthesiser makes a clip from: one tone, noise burst or chirp.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is the level (0 to 1) held between decay and
// release. The release is taken from the end of the tone, so a tone lasts exactly its duration.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
};

// One generated sound. A chirp sweeps from frequency to endFrequency over the duration; a note of
// amplitude 0 is a rest, which lets a melody be a list of notes.
struct ToneSpec {
  std::string name{};
  Waveform waveform = Waveform::Sine;
  float frequency = 440.0f;   // Hz at the start
  float endFrequency = 0.0f;  // Hz at the end; 0 keeps the start frequency
  float duration = 0.2f;      // seconds
  float amplitude = 0.8f;     // peak, 0 to 1
  Envelope envelope{};
  std::uint32_t seed = 1;  // of the noise, so the same spec always gives the same samples
};

}  // namespace engine
