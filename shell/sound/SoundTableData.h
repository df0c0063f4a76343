// The sound table as the data file writes it: clips by name, and sounds that name their clips.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace sound_data {

// One generated note; waveform is "Sine", "Square", "Triangle", "Saw" or "Noise".
struct ToneData {
  std::string waveform = "Sine";
  float frequency = 440.0f;
  float endFrequency = 0.0f;
  float duration = 0.2f;
  float amplitude = 0.8f;
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
  std::uint32_t seed = 1;
};

// A clip from a sound file below the data folder when file is set, else its notes in a row.
struct ClipData {
  std::string name;
  std::string file;
  std::vector<ToneData> notes;
};

// group is "Sound" or "Music".
struct SoundData {
  std::string name;
  std::string soundType;
  std::string clip;
  std::string group = "Sound";
  bool isLoop = false;
};

struct KeyedSoundData {
  std::string soundId;
  std::string clip;
  bool loop = false;
  float volume = 1.0f;
};

struct CharacterSoundData {
  std::string name;
  std::string happy;
  std::string idle;
};

ENGINE_RECORD(ToneData, waveform, frequency, endFrequency, duration, amplitude, attack, decay, sustain, release, seed)
ENGINE_RECORD(ClipData, name, file, notes)
ENGINE_RECORD(SoundData, name, soundType, clip, group, isLoop)
ENGINE_RECORD(KeyedSoundData, soundId, clip, loop, volume)
ENGINE_RECORD(CharacterSoundData, name, happy, idle)

}  // namespace sound_data
