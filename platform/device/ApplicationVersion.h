// The version of this build of the game.
#pragma once

#include <string_view>

namespace platform {

// Dotted integers, compared part by part with the newest released version.
inline constexpr std::string_view kApplicationVersion = "1.0.800";

}  // namespace platform
