// Looking for a sound server or card without starting SDL's audio.
#include "engine/sdl/SoundOutput.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

bool SoundOutputPresent() {
  // A driver named by the user is tried as asked.
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;
  std::error_code ec;
  // A sound server (PulseAudio, PipeWire) plays even where the kernel lists no card of its own.
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path dir(runtime);
    if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec))
      return true;
  }
  // The kernel's list of cards: "--- no soundcards ---", or no list at all without ALSA.
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  if (!cards || !std::getline(cards, first)) return false;
  return first.find("no soundcards") == std::string::npos;
}

}  // namespace engine
