// SDL2_mixer voices: device set-up, clip conversion and one channel per voice.
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/sdl/SoundOutput.h"

namespace engine {

namespace {
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kMusicTag = 1;
constexpr int kEffectsTag = 2;

int ChannelVolume(float volume, float groupGain) {
  const float v = std::clamp(volume * groupGain, 0.0f, 1.0f);
  return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioBackend::SdlAudioBackend(Logger& log) : log_(log) {
  // Without any sound output SDL's audio start-up only fails, after the sound library has written
  // its own errors to the terminal and started a device-watching thread that the exit then waits
  // for; so it is not started at all.
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && !SoundOutputPresent()) {
    log_.Warning("No sound: this machine has no sound device");
    return;
  }
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log_.Warning(std::string("No sound: the audio system could not start (") + SDL_GetError() + ")");
      return;
    }
    ownsSubsystem_ = true;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_.Warning(std::string("No sound: the audio device could not open (") + Mix_GetError() + ")");
    return;
  }
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&frequency_, &format, &channels);
  frameBytes_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * std::max(1, channels));
  channelUsed_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), false);
  open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [id, p] : playing_)
      if (p.tail) Mix_FreeChunk(p.tail);
    for (auto& [id, s] : sounds_)
      if (s.chunk) Mix_FreeChunk(s.chunk);
    Mix_CloseAudio();
  }
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
  auto it = sounds_.find(clip.id());
  if (it != sounds_.end()) return it->second.chunk;
  Sound& sound = sounds_[clip.id()];  // a clip that fails stays cached as silent, so it warns once
  if (clip.fromFile()) {
    sound.chunk = Mix_LoadWAV(clip.file().string().c_str());
    if (!sound.chunk) log_.Warning("Sound file '" + clip.file().string() + "' could not be decoded: " + Mix_GetError());
    return sound.chunk;
  }
  const std::vector<float>& samples = clip.samples();
  if (samples.empty()) return nullptr;
  Uint16 format = 0;
  int channels = 0, frequency = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  SDL_AudioCVT cvt;
  const int need =
      SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate(), format, static_cast<Uint8>(channels), frequency);
  const std::size_t rawBytes = samples.size() * sizeof(float);
  if (need < 0) {
    log_.Warning("Sound '" + clip.name() + "' cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  sound.pcm.resize(need == 0 ? rawBytes : rawBytes * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(sound.pcm.data(), samples.data(), rawBytes);
  std::size_t bytes = rawBytes;
  if (need > 0) {
    cvt.buf = sound.pcm.data();
    cvt.len = static_cast<int>(rawBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      log_.Warning("Sound '" + clip.name() + "' cannot be converted: " + SDL_GetError());
      sound.pcm.clear();
      return nullptr;
    }
    bytes = static_cast<std::size_t>(cvt.len_cvt);
  }
  sound.pcm.resize(bytes);
  sound.chunk = Mix_QuickLoad_RAW(sound.pcm.data(), static_cast<Uint32>(bytes));
  return sound.chunk;
}

int SdlAudioBackend::TakeChannel() {
  auto it = std::find(channelUsed_.begin(), channelUsed_.end(), false);
  if (it == channelUsed_.end()) {
    const int now = static_cast<int>(channelUsed_.size());
    if (now >= kMaxChannels) {
      if (!warnedFull_) log_.Warning("Too many sounds at once: some are dropped");
      warnedFull_ = true;
      return -1;
    }
    channelUsed_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(now * 2, kMaxChannels))), false);
    it = channelUsed_.begin() + now;
    if (it >= channelUsed_.end()) return -1;
  }
  *it = true;
  return static_cast<int>(it - channelUsed_.begin());
}

void SdlAudioBackend::Release(Playing& p) {
  if (p.channel >= 0) {
    Mix_HaltChannel(p.channel);
    channelUsed_[static_cast<std::size_t>(p.channel)] = false;
  }
  if (p.tail) Mix_FreeChunk(p.tail);
  p = Playing{};
}

void SdlAudioBackend::Start(const VoiceStart& s) {
  if (!open_ || !s.clip) return;
  Stop(s.voice);
  Mix_Chunk* whole = ChunkFor(*s.clip);
  if (!whole) return;
  Playing p;
  p.whole = whole;
  p.loop = s.loop;
  p.paused = s.paused;
  // A start past the beginning plays the rest of the clip once; Update loops the whole clip after it.
  Mix_Chunk* first = whole;
  if (s.offset > 0) {
    const auto frames = static_cast<Uint32>(s.offset * frequency_);
    const Uint32 skip = std::min<Uint32>(frames * static_cast<Uint32>(frameBytes_), whole->alen);
    if (skip >= whole->alen) return;
    p.tail = Mix_QuickLoad_RAW(whole->abuf + skip, whole->alen - skip);
    if (!p.tail) return;
    first = p.tail;
  }
  p.channel = TakeChannel();
  if (p.channel < 0) {
    Release(p);
    return;
  }
  Mix_GroupChannel(p.channel, s.group == AudioGroup::Music ? kMusicTag : kEffectsTag);
  // Silent until paused, so a voice that starts held makes no click.
  Mix_Volume(p.channel, s.paused ? 0 : ChannelVolume(s.volume, s.groupGain));
  if (Mix_PlayChannel(p.channel, first, s.loop && !p.tail ? -1 : 0) < 0) {
    Release(p);
    return;
  }
  if (s.paused) {
    Mix_Pause(p.channel);
    Mix_Volume(p.channel, ChannelVolume(s.volume, s.groupGain));
  }
  playing_[s.voice] = p;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  auto it = playing_.find(voice);
  if (it == playing_.end()) return;
  Release(it->second);
  playing_.erase(it);
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  auto it = playing_.find(voice);
  if (it == playing_.end() || it->second.paused == paused) return;
  it->second.paused = paused;
  if (paused)
    Mix_Pause(it->second.channel);
  else
    Mix_Resume(it->second.channel);
}

void SdlAudioBackend::SetGain(VoiceId voice, float volume, float groupGain) {
  auto it = playing_.find(voice);
  if (it == playing_.end()) return;
  Mix_Volume(it->second.channel, ChannelVolume(volume, groupGain));
}

void SdlAudioBackend::SetLoop(VoiceId voice, bool loop) {
  auto it = playing_.find(voice);
  if (it == playing_.end()) return;
  // A channel's repeat count is fixed once it plays; Update starts the clip again when a voice
  // that now loops has run out, and the audio system stops one that no longer loops at its end.
  it->second.loop = loop;
}

void SdlAudioBackend::Update() {
  for (auto& [id, p] : playing_) {
    if (!p.loop || p.paused || p.channel < 0 || Mix_Playing(p.channel)) continue;
    if (p.tail) {
      Mix_FreeChunk(p.tail);
      p.tail = nullptr;
    }
    Mix_PlayChannel(p.channel, p.whole, -1);
  }
}

}  // namespace engine
