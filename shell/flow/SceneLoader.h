// Scene changes behind an animated loader, through the empty loading scene.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Common {

// The one way to change scene with the loader: covers the screen (the overlay fades in over
// 0.35 s while its marks light up one after another), loads "LoadingScene" 0.35 s later, frees
// memory there, loads the wanted scene 0.35 s after that and fades the overlay out once that scene
// has loaded. A request for the scene already on its way is dropped; a request for another one
// replaces it. A scene that cannot be loaded (not known to the game) hides the loader, logs, and
// clears the pending name, so the screen is never left covered and the name can be asked for
// again. Lives across scene changes on an object of its own; `Instance` is set while it exists.
class SceneLoader : public engine::Component {
 public:
  static inline SceneLoader* Instance = nullptr;

  engine::CanvasGroup* canvasGroup = nullptr;  // the overlay, on a child object
  std::vector<engine::Image*> cherries;        // the marks of the loader animation

  void LoadScene(const std::string& sceneName);
  const std::string& sceneToGoNext() const { return sceneToGoNext_; }
  bool loaderShown() const;

  std::string TypeName() const override { return "SceneLoader"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(const std::string& name);
  void DelayedChange(const std::string& sceneName);
  void ShowLoader();
  void HideLoader();

  std::string sceneToGoNext_;
  engine::Sequence loaderSequence_;
};

}  // namespace Common
