// The recording, silent audio back end.
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace engine {

// Keeps two lists: live voices, which Start adds and Stop removes, and a journal of copied records
// that outlives them. Later calls find a voice by id, change it and then note it, so a record
// shows the state after the change; an unknown id is ignored and leaves no record. Queries go by
// clip name, so clips sharing a name are not told apart.
NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.voice == voice; });
  return it == voices_.end() ? nullptr : &*it;
}

void NullAudioBackend::Note(Call call, const Voice& v) {
  records_.push_back(Record{call, v.voice, v.clip, v.group, v.volume, v.groupGain, v.loop});
}

void NullAudioBackend::Start(const VoiceStart& s) {
  Voice v{s.voice, s.clip ? s.clip->name() : std::string{}, s.group, s.volume, s.groupGain, s.loop, s.paused};
  voices_.push_back(v);
  // A voice that starts paused is noted as Start alone, with no Pause after it.
  Note(Call::Start, v);
}

void NullAudioBackend::Stop(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.voice == voice; });
  if (it == voices_.end()) return;
  // Noted before the erase, which invalidates the iterator.
  Note(Call::Stop, *it);
  voices_.erase(it);
}

void NullAudioBackend::SetPaused(VoiceId voice, bool paused) {
  Voice* v = FindVoice(voice);
  // A repeated state leaves no record, whereas SetGain and SetLoop note a live voice even when
  // nothing differs.
  if (!v || v->paused == paused) return;
  v->paused = paused;
  Note(paused ? Call::Pause : Call::Resume, *v);
}

void NullAudioBackend::SetGain(VoiceId voice, float volume, float groupGain) {
  Voice* v = FindVoice(voice);
  if (!v) return;
  v->volume = volume;
  v->groupGain = groupGain;
  Note(Call::Gain, *v);
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Voice* v = FindVoice(voice);
  if (!v) return;
  v->loop = loop;
  Note(Call::Loop, *v);
}

const NullAudioBackend::Voice* NullAudioBackend::Find(std::string_view clip) const {
  auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clip; });
  return it == voices_.end() ? nullptr : &*it;
}

bool NullAudioBackend::IsAudible(std::string_view clip) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clip && !v.paused; });
}

// Reads the journal, so it includes ended voices but nothing from before the last ClearRecords.
int NullAudioBackend::Count(Call call, std::string_view clip) const {
  return static_cast<int>(std::count_if(records_.begin(), records_.end(),
                                        [&](const Record& r) { return r.call == call && r.clip == clip; }));
}

}  // namespace engine
