// Scene loading and unloading.
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

// Queues scene loads and unloads as requests and carries out the due ones together in
// ApplyPending, so asking for a change doesn't itself tear down or build a scene. A load runs the
// registered builder with the runtime pointed at the new scene; an unload destroys the scene's
// objects before the scene leaves the loaded list. The kept scene is held outside that list, so a
// single load doesn't unload it and lookups by name don't find it.
SceneManager::SceneManager(Runtime& runtime)
    : runtime_(runtime), kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1, &runtime.injector())) {
  kept_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

// Registering a name again swaps its builder but keeps its position, so build indices already
// handed out stay valid.
void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  for (auto& [n, b] : registry_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  registry_.emplace_back(name, std::move(builder));
}

bool SceneManager::IsRegistered(const std::string& name) const { return GetBuildIndex(name) >= 0; }

int SceneManager::GetBuildIndex(const std::string& name) const {
  for (std::size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].first == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    runtime_.log().Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return false;
  }
  pending_.push_back({Request::Load, name, mode, runtime_.requestFrame(), nullptr});
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    runtime_.log().Error("Scene '" + name + "' couldn't be loaded because it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  // One frame later than LoadScene: asked for at request frame 10, this becomes due once
  // frameCount reaches 11.
  pending_.push_back({Request::Load, name, mode, runtime_.requestFrame() + 1, op});
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  if (!GetSceneByName(name)) {
    runtime_.log().Error("Scene '" + name + "' is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  // The mode is only a filler here; ApplyPending doesn't read it for an unload.
  pending_.push_back({Request::Unload, name, LoadSceneMode::Additive, runtime_.requestFrame(), op});
  return op;
}

std::string SceneManager::activeSceneName() const { return active_ ? active_->name() : std::string(); }

bool SceneManager::SetActiveScene(Scene* scene) {
  // Only a scene in the loaded list can become active, so null and the kept scene are refused.
  if (!scene || std::none_of(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; })) return false;
  active_ = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : loaded_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return loaded_[static_cast<std::size_t>(index)].get();
}

void SceneManager::ApplyPending() {
  if (pending_.empty()) return;
  const auto frame = runtime_.time().frameCount;
  std::vector<Request> due, later;
  for (auto& r : pending_) (r.notBeforeFrame <= frame ? due : later).push_back(std::move(r));
  // The queue is replaced before any request runs, so a request made by a builder or an event
  // handler lands in the new queue and waits for the next call instead of disturbing this loop.
  pending_ = std::move(later);
  for (auto& r : due) {
    if (r.kind == Request::Load) {
      DoLoad(r);
    } else {
      // The scene may have gone since the request, for example through an earlier single load in
      // this batch; the operation still completes, so a waiting caller isn't left hanging.
      if (Scene* s = GetSceneByName(r.name)) DoUnload(s);
      if (r.op) {
        r.op->isDone = true;
        r.op->progress = 1;
        r.op->completed.Raise();
      }
    }
  }
}

void SceneManager::DoLoad(const Request& r) {
  if (r.mode == LoadSceneMode::Single && !loaded_.empty()) {
    while (!loaded_.empty()) DoUnload(loaded_.back().get());
    // What the old scene saved, up to its last OnDestroy, is made durable between scenes, where
    // the player waits for a load anyway, rather than in the middle of play.
    runtime_.preferences().Flush();
  }
  auto owned = std::make_unique<Scene>(r.name, GetBuildIndex(r.name), &runtime_.injector());
  Scene* scene = owned.get();
  // Listed before its builder runs, so the builder can already find the scene by name, though
  // isLoaded stays false until the build is over.
  loaded_.push_back(std::move(owned));
  // An additive load takes over as active only when no scene is active.
  if (r.mode == LoadSceneMode::Single || !active_) active_ = scene;

  const SceneBuilder* builder = nullptr;
  for (auto& [n, b] : registry_)
    if (n == r.name) builder = &b;
  Scene* previous = runtime_.buildingScene_;
  runtime_.buildingScene_ = scene;
  {
    // The inner block ends this scope while buildingScene_ still points at the new scene, and
    // before the completion events below.
    Runtime::ConstructionScope scope(runtime_);
    try {
      if (builder && *builder) (*builder)(runtime_, *scene);
    } catch (const std::exception& e) {
      runtime_.log().Error("Exception while building scene " + r.name + ": " + e.what());
    }
  }
  runtime_.buildingScene_ = previous;
  scene->loaded_ = true;
  if (r.op) {
    r.op->isDone = true;
    r.op->progress = 1;
    r.op->completed.Raise();
  }
  sceneLoaded.Raise(r.name, r.mode);
}

void SceneManager::DoUnload(Scene* scene) {
  runtime_.DestroySceneObjects(*scene);
  std::string name = scene->name();
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& s) { return s.get() == scene; });
  if (it == loaded_.end()) return;
  // Keeps the scene alive until this function returns, while the list and the active scene are
  // already updated for sceneUnloaded handlers.
  std::unique_ptr<Scene> owned = std::move(*it);
  loaded_.erase(it);
  if (active_ == scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
  sceneUnloaded.Raise(name);
}

}  // namespace engine
