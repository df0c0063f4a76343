// SHA-256 digests, so the local token store keeps no token in the clear.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The SHA-256 digest of some bytes as 64 lower-case hex digits (FIPS 180-4).
class Sha256 {
 public:
  static std::string Hex(std::string_view bytes);
};

}  // namespace platform
