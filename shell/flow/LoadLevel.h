// Controls that change scene at once, without the loader.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Common {

// Loads the named scene in place of all scenes.
class LoadLevel : public engine::Component {
 public:
  void LoadLevelByName(const std::string& levelName);
  std::string TypeName() const override { return "LoadLevel"; }
};

// Loads "FirstScene" in place of all scenes: the game starts over.
class GoToFirstScene : public engine::Component {
 public:
  void LoadFirstScene();
  std::string TypeName() const override { return "GoToFirstScene"; }
};

}  // namespace Common
