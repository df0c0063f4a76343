// Components: the behaviour attached to game objects, called by the runtime in its frame order.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Injector;
class Transform;

// Base of every behaviour. The runtime calls, in this order: Inject (scene objects and
// instantiated prefabs, before anything else), Awake (once, when the object is first active),
// OnEnable, Start (once, before the first Update, on the frame after the component came to life),
// Update and LateUpdate every frame while active and enabled, OnDisable, OnDestroy.
// A call that throws is logged and abandoned; the frame goes on.
//
// The frame walks only the components that have an Update (or LateUpdate) of their own: the
// default one tells the runtime there is none, and it is not called again. So an override never
// calls Component::Update() or Component::LateUpdate().
//
// Routines, delayed calls and subscriptions made through the component belong to it: routines end
// when it is disabled or destroyed; delayed calls and subscriptions end when it is destroyed.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Runtime& runtime() const { return *runtime_; }
  const std::string& name() const;

  bool enabled() const { return run_.enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return run_.enabled && run_.objectActive; }

  // Routines. Start runs the routine to its first wait at once.
  RoutineHandle StartCoroutine(Routine routine, std::string name = {});
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Delayed calls by name. Several pending calls of one name may queue. They are not stopped by
  // StopAllCoroutines nor by disabling; destroying the component drops them.
  void Invoke(const std::string& name, float delay, std::function<void()> call);
  // The call registered under this name with DefineInvokable.
  void Invoke(const std::string& name, float delay);
  void DefineInvokable(const std::string& name, std::function<void()> call);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // A listener that is removed when this component is destroyed.
  template <class... A, class F>
  void Listen(Event<A...>& event, F&& handler) {
    subscriptions_.push_back(event.Subscribe(std::forward<F>(handler)));
  }
  // Subscriptions made by OnEnable that should end at OnDisable can be kept here and cleared.
  void KeepUntilDisabled(Subscription s) { enableSubscriptions_.push_back(std::move(s)); }

 protected:
  // For an Update that has nothing to do for a stretch of frames but count them. Asked from the
  // component's own Update, RestUpdates takes it out of the frame's Update list until
  // ResumeUpdates. The rest also ends when the component stops running (disabled, its object
  // deactivated, a destroy asked for), when the frame's step differs from the last one and when a
  // frame is stepped inside another; asked anywhere else, it does nothing. TakeMissedUpdates
  // answers how many Update calls the rest took away since it last answered: one for every walk
  // of the frame's list that has passed the component's place, so a look during a walk sees what
  // the calls would have left.
  void RestUpdates();
  void ResumeUpdates();
  std::uint64_t TakeMissedUpdates() const;

  virtual void Inject(Injector& /*injector*/) {}
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults tell the runtime the class has none.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // The component's type name for log lines.
  virtual std::string TypeName() const;

 private:
  friend class Runtime;
  friend class GameObject;

  void PruneRoutines();

  GameObject* gameObject_ = nullptr;
  Runtime* runtime_ = nullptr;  // its object's, kept here: most updates ask for it
  bool injected_ = false;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  // What the frame's update walk reads of each listed component, side by side so that it reads
  // them as one word and need not load the component's object:
  // - enabled;
  // - objectActive, a copy of its object's activeInHierarchy, set on attaching and whenever the
  //   object's state changes, before any callback runs;
  // - started;
  // - destroying, a copy of the destroy request.
  struct RunFlags {
    bool enabled = true;
    bool objectActive = false;
    bool started = false;
    bool destroying = false;
  };
  static_assert(sizeof(RunFlags) == sizeof(std::uint32_t));
  RunFlags run_;
  // Enabled, active, started and not being destroyed: what the update walk calls.
  bool Runs() const {
    static constexpr RunFlags kRuns{true, true, true, false};
    std::uint32_t flags, runs;
    std::memcpy(&flags, &run_, sizeof flags);
    std::memcpy(&runs, &kRuns, sizeof runs);
    return flags == runs;
  }
  bool startQueued_ = false;
  std::size_t startSlot_ = 0;  // where it was queued in the runtime's start queue
  int updateSlot_ = -1;        // in the runtime's Update list
  int lateSlot_ = -1;          // in its LateUpdate list
  bool wantsUpdate_ = false;   // listed for Update whenever it is enabled and active
  bool wantsLateUpdate_ = false;
  std::uint64_t wakeSerial_ = 0;  // the order it woke in, which is the order the frame calls it
  bool restingUpdates_ = false;  // out of the Update list by RestUpdates
  // The runtime's update walks that had passed the component when the rest began (or when the
  // missed calls were last taken), and the calls missed by a rest that ended, not yet taken.
  mutable std::uint64_t restFrom_ = 0;
  mutable std::uint64_t restMissed_ = 0;

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  struct PendingInvoke {
    std::string name;
    std::uint64_t timer;
  };
  std::vector<PendingInvoke> invokes_;
  std::unordered_map<std::string, std::function<void()>> invokables_;
  std::vector<Subscription> subscriptions_;
  std::vector<Subscription> enableSubscriptions_;
};

}  // namespace engine
