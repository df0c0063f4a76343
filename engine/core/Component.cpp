// Components: routines, delayed calls and enable state.
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

// Forwards a component's calls to the runtime and scheduler of the game object it is attached to,
// and keeps its own records of what it started. Routines go into routines_ and delayed calls into
// invokes_, so that they can later be stopped, cancelled or asked about. Before attachment
// gameObject_ and runtime_ are null: methods that test them then do little or nothing, while
// transform, name and the default Update and LateUpdate need an attached component.
Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (gameObject_)
    gameObject_->runtime().SetComponentEnabled(*this, enabled);
  else
    run_.enabled = enabled;
}

void Component::RestUpdates() {
  if (runtime_) runtime_->Rest(*this);
}

void Component::ResumeUpdates() {
  if (runtime_) runtime_->Resume(*this);
}

std::uint64_t Component::TakeMissedUpdates() const { return runtime_ ? runtime_->TakeMissed(*this) : 0; }

// The flag picks the list: false for Update, true for LateUpdate.
void Component::Update() { runtime_->ForgetClassUpdates(*this, false); }
void Component::LateUpdate() { runtime_->ForgetClassUpdates(*this, true); }

std::string Component::TypeName() const {
  int status = 0;
  char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && demangled ? demangled : typeid(*this).name();
  // The demangled buffer comes from malloc and is the caller's to free; freeing null after a
  // failed demangle does nothing.
  std::free(demangled);
  return out;
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string name) {
  if (!gameObject_ || IsDestroyRequested() || !gameObject_->activeInHierarchy()) {
    if (gameObject_)
      runtime().log().Warning("Routine " + name + " not started: '" + this->name() + "' is inactive or destroyed");
    return {};
  }
  // Finished routines are dropped on each start, which keeps the list from growing over a long
  // life.
  PruneRoutines();
  RoutineHandle h = runtime().scheduler().Start(std::move(routine), this, std::move(name));
  // The handle holds its state weakly, so it is locked to get the shared pointer that routines_
  // keeps.
  if (auto s = h.state_.lock()) routines_.push_back(std::move(s));
  return h;
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (gameObject_) runtime().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
  if (!gameObject_) return;
  // The list is moved out first: a routine started while these are being stopped goes into the
  // emptied member, leaving this loop's list untouched.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& s : routines) runtime().scheduler().Stop(s);
}

void Component::PruneRoutines() {
  std::erase_if(routines_, [](const auto& s) { return s->done || s->stopped; });
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> call) {
  if (!gameObject_ || IsDestroyRequested()) return;
  auto& scheduler = runtime().scheduler();
  // The id is known only after scheduling; the entry is found by it when the call fires.
  auto id = std::make_shared<Scheduler::TimerId>(0);
  *id = scheduler.After(delay, [this, id, call = std::move(call)] {
    // The entry goes before the call runs, so inside the call IsInvoking no longer counts it, and
    // the call may queue itself again under the same name.
    std::erase_if(invokes_, [&](const PendingInvoke& p) { return p.timer == *id; });
    runtime().SafeCall(*this, "Invoke", call);
  });
  invokes_.push_back({name, *id});
}

void Component::Invoke(const std::string& name, float delay) {
  auto it = invokables_.find(name);
  if (it == invokables_.end()) {
    if (gameObject_)
      runtime().log().Error("Trying to Invoke method: " + TypeName() + "." + name + " couldn't be called.");
    return;
  }
  Invoke(name, delay, it->second);
}

void Component::DefineInvokable(const std::string& name, std::function<void()> call) {
  invokables_[name] = std::move(call);
}

void Component::CancelInvoke(const std::string& name) {
  if (!gameObject_) return;
  auto& scheduler = runtime().scheduler();
  // Cancels and erases in one pass, taking out all pending calls of this name; an unknown name
  // changes nothing.
  std::erase_if(invokes_, [&](const PendingInvoke& p) {
    if (p.name != name) return false;
    scheduler.Cancel(p.timer);
    return true;
  });
}

void Component::CancelInvoke() {
  if (!gameObject_) return;
  for (auto& p : invokes_) runtime().scheduler().Cancel(p.timer);
  invokes_.clear();
}

bool Component::IsInvoking(const std::string& name) const {
  for (auto& p : invokes_)
    if (p.name == name) return true;
  return false;
}

bool Component::IsInvoking() const { return !invokes_.empty(); }

}  // namespace engine
