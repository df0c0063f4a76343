// Who plays on this machine, for the local game services.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/local/StateFile.h"

namespace engine {
class Logger;
}

namespace platform {

// The local player's id and name. The id is made once per data folder ("<prefix><16 hex digits>")
// and kept in its file, so scores and saved games stay his across restarts; the name comes from a
// setting or else the system's user name, cleaned, because both end up on screens and in files.
class LocalPlayerIdentity {
 public:
  static constexpr std::size_t kMaxNameBytes = 32;

  LocalPlayerIdentity(std::filesystem::path file, engine::Logger& log, std::string idPrefix);

  // The kept id, made and saved on first use.
  const std::string& id();

  // The setting when it has anything printable in it, else the system user's name, else "Player".
  static std::string NameFor(std::string_view setting);
  // Control characters removed, blanks trimmed, cut to kMaxNameBytes on a character boundary.
  static std::string CleanName(std::string_view raw);

 private:
  bool Valid(std::string_view id) const;

  StateFile file_;
  engine::Logger* log_;
  std::string prefix_;
  std::string id_;
};

}  // namespace platform
