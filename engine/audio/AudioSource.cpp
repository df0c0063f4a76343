// Audio sources: their voices, and how volume, group and pauses reach the back end.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
// Frame steps add up with rounding error: 30 steps of 1/30 s must finish a 1 s clip.
constexpr double kEndSlack = 1e-6;
}  // namespace

// Keeps one main voice and a list of one-shots, and passes their starts, stops and changes to the
// back end through the audio system. A source registers with the system on first need, so volume,
// group and pause changes made before that are only stored. A voice carries its own position,
// which Advance moves on and StartVoice hands over; a seek or a group change is therefore a stop
// and a start under a new id. Voices must end before the system pointer is dropped, since EndVoice
// does nothing without it.
AudioSource::~AudioSource() {
  if (system_) {
    StopAll();
    system_->Unregister(*this);
  }
}

AudioSystem& AudioSource::system() {
  if (!system_) {
    system_ = &runtime().Module<AudioSystem>();
    system_->Register(*this);
  }
  return *system_;
}

// For a system that goes first: voices are dropped without back end calls, and the null pointer
// keeps the destructor from reaching back.
void AudioSource::Detach() {
  main_.reset();
  oneShots_.clear();
  system_ = nullptr;
  sounding_ = false;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  if (main_) {
    EndVoice(*main_);
    main_.reset();
  }
  clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  // The voice holds its own copy of the flag, which Advance reads, so both it and the back end
  // must be told.
  if (main_ && main_->loop != loop) {
    main_->loop = loop;
    system().backend().SetLoop(main_->id, loop);
  }
}

void AudioSource::SetOutputGroup(AudioGroup group) {
  if (group == group_) return;
  group_ = group;
  // The group is fixed when a voice starts, so what plays starts again on the new group where it was.
  if (system_) RestartVoices();
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (system_) RefreshGain();
}

bool AudioSource::isPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

double AudioSource::time() const { return main_ ? main_->time : 0.0; }

void AudioSource::SetTime(double seconds) {
  if (!main_ || !std::isfinite(seconds)) return;
  const double length = main_->clip->length();
  EndVoice(*main_);
  main_->id = system().NewVoice();
  main_->time = std::clamp(seconds, 0.0, length);
  // Counts the seek as a start on this frame, so the frame's step does not add to the chosen
  // position.
  main_->frame = runtime().requestFrame();
  StartVoice(*main_);
}

bool AudioSource::CanPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  runtime().log().Warning(std::string("Can not ") + what + " on a disabled audio source: " + name());
  return false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("play")) return;
  if (main_) EndVoice(*main_);
  paused_ = false;
  // One-shots held by an earlier Pause resume here too, since the flag covers the whole source.
  RefreshPause();
  main_ = Voice{system().NewVoice(), clip_, 0, 1, loop_, false, runtime().requestFrame()};
  StartVoice(*main_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    runtime().log().Warning("PlayOneShot without a clip on " + name());
    return;
  }
  if (!CanPlay("play a one-shot")) return;
  // There is no upper limit: scale 2 at volume 0.5 sends 1.0. Infinity and NaN become 0.
  const float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
  oneShots_.push_back(Voice{system().NewVoice(), std::move(clip), 0, scale, false, false, runtime().requestFrame()});
  StartVoice(oneShots_.back());
}

void AudioSource::Stop() {
  StopAll();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  if (system_) RefreshPause();
}

void AudioSource::UnPause() {
  paused_ = false;
  if (system_) RefreshPause();
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (!system_) return;
  StopAll();
  system_->Unregister(*this);
  system_ = nullptr;
}

bool AudioSource::HeldPaused() const { return paused_ || (system_ && system_->paused()); }

void AudioSource::StartVoice(Voice& v) {
  AudioSystem& s = system();
  s.Sounds(*this);
  // Remembers what the back end was told, so RefreshPause sends only differences; a voice started
  // during the global pause begins held.
  v.backendPaused = HeldPaused();
  s.backend().Start(VoiceStart{v.id, v.clip, group_, volume_ * v.scale, s.mixer().GroupGain(group_), v.loop, v.time,
                               v.backendPaused});
}

void AudioSource::EndVoice(Voice& v) {
  if (system_) system_->backend().Stop(v.id);
}

void AudioSource::StopAll() {
  if (main_) EndVoice(*main_);
  for (Voice& v : oneShots_) EndVoice(v);
  main_.reset();
  oneShots_.clear();
}

void AudioSource::Advance(double dt) {
  if (paused_ || (!main_ && oneShots_.empty())) return;  // nothing sounding: nothing to move on
  const std::int64_t frame = runtime().time().frameCount;
  // True when the voice has run out.
  const auto step = [&](Voice& v) {
    if (v.frame == frame) return false;
    const double length = v.clip->length();
    v.time += dt;
    // Ends even a looping clip of zero length, for which fmod would give NaN.
    if (length <= 0) return true;
    if (v.loop) {
      if (v.time >= length - kEndSlack) v.time = std::fmod(v.time, length);
      // With a 1 s clip, 1.05 wraps to 0.05, but fmod leaves 0.9999999 as it is; being within the
      // slack of the end, it becomes 0.
      if (v.time >= length - kEndSlack) v.time = 0;
      return false;
    }
    return v.time >= length - kEndSlack;
  };
  if (main_ && step(*main_)) {
    EndVoice(*main_);
    main_.reset();
  }
  for (Voice& v : oneShots_) {
    if (!step(v)) continue;
    EndVoice(v);
    // Voice ids count up from 1, so 0 can mark an ended voice until the erase below, and the loop
    // never changes the vector it walks.
    v.id = 0;
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.id == 0; });
}

void AudioSource::RefreshGain() {
  AudioSystem& s = system();
  const float groupGain = s.mixer().GroupGain(group_);
  if (main_) s.backend().SetGain(main_->id, volume_ * main_->scale, groupGain);
  for (Voice& v : oneShots_) s.backend().SetGain(v.id, volume_ * v.scale, groupGain);
}

void AudioSource::RefreshPause() {
  const bool held = HeldPaused();
  const auto apply = [&](Voice& v) {
    if (v.backendPaused == held) return;
    v.backendPaused = held;
    system().backend().SetPaused(v.id, held);
  };
  if (main_) apply(*main_);
  for (Voice& v : oneShots_) apply(v);
}

void AudioSource::RestartVoices() {
  const auto restart = [&](Voice& v) {
    EndVoice(v);
    v.id = system().NewVoice();
    StartVoice(v);
  };
  if (main_) restart(*main_);
  for (Voice& v : oneShots_) restart(v);
}

}  // namespace engine
