// Game objects: activation and component attachment.
#include "engine/core/GameObject.h"

#include <atomic>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace engine {

// Carries activation and attachment from a game object to the runtime, and keeps each component's
// copy of the active state in step. Type look-ups share kNone as their empty answer and rely on
// the slot numbers and failed-cast records reached from here.
const std::vector<void*> GameObject::kNone;

GameObject::GameObject(Runtime& runtime, std::string name, Scene* scene)
    : runtime_(runtime), transform_(*this), scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // activeSelf_ is already new when the runtime hears of the change; setting the same value again
  // returned above.
  runtime_.OnActiveChanged(*this);
}

void GameObject::SetActiveInHierarchy(bool active) {
  activeInHierarchy_ = active;
  for (const std::unique_ptr<Component>& c : components_) c->run_.objectActive = active;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  c.runtime_ = &runtime_;
  c.run_.objectActive = activeInHierarchy_;
  // Room for the few components an object mostly has (a malloc block holds three anyway).
  if (components_.empty()) components_.reserve(3);
  components_.push_back(std::move(component));
  // Kept answers, including those of none, were made without this component and would hide it from
  // GetComponent.
  ForgetLookups();
  runtime_.OnComponentAttached(c);
}

bool GameObject::KnownApart(const Component& c, std::size_t slot) const {
  return runtime_.KnownApart(typeid(c), slot);
}

void GameObject::NoteApart(const Component& c, std::size_t slot) const { runtime_.NoteApart(typeid(c), slot); }

std::size_t GameObject::NextLookupSlot() {
  static std::atomic<std::size_t> next{0};
  // fetch_add returns the old value, so the first type asked for gets slot 0 and the next slot 1.
  return next.fetch_add(1);
}

bool GameObject::keptAcrossLoads() const { return scene_ == &runtime_.scenes().keptScene(); }

}  // namespace engine
