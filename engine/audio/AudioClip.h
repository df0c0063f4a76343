// An audio clip: a named sound with a length, synthesised or read from a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/ToneSpec.h"

namespace engine {

class Logger;

// A sound that sources play. Generated clips hold their mono samples (floats in -1..1 at
// kSampleRate), synthesised the first time they are asked for (a headless run, which never asks,
// never synthesises); file clips hold the file's path and the length read from its header, and
// the SDL back end decodes the file itself, so a headless run never decodes audio. Clips are
// shared and immutable; each has an id that back ends key their caches by.
class AudioClip {
  struct Key {};

 public:
  static constexpr int kSampleRate = 44100;

  static std::shared_ptr<const AudioClip> Generate(const ToneSpec& spec);
  // The notes one after another, named `name`.
  static std::shared_ptr<const AudioClip> GenerateSequence(std::string name, std::span<const ToneSpec> notes);
  // A WAV (PCM) or Ogg (Vorbis or Opus) file; a missing, oversized or malformed file is logged
  // and gives nothing. The clip is named after the file's stem.
  static std::shared_ptr<const AudioClip> FromFile(const std::filesystem::path& path, Logger& log);

  AudioClip(Key, std::string name, double length, std::vector<float> samples, std::filesystem::path file);
  // A generated clip whose samples are synthesised from `notes` when first asked for.
  AudioClip(Key, std::string name, std::vector<ToneSpec> notes);

  const std::string& name() const { return name_; }
  double length() const { return length_; }
  int sampleRate() const { return kSampleRate; }
  const std::vector<float>& samples() const;
  bool fromFile() const { return !file_.empty(); }
  const std::filesystem::path& file() const { return file_; }
  std::uint64_t id() const { return id_; }

 private:
  std::string name_;
  double length_;
  mutable std::vector<float> samples_;
  std::vector<ToneSpec> notes_;  // a generated clip's, until synthesised
  mutable std::once_flag synthesised_;
  std::filesystem::path file_;
  std::uint64_t id_;
};

}  // namespace engine
