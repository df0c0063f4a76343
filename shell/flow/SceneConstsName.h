// The names of the game's scenes.
#pragma once

#include <string>

namespace Common {

// Gathers the scene names that other code loads and compares by; a constant can differ from its
// value, as MainMenu is "Start".
struct SceneConstsName {
  static inline const std::string FirstScene = "FirstScene";
  static inline const std::string MainMenu = "Start";
  static inline const std::string Game = "Game";
  static inline const std::string LoadingScene = "LoadingScene";
  static inline const std::string GoToNetworkScene = "GoToNetworkScene";

  SceneConstsName() = delete;
};

}  // namespace Common
