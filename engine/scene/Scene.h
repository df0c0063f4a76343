// One loaded scene: its root objects and its container of services.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/services/Injector.h"

namespace engine {

class GameObject;
class Runtime;

enum class LoadSceneMode { Single, Additive };

// A scene as loaded: a name, its place in the build order, the root objects in sibling order and
// a child container in which the scene's installers bind what its components receive.
class Scene {
 public:
  Scene(std::string name, int buildIndex, Injector* projectContainer)
      : name_(std::move(name)), buildIndex_(buildIndex), container_(projectContainer) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  Injector& container() { return container_; }

 private:
  friend class Runtime;
  friend class SceneManager;
  friend class Transform;
  std::string name_;
  int buildIndex_;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
  Injector container_;
};

// Builds the objects of a scene. Objects created while it runs belong to the scene; their
// components are injected from the scene's container and woken when the builder returns, and
// start on the next frame, so every object of the scene exists before any Start.
using SceneBuilder = std::function<void(Runtime&, Scene&)>;

}  // namespace engine
