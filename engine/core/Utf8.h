// UTF-8 checks of text that comes from outside (files, other devices).
#pragma once

#include <string_view>

namespace engine {

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF, no cut-off sequence at the end.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
