// The audio module: back end ownership, the global pause and the per-frame clock.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Runtime.h"

namespace engine {

// Drives the sources from two events: the input step advances those with a voice, and a mixer
// change refreshes the gain of those in that group. Sources are held by plain pointers, so each
// side must tell the other when it goes: a source unregisters, and the destructor detaches those
// that remain.
AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {
  SetBackend(nullptr);
  frameHook_ = runtime_.inputStep.Subscribe([this] { Advance(); });
  mixerHook_ = mixer_.groupChanged.Subscribe([this](AudioGroup group) {
    for (AudioSource* s : sources_)
      if (s->outputGroup() == group) s->RefreshGain();
  });
}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_) s->Detach();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) {
    auto silent = std::make_unique<NullAudioBackend>();
    recorder_ = silent.get();
    backend = std::move(silent);
  } else {
    recorder_ = dynamic_cast<NullAudioBackend*>(backend.get());
  }
  // Must be in place before the voices restart, because they start through backend(); their stop
  // calls reach it too, with the old ids.
  backend_ = std::move(backend);
  for (AudioSource* s : sources_) s->RestartVoices();
}

void AudioSystem::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  for (AudioSource* s : sources_) s->RefreshPause();
}

void AudioSystem::Register(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) != sources_.end()) return;
  sources_.push_back(&source);
  source.registration_ = ++registrations_;
}

void AudioSystem::Unregister(AudioSource& source) {
  std::erase(sources_, &source);
  if (source.sounding_) std::erase(sounding_, &source);
  source.sounding_ = false;
}

void AudioSystem::Sounds(AudioSource& source) {
  if (source.sounding_) return;
  source.sounding_ = true;
  // With registrations 1 and 3 sounding, 2 goes between them, whatever order they began in.
  const auto at = std::upper_bound(sounding_.begin(), sounding_.end(), source.registration_,
                                   [](std::uint64_t r, const AudioSource* s) { return r < s->registration_; });
  sounding_.insert(at, &source);
}

void AudioSystem::Advance() {
  backend_->Update();
  if (paused_) return;
  const double dt = runtime_.time().unscaledDeltaTime;
  for (AudioSource* s : sounding_) s->Advance(dt);
  // Removal waits until the loop above is over. A source stopped since the last frame is still
  // listed until here; its own Advance returns at once.
  std::erase_if(sounding_, [](AudioSource* s) {
    s->sounding_ = s->main_ || !s->oneShots_.empty();
    return !s->sounding_;
  });
}

}  // namespace engine
