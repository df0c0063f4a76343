// The two output groups of the audio mixer.
#pragma once

#include <string_view>

namespace engine {

// Every source plays through one group; the mixer sets each group's level.
enum class AudioGroup { Music, Effects };

constexpr std::string_view AudioGroupName(AudioGroup group) { return group == AudioGroup::Music ? "Music" : "Effects"; }

}  // namespace engine
