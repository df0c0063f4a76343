// The runtime: everything of one running game, stepped one frame at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Injector.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clocks.h"

namespace engine {

class Component;

struct RuntimeOptions {
  std::unique_ptr<TimeSource> timeSource;    // default: manual time
  std::unique_ptr<Preferences> preferences;  // default: in memory
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;                      // where the player's files live
  std::filesystem::path assetDir = DataTables::ShippedAssetDir();  // the game's read-only data
};

// Makes the objects of a prefab under `parent` (may be null) and returns the root.
using PrefabFactory = std::function<GameObject*(Runtime&, GameObject* parent)>;

// Owns the scene manager, the clocks, the scheduler, the services and every game object.
// Nothing in the engine is a hidden global: whatever the game needs is reached from here.
//
// Step(dt) is one frame, always in this order: main-thread queue and input → Start for new
// components → Update → routines and delayed calls → tweens → LateUpdate → end-of-frame routines →
// pending destroys and scene loads → render → a preferences flush when one is due. Back ends hook the input, tween and render steps.
class Runtime {
 public:
  static constexpr double kFixedStep = 1.0 / 30.0;

  explicit Runtime(RuntimeOptions options = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  void Step(double dt = kFixedStep);

  // Objects. A new object without a parent belongs to the scene being built, else the active one.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  // Destroys at the end of this frame, or after `delay` seconds of game time. Destroying an object
  // destroys its children; destroying a component removes it alone.
  void Destroy(Object* object, double delay = 0);
  void DontDestroyOnLoad(GameObject* object);

  // A search through every object: it keeps no answer on the objects it passes.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& go : objects_) {
      if (!Findable(*go, includeInactive)) continue;
      T* found = nullptr;
      go->template VisitComponents<T>([&](T* c) {
        if (!found) found = c;
      });
      if (found) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& go : objects_)
      if (Findable(*go, includeInactive)) go->template VisitComponents<T>([&](T* c) { out.push_back(c); });
    return out;
  }
  // Active objects only.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

  // Prefabs by path.
  void RegisterPrefab(const std::string& path, PrefabFactory factory);
  bool HasPrefab(const std::string& path) const;
  // Nothing (and a log line) for an unknown path. The instance is injected and woken before this
  // returns, like a scene's objects.
  GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr,
                          std::optional<Vec3> position = std::nullopt, std::string name = {});

  // While a scope is open, new components wait; when the outermost scope closes they are
  // injected (from their scene's container) and then woken, in creation order.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Runtime& r) : r_(r) { ++r_.constructionDepth_; }
    ~ConstructionScope() { r_.EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Runtime& r_;
  };

  // Services.
  Logger& log() { return log_; }
  const FrameClock& time() const { return frame_; }
  void SetTimeScale(double scale) { frame_.timeScale = scale; }
  DeviceClock& deviceClock() { return deviceClock_; }
  const MonotonicClock& monotonic() const { return monotonic_; }
  TimeSource& timeSource() { return *timeSource_; }
  Scheduler& scheduler() { return scheduler_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  Injector& injector() { return injector_; }
  Random& random() { return random_; }
  Preferences& preferences() { return *preferences_; }
  SceneManager& scenes() { return scenes_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& assetDir() const { return assetDir_; }

  // Engine systems that live as long as the runtime (tweens, input, audio, ...): made on first use
  // with the runtime as their one argument, and destroyed after the last game object.
  template <class T>
  T& Module() {
    if (T* found = FindModule<T>()) return *found;
    return MakeModule<T>();
  }
  template <class T>
  T* FindModule() const {
    // Asked every frame: a slot per module type, so no look-up by type name.
    const std::size_t slot = ModuleSlot<T>();
    return slot < moduleSlots_.size() ? static_cast<T*>(moduleSlots_[slot]) : nullptr;
  }

  // Application.
  void Quit() { quitRequested_ = true; }
  // Destroys every object at once (kept ones too), with the usual disable and destroy calls; the
  // modules stay. The game calls it before the services its objects use go away.
  void DestroyAllObjects();
  bool quitRequested() const { return quitRequested_; }
  void SetApplicationFocus(bool focused);
  // Runs the free-memory hooks (a loading scene calls it between two scenes).
  void FreeMemory();
  Event<> freeMemory;

  // Back-end steps of the frame.
  Event<> inputStep;
  Event<> tweenStep;
  Event<> renderStep;

  std::size_t objectCount() const { return objects_.size(); }
  // The frame a request made now belongs to: this one inside Step, else the next.
  std::int64_t requestFrame() const { return frame_.frameCount + (inStep_ ? 0 : 1); }

  // For the engine's own classes.
  void OnComponentAttached(Component& c);
  void OnActiveChanged(GameObject& go);
  void SetComponentEnabled(Component& c, bool enabled);
  // Whether the objects of a component class are known not to be of the look-up type of slot
  // (GameObject's look-ups): the answer is the class's, found by its first object.
  bool KnownApart(const std::type_info& type, std::size_t slot) const;
  void NoteApart(const std::type_info& type, std::size_t slot);
  template <class F>
  void SafeCall(Component& c, const char* what, F&& f) {
    try {
      f();
    } catch (const std::exception& e) {
      ReportException(c, what, e.what());
    } catch (...) {
      ReportException(c, what, "unknown exception");
    }
  }

 private:
  friend class SceneManager;
  friend class Component;
  // Each module type's place in moduleSlots_, the same in every runtime.
  static std::size_t NextModuleSlot();
  template <class T>
  static std::size_t ModuleSlot() {
    static const std::size_t slot = NextModuleSlot();
    return slot;
  }
  void RememberModule(std::size_t slot, void* module);
  // The first use of a module: kept out of line, so that the every-frame look-up stays small.
  template <class T>
  [[gnu::noinline]] T& MakeModule() {
    auto it = modules_.find(typeid(T));
    if (it == modules_.end()) {
      auto owned = std::make_shared<T>(*this);
      it = modules_.emplace(typeid(T), owned).first;
      moduleOrder_.push_back(owned);
    }
    T* module = static_cast<T*>(it->second.get());
    RememberModule(ModuleSlot<T>(), module);
    return *module;
  }
  static bool Findable(const GameObject& go, bool includeInactive) {
    return !go.IsDestroyRequested() && (includeInactive || go.activeInHierarchy());
  }
  void ReportException(Component& c, const char* what, const char* message);
  void EndConstruction();
  void Wake(Component& c);
  void EnableCall(Component& c);
  void DisableCall(Component& c);
  // The calls for an object that turned inactive (or active) in the hierarchy.
  void CallTurnedOff(GameObject& go);
  void CallTurnedOn(GameObject& go);
  void RunStarts();
  void RunUpdates(bool late);
  template <bool Late>
  void Walk();
  // c's default call is running: its class has no such call, so c leaves that update list and
  // the class's objects woken later are not put in it.
  void ForgetClassUpdates(Component& c, bool late);
  // Puts c into the update lists it wants, at its place in the waking order, or takes it out.
  void List(Component& c);
  void Unlist(Component& c);
  void Insert(std::vector<Component*>& list, Component& c, int Component::*slot);
  // Closes the holes of an update list, renumbering the components' slots.
  static void Compact(std::vector<Component*>& list, int Component::*slot);
  // Rests of the Update list (Component::RestUpdates): Resume lists c again; EndRest only ends the
  // count of its missed calls.
  void Rest(Component& c);
  void Resume(Component& c);
  void EndRest(Component& c);
  void ResumeAll();
  std::uint64_t TakeMissed(const Component& c) const;
  // The update walks that have passed c's place: a walk under way counts once it is past it.
  std::uint64_t WalksPassed(const Component& c) const;
  void ApplyDestroys();
  [[gnu::noinline]] void ApplyPendingDestroys();
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);
  void MarkDestroy(GameObject& go);
  void DestroySceneObjects(Scene& scene);

  Logger log_;
  std::unique_ptr<TimeSource> timeSource_;
  FrameClock frame_;
  DeviceClock deviceClock_;
  MonotonicClock monotonic_;
  Scheduler scheduler_;
  MainThreadQueue mainThread_;
  Injector injector_;
  Random random_;
  std::unique_ptr<Preferences> preferences_;
  std::filesystem::path dataDir_;
  std::filesystem::path assetDir_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  // The components the frame calls, in the order they woke. Only enabled components on active
  // objects are listed (a disabled or hidden one leaves a hole and comes back at its place when it
  // is enabled again), so the frame does not look at idle ones. Once one object's default Update
  // (or LateUpdate) has run, its class is known to have none: each of its objects leaves that list
  // after its own first default call, and those woken later are not listed.
  // Holes are closed after the destroys, never while a list is walked.
  std::vector<Component*> updateList_;
  std::vector<Component*> lateList_;
  std::uint64_t nextWakeSerial_ = 1;
  // A walk of an update list under way (walks nest when an Update steps the runtime again): a
  // component listed during it is called this frame exactly when it woke after the one being
  // called and before the walk began.
  struct UpdateWalk {
    std::vector<Component*>* list;
    std::size_t index, end;
    std::uint64_t current, endSerial;
    UpdateWalk* outer;
    bool moved;  // Insert moved entries of the list since the walk last looked
  };
  UpdateWalk* walk_ = nullptr;
  // Classes known to have no Update (bit 1) or no LateUpdate (bit 2): one object's default call
  // ran, so none of them is listed again (Update is virtual: every object of a class shares it).
  // Keyed by the address of the class's type record, which the whole game shares: a record at
  // another address would only list its objects until their own default call.
  std::unordered_map<const std::type_info*, unsigned char> noUpdateClasses_;
  // The components resting out of the Update list, the walks of that list begun so far, and the
  // step of the last frame (a rest lasts while the step stays the same).
  std::vector<Component*> resters_;
  std::uint64_t updateWalks_ = 0;
  double lastDeltaTime_ = 0;
  // By component class (its type record), by look-up slot: objects of the class are no such type.
  std::unordered_map<const std::type_info*, std::vector<bool>> apart_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> constructed_;
  std::vector<GameObject*> destroyObjects_;
  std::size_t dying_ = 0;  // objects whose destruction ran, still in objects_
  std::vector<Component*> destroyComponents_;
  std::map<std::string, PrefabFactory> prefabs_;
  int constructionDepth_ = 0;
  Scene* buildingScene_ = nullptr;
  bool quitRequested_ = false;
  bool inStep_ = false;
  bool hasHoles_ = false;

  std::map<std::type_index, std::shared_ptr<void>> modules_;
  std::vector<void*> moduleSlots_;                  // by ModuleSlot<T>(), null where not made
  std::vector<std::shared_ptr<void>> moduleOrder_;  // destroyed newest first

  SceneManager scenes_;  // last: its destructor destroys the remaining objects
};

}  // namespace engine
