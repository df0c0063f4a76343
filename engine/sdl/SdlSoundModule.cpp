// The sound module's entry point: the SDL2_mixer audio back end.
#include <type_traits>

#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SoundOutput.h"

extern "C" engine::AudioBackend* tuvrik_open_sound(engine::Logger& log) {
  static_assert(std::is_same_v<decltype(&tuvrik_open_sound), engine::OpenSoundFunction>);
  return new engine::SdlAudioBackend(log);
}
