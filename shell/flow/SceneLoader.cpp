// Scene changes through the loading scene.
#include "shell/flow/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/menus/UiTweens.h"
#include "shell/flow/SceneConstsName.h"

namespace Common {

namespace {

// Changes scene in two timed steps, driven by delayed calls and the sceneLoaded event. LoadScene
// stores the target and schedules the loading scene; when that has loaded, OnSceneLoaded schedules
// the target, and when the target has loaded it clears the name and hides the overlay. The state
// shared by these steps is sceneToGoNext_, which is empty while no change is pending.
constexpr float kChangeDelay = 0.35f;  // seconds before each of the two loads
constexpr float kOverlayFade = 0.35f;
constexpr float kMarkFadeIn = 0.4f;  // per mark, one after another
constexpr float kMarksFadeOut = 0.25f;

}  // namespace

void SceneLoader::Awake() { Instance = this; }

void SceneLoader::OnDestroy() {
  // Another loader may have taken Instance since, so it is cleared only if it still points here.
  if (Instance == this) Instance = nullptr;
}

void SceneLoader::OnEnable() {
  KeepUntilDisabled(runtime().scenes().sceneLoaded.Subscribe(
      [this](const std::string& name, engine::LoadSceneMode) { OnSceneLoaded(name); }));
}

bool SceneLoader::loaderShown() const { return canvasGroup && canvasGroup->gameObject().activeSelf(); }

void SceneLoader::LoadScene(const std::string& sceneName) {
  // An empty name also ends here while nothing is pending, as the pending name is then empty too.
  if (sceneName == sceneToGoNext_) return;
  sceneToGoNext_ = sceneName;
  ShowLoader();
  DelayedChange(SceneConstsName::LoadingScene);
}

void SceneLoader::DelayedChange(const std::string& sceneName) {
  // The name is captured by value because the caller's string may have changed or gone when the
  // delay ends; OnSceneLoaded passes sceneToGoNext_ itself.
  Invoke("DelayedChange", kChangeDelay, [this, sceneName] {
    if (runtime().scenes().LoadSceneAsync(sceneName)) return;
    runtime().log().Error("Scene loader: \"" + sceneName + "\" cannot be loaded; the loader is taken down");
    sceneToGoNext_.clear();
    HideLoader();
  });
}

void SceneLoader::OnSceneLoaded(const std::string& name) {
  if (name == SceneConstsName::LoadingScene) {
    runtime().FreeMemory();
    // The target is read only now, so a request that replaced the first one in the meantime is the
    // one scheduled.
    DelayedChange(sceneToGoNext_);
  } else if (!sceneToGoNext_.empty() && name == sceneToGoNext_) {
    sceneToGoNext_.clear();
    HideLoader();
  }
}

void SceneLoader::ShowLoader() {
  // HideLoader only pauses the sequence, so the old one is killed before a new one is built.
  loaderSequence_.Kill();
  if (!canvasGroup) return;
  engine::Runtime& rt = runtime();
  rt.Module<engine::TweenManager>().Kill(canvasGroup);
  canvasGroup->alpha = 0;
  canvasGroup->gameObject().SetActive(true);
  for (engine::Image* mark : cherries) mark->color = {1, 1, 1, 0};
  UiTweens::Alpha(rt, *canvasGroup, 1, kOverlayFade);
  loaderSequence_ = engine::Tween::NewSequence(rt);
  for (engine::Image* mark : cherries)
    loaderSequence_.Append(UiTweens::Alpha(rt, *mark, 1, kMarkFadeIn).SetEase(engine::Ease::OutQuart));
  // With three marks, they light up from 0, 0.4 and 0.8 s, fade out together from 1.2 s, and the
  // loop restarts at 1.45 s.
  const float allShown = static_cast<float>(cherries.size()) * kMarkFadeIn;
  for (engine::Image* mark : cherries)
    loaderSequence_.Insert(allShown, UiTweens::Alpha(rt, *mark, 0, kMarksFadeOut).SetEase(engine::Ease::OutQuart));
  loaderSequence_.SetLoops(-1, engine::LoopType::Restart).SetTarget(canvasGroup->gameObject().transform()).Play();
}

void SceneLoader::HideLoader() {
  if (!canvasGroup) return;
  engine::Runtime& rt = runtime();
  rt.Module<engine::TweenManager>().Kill(canvasGroup);
  UiTweens::Alpha(rt, *canvasGroup, 0, kOverlayFade).OnComplete([this] {
    // The marks keep moving during the fade and stop only once the overlay is fully transparent.
    loaderSequence_.Pause();
    canvasGroup->gameObject().SetActive(false);
  });
}

}  // namespace Common
