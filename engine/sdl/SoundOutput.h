// Whether the machine can play sound, and the entry point of the sound module.
#pragma once

namespace engine {

class AudioBackend;
class Logger;

// Whether the machine has anything to play through: a sound server, a card, or a driver named in
// SDL_AUDIODRIVER.
bool SoundOutputPresent();

// The sound module (SDL2_mixer and the codec libraries it brings, several megabytes once mapped)
// is loaded by the window only when there is sound output to play through. Its one entry point
// makes the audio back end; the caller owns what it returns.
using OpenSoundFunction = AudioBackend* (*)(Logger& log);
inline constexpr const char* kOpenSoundSymbol = "tuvrik_open_sound";
inline constexpr const char* kSoundModuleFile = "libtuvrik_sound.so";

}  // namespace engine
