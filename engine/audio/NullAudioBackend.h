// The silent audio back end of headless runs: it records what would have been heard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Makes no sound. Keeps a journal of every call and the set of voices that are playing, with
// the volume and group gain they play at, so a test can ask what the player would hear.
class NullAudioBackend final : public AudioBackend {
 public:
  enum class Call { Start, Stop, Pause, Resume, Gain, Loop };

  struct Record {
    Call call;
    VoiceId voice;
    std::string clip;
    AudioGroup group;
    float volume;
    float groupGain;
    bool loop;
  };

  struct Voice {
    VoiceId voice;
    std::string clip;
    AudioGroup group;
    float volume;
    float groupGain;
    bool loop;
    bool paused;
    float gain() const { return volume * groupGain; }
  };

  void Start(const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGain(VoiceId voice, float volume, float groupGain) override;
  void SetLoop(VoiceId voice, bool loop) override;

  const std::vector<Record>& records() const { return records_; }
  // Started and not stopped, paused ones included.
  const std::vector<Voice>& voices() const { return voices_; }
  // The first voice of the clip that is started and not stopped, or null.
  const Voice* Find(std::string_view clip) const;
  // Started, not stopped and not paused.
  bool IsAudible(std::string_view clip) const;
  int Count(Call call, std::string_view clip) const;
  void ClearRecords() { records_.clear(); }

 private:
  Voice* FindVoice(VoiceId voice);
  void Note(Call call, const Voice& v);

  std::vector<Record> records_;
  std::vector<Voice> voices_;
};

}  // namespace engine
