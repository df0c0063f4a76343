// A game object: a named node of a scene with a transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Scene;

// One node of a scene. Created through Runtime::CreateGameObject (or a prefab); owned by the
// runtime and destroyed through Runtime::Destroy. Its components run only while it is active
// in the hierarchy (it and all its parents active).
class GameObject final : public Object {
 public:
  GameObject(Runtime& runtime, std::string name, Scene* scene);
  ~GameObject() override;

  Runtime& runtime() const { return runtime_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activating wakes and enables the components below that were waiting; deactivating
  // disables them (their routines end).
  void SetActive(bool active);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    const auto& found = Lookup<T>();
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (void* c : Lookup<T>()) out.push_back(static_cast<T*>(c));
    return out;
  }
  // Calls f for each component of the type, without making a list (for per-frame walks).
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    for (void* c : Lookup<T>()) f(static_cast<T*>(c));
  }
  // This object first, then its parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) {
    for (Transform* t = &transform_; t; t = t->parent())
      if (includeInactive || t->gameObject().activeInHierarchy())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  // This object first, then its children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (Transform* child : transform_.children())
      if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  bool keptAcrossLoads() const;

 private:
  friend class Runtime;
  friend class Transform;
  friend class Component;
  void Attach(std::unique_ptr<Component> component);
  // Its activeInHierarchy, with the copy each component keeps of it for the frame's update walk:
  // the one place either is written, so the two never part.
  void SetActiveInHierarchy(bool active);
  // Look-ups by type are asked every frame (the UI walks its tree, the battle finds its views),
  // so each answer is kept until the components change.
  template <class T>
  const std::vector<void*>& Lookup() const {
    // Each asked-for type has a number (the same on every object), which finds its answer at once.
    const std::size_t slot = LookupSlot<T>();
    if (const std::vector<void*>* kept = KeptLookup(slot)) return *kept;
    std::vector<void*> found;
    for (auto& c : components_)
      if (T* t = Cast<T>(*c, slot)) found.push_back(t);
    if (slot >= lookupIndex_.size()) lookupIndex_.resize(slot + 1, 0);
    // Most answers are "none", which needs no list of its own.
    if (found.empty()) {
      lookupIndex_[slot] = kNoneFound;
      return kNone;
    }
    lookupFound_.push_back(std::move(found));
    lookupIndex_[slot] = static_cast<std::uint32_t>(lookupFound_.size());
    return lookupFound_.back();
  }
  const std::vector<void*>* KeptLookup(std::size_t slot) const {
    if (slot >= lookupIndex_.size()) return nullptr;
    const std::uint32_t at = lookupIndex_[slot];
    if (at == 0) return nullptr;
    return at == kNoneFound ? &kNone : &lookupFound_[at - 1];
  }
  // Calls f for each component of the type with the kept answer when there is one, else without
  // keeping one: a search through every object of the scene asks most of them only once.
  template <class T, class F>
  void VisitComponents(F&& f) const {
    if (const std::vector<void*>* kept = KeptLookup(LookupSlot<T>())) {
      for (void* c : *kept) f(static_cast<T*>(c));
      return;
    }
    for (auto& c : components_)
      if (T* t = Cast<T>(*c, LookupSlot<T>())) f(t);
  }
  // c as a T, or null. A cast that fails walks the whole class tree, and whether it fails is a
  // fact about c's class, so the runtime keeps the classes that are no T and asks no further.
  template <class T>
  T* Cast(Component& c, std::size_t slot) const {
    if (KnownApart(c, slot)) return nullptr;
    T* t = dynamic_cast<T*>(&c);
    if (!t) NoteApart(c, slot);
    return t;
  }
  bool KnownApart(const Component& c, std::size_t slot) const;
  void NoteApart(const Component& c, std::size_t slot) const;
  void ForgetLookups() {
    lookupIndex_.clear();
    lookupFound_.clear();
  }
  static std::size_t NextLookupSlot();
  template <class T>
  static std::size_t LookupSlot() {
    static const std::size_t slot = NextLookupSlot();
    return slot;
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    CollectBelow<T>(out, includeInactive, LookupSlot<T>());
  }
  // CollectInChildren past the test of this object, for walks through whole boards: kept answers
  // are read in place and an inactive child is passed over before the call.
  template <class T>
  void CollectBelow(std::vector<T*>& out, bool includeInactive, std::size_t slot) {
    const std::vector<void*>* kept = KeptLookup(slot);
    for (void* c : kept ? *kept : Lookup<T>()) out.push_back(static_cast<T*>(c));
    for (Transform* child : transform_.children()) {
      GameObject& go = child->gameObject();
      if (includeInactive || go.activeInHierarchy_) go.CollectBelow<T>(out, includeInactive, slot);
    }
  }

  Runtime& runtime_;
  Transform transform_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dead_ = false;  // its destruction ran; freed at the end of the destroy step
  std::vector<std::unique_ptr<Component>> components_;
  // By LookupSlot: 1 + the place in lookupFound_, kNoneFound for an answer of none, or 0.
  mutable std::vector<std::uint32_t> lookupIndex_;
  mutable std::vector<std::vector<void*>> lookupFound_;
  static constexpr std::uint32_t kNoneFound = UINT32_MAX;
  static const std::vector<void*> kNone;
};

}  // namespace engine
