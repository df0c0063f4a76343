// Loading and unloading named scenes, applied at one point of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

// The state of an asynchronous load or unload.
struct AsyncOperation {
  std::string sceneName;
  bool isDone = false;
  float progress = 0;
  Event<> completed;
};

// Scenes registered by name with a builder (their order is the build order). Requests are applied
// at the end of the frame, after pending destroys: LoadScene within the frame of the request,
// LoadSceneAsync one frame later (so a loading screen can show for a frame), UnloadSceneAsync
// within the frame. A single load unloads every loaded scene but the one holding the objects kept
// across loads. Each load raises sceneLoaded with the scene's name once its objects are awake.
class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime);
  ~SceneManager();

  void Register(const std::string& name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;

  // Returns false (and logs) for a scene that is not registered.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Nothing (and a log line) for a scene that is not registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  std::string activeSceneName() const;
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetSceneAt(int index) const;
  int sceneCount() const { return static_cast<int>(loaded_.size()); }
  int GetBuildIndex(const std::string& name) const;
  // Holds the objects kept across scene loads; never unloaded.
  Scene& keptScene() { return *kept_; }

  Event<const std::string&, LoadSceneMode> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Called by the runtime at the scene-load point of the frame.
  void ApplyPending();
  bool HasPending() const { return !pending_.empty(); }

 private:
  struct Request {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode;
    std::int64_t notBeforeFrame;
    std::shared_ptr<AsyncOperation> op;
  };
  void DoLoad(const Request& r);
  void DoUnload(Scene* scene);

  Runtime& runtime_;
  std::vector<std::pair<std::string, SceneBuilder>> registry_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::unique_ptr<Scene> kept_;
  Scene* active_ = nullptr;
  std::vector<Request> pending_;
};

}  // namespace engine
