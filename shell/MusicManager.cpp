// Setting up the audio sources of the sound table and playing them.
#include "shell/MusicManager.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"

namespace {

// Builds the audio sources from the sound table when the manager wakes and files them in maps, by
// kind for effects and music and by string id for the rest. A play request finds its source in
// those maps; a delayed one waits in a coroutine and fetches the source when the wait ends. The
// kind path leaves a playing sound alone, while the string path restarts it. The maps are filled
// by Awake through Build, so a request made earlier finds no source. Volume changes go both to the
// shared config and to the audio mixer.
constexpr const char* kSoundNotFound = "Sound not found, check config";

}  // namespace

// A null config is replaced with a default one, so the other methods can dereference config_
// without a check.
MusicManager::MusicManager(std::shared_ptr<SoundConfig> config)
    : config_(config ? std::move(config) : std::make_shared<SoundConfig>()) {}

MusicManager::~MusicManager() {
  // The test matters for a duplicate: when it goes away, it must not clear the pointer to the
  // manager still in use.
  if (Instance == this) Instance = nullptr;
}

void MusicManager::Awake() {
  if (Instance && Instance != this) {
    // Returning here keeps the duplicate from taking over Instance and from building a second set
    // of sources.
    runtime().Destroy(&gameObject());
    return;
  }
  Instance = this;
  runtime().DontDestroyOnLoad(&gameObject());
  Build();
}

void MusicManager::OnDestroy() {
  // The destructor repeats this test, so the pointer is cleared whichever of the two runs first.
  if (Instance == this) Instance = nullptr;
}

void MusicManager::ReportRepeat(const char* what, const std::string& key) {
  runtime().log().Error("MusicManager: the sound table gives " + std::string(what) + " '" + key +
                        "' more than once; the first one is kept");
}

engine::AudioSource* MusicManager::MakeSource(const std::string& name, const SoundClip& clip, SoundGroup group,
                                              bool loop, float volume) {
  engine::GameObject* holder = runtime().CreateGameObject(name, &gameObject());
  holder->transform().SetPosition({});
  auto* source = holder->AddComponent<engine::AudioSource>();
  // Turned off so that building the table makes no sound; a source starts only through a play
  // request.
  source->SetPlayOnAwake(false);
  source->SetOutputGroup(group == SoundGroup::Music ? engine::AudioGroup::Music : engine::AudioGroup::Effects);
  source->SetLoop(loop);
  source->SetClip(clip);
  source->SetVolume(volume);
  return source;
}

// Fills the kind map first, then the two character maps, then the maps keyed by id. A repeated key
// is checked before MakeSource is called, so a dropped entry leaves no unused child object behind.
void MusicManager::Build() {
  for (const Sound& sound : config_->Sounds) {
    // An entry without a clip gets no source and its group is not checked. Its kind then counts as
    // missing, and playing it throws in SourceFor.
    if (!sound.Clip) continue;
    if (sound.Group != SoundGroup::Sound && sound.Group != SoundGroup::Music)
      throw std::runtime_error("Check config for groups");
    if (_audioSources.count(sound.SoundType)) {
      ReportRepeat("the sound type", SoundTypeName(sound.SoundType));
      continue;
    }
    _audioSources.emplace(sound.SoundType, MakeSource(sound.name, sound.Clip, sound.Group, sound.IsLoop, 1.0f));
  }
  for (const CharacterSoundState& character : config_->CharacterSoundses.Characters) {
    // Both maps are searched because a character may have only one of the two clips. A second
    // entry with the same name is dropped whole, even if it carries the clip that the first one
    // lacks.
    if (_audioCharacterHappySources.count(character.name) || _audioCharacterIdleSources.count(character.name)) {
      ReportRepeat("the character", character.name);
      continue;
    }
    if (character.Happy)
      _audioCharacterHappySources.emplace(character.name,
                                          MakeSource(character.name, character.Happy, SoundGroup::Sound, false, 1.0f));
    if (character.Idle)
      _audioCharacterIdleSources.emplace(character.name,
                                         MakeSource(character.name, character.Idle, SoundGroup::Sound, false, 1.0f));
  }
  FillKeyed(config_->RadarSounds, _radarSoundsSources, "the radar sound");
  FillKeyed(config_->BombingSounds, _bombingSoundsSources, "the bombing sound");
  FillKeyed(config_->UnitIdleSounds, _audioUnitIdleSources, "the unit idle sound");
  FillKeyed(config_->UnitMissSounds, _audioUnitMissSources, "the unit miss sound");
  FillKeyed(config_->UnitClickSounds, _audioUnitClick, "the unit click sound");
}

void MusicManager::FillKeyed(const std::vector<RadarSound>& sounds, SourceTable& table, const char* what) {
  for (const RadarSound& sound : sounds) {
    if (!sound.Clip) continue;
    if (table.count(sound.SoundId)) {
      ReportRepeat(what, sound.SoundId);
      continue;
    }
    // The child object is named after the clip, but the map key is the sound id, so two ids may
    // share one clip and still get a source each.
    table.emplace(sound.SoundId,
                  MakeSource(sound.Clip->name(), sound.Clip, SoundGroup::Sound, sound.Loop, sound.volume));
  }
}

engine::AudioSource* MusicManager::SourceOf(SoundType type) const {
  auto it = _audioSources.find(type);
  return it == _audioSources.end() ? nullptr : it->second;
}

engine::AudioSource& MusicManager::SourceFor(SoundType type) const {
  engine::AudioSource* source = SourceOf(type);
  if (!source) throw std::runtime_error("No sound in config, " + SoundTypeName(type));
  return *source;
}

// The action is taken by value so that it lives in the coroutine's frame; the caller has long
// returned when it runs.
engine::Routine MusicManager::Wait(float seconds, std::function<void()> action) {
  // Unscaled time: a paused game (time scale 0) still hears its menu clicks.
  co_await engine::Wait::SecondsRealtime(seconds);
  action();
}

// An empty volume means that the source keeps the one it has, which may come from an earlier
// PlaySoundWithVolume.
void MusicManager::PlayLater(SoundType type, std::optional<float> volume, float delay) {
  SourceFor(type);  // an unknown kind fails at the call, before anything is scheduled
  StartCoroutine(Wait(delay, [this, type, volume] { PlayNow(type, volume); }));
}

void MusicManager::PlaySound(SoundType type, float delay) { PlayLater(type, std::nullopt, delay); }

void MusicManager::PlaySoundWithVolume(SoundType type, float volume, float delay) { PlayLater(type, volume, delay); }

void MusicManager::PlayNow(SoundType type, std::optional<float> volume) {
  engine::AudioSource& source = SourceFor(type);
  // This comes before the track switch and the volume, so a request for a sound that is still
  // playing changes nothing, not even its volume.
  if (source.isPlaying()) return;
  // The two tracks never play together; a track missing from the table has nothing to stop.
  if (type == SoundType::BackgoundMusic) {
    if (engine::AudioSource* other = SourceOf(SoundType::BackgoundMusicOnPlay)) other->Stop();
  } else if (type == SoundType::BackgoundMusicOnPlay) {
    if (engine::AudioSource* other = SourceOf(SoundType::BackgoundMusic)) other->Stop();
  }
  if (volume) source.SetVolume(*volume);
  source.Play();
}

// An empty id is only logged, while an id that the table lacks throws. Callers pass the table, so
// the same id can stand for different sounds in different tables.
void MusicManager::PlayCharState(const std::string& name, const SourceTable& table) {
  if (name.empty()) {
    runtime().log().Warning("key is null or empty");
    return;
  }
  auto it = table.find(name);
  if (it == table.end()) throw std::runtime_error(kSoundNotFound);
  engine::AudioSource& source = *it->second;
  // Stopping first makes a repeated request start the sound again from its beginning.
  if (source.isPlaying()) source.Stop();
  source.Play();
}

// Follows the same rules for ids as PlayCharState; stopping a known sound that is not playing does
// nothing.
void MusicManager::StopCharState(const std::string& name, const SourceTable& table) {
  if (name.empty()) {
    runtime().log().Warning("key is null or empty");
    return;
  }
  auto it = table.find(name);
  if (it == table.end()) throw std::runtime_error(kSoundNotFound);
  if (it->second->isPlaying()) it->second->Stop();
}

void MusicManager::PlayBombingSoundWithDelay(const std::string& id, float delay) {
  // The id is copied into the lambda, since the caller's string may be gone when the delay ends.
  // The look-up happens only then, so an unknown id throws from the routine and not from this
  // call.
  StartCoroutine(Wait(delay, [this, id] { PlayCharState(id, _bombingSoundsSources); }));
}

void MusicManager::PlayUnitMissWithRandomId(const std::string& sound, const std::string& soundId, float delay) {
  // The key is joined at the call: sound "Miss" with soundId "2" plays the entry "Miss2".
  StartCoroutine(Wait(delay, [this, key = sound + soundId] { PlayCharState(key, _audioUnitMissSources); }));
}

void MusicManager::PlayUnitClick(const std::string& sound, float delay) {
  StartCoroutine(Wait(delay, [this, sound] { PlayCharState(sound, _audioUnitClick); }));
}

void MusicManager::SetMusicVolume(float decibels) {
  config_->SetMusicVolumeOn(decibels);
  runtime().Module<engine::AudioSystem>().mixer().SetFloat("MusVol", decibels);
}

void MusicManager::SetSfxVolume(float decibels) {
  config_->SetSfxVolumeOn(decibels);
  runtime().Module<engine::AudioSystem>().mixer().SetFloat("SfxVol", decibels);
}

// Reads the stored pair and writes only to the mixer, so calling it again leaves the config as it
// was.
void MusicManager::ApplyStoredVolumes() {
  engine::AudioMixer& mixer = runtime().Module<engine::AudioSystem>().mixer();
  mixer.SetFloat("MusVol", config_->MusicVolumeOn());
  mixer.SetFloat("SfxVol", config_->SfxVolumeOn());
}
