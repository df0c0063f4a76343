// The plain values the game services hand back and forth: set-up, status, players.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// How a request to the game services ended.
enum class ServiceStatus { Success, NotAuthorized, Timeout, NetworkError, InternalError, InvalidRequest };

std::string_view ToString(ServiceStatus status);

// Set before the client is initialised.
struct GameServicesConfig {
  bool enableSavedGames = false;
  bool debugLogging = false;
};

// The player of this device as the game services know him. `exists` once the client is active;
// the name and id are filled once he is signed in.
struct LocalUser {
  bool exists = false;
  bool authenticated = false;
  std::string userName;
  std::string id;
};

struct UserProfile {
  std::string id;
  std::string userName;
};

}  // namespace platform
