// Base of everything that lives in a scene, and the handles that read null once it is gone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Runtime;

// An object of the scene (a game object or a component). Destruction is requested with
// Runtime::Destroy and takes effect at the end of the frame; from then on every Handle to it
// reads null.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int GetInstanceID() const { return id_; }
  // True from the Destroy request on (the object still exists until the end of the frame).
  bool IsDestroyRequested() const { return destroyRequested_; }
  // What a Handle watches: it expires with the object. Made by the first handle to the object (on
  // the main thread, like every other use of a scene object), so objects nobody holds a handle to
  // cost no token.
  std::weak_ptr<const void> LifeToken() const {
    if (!life_) life_ = std::make_shared<const int>(0);
    return life_;
  }
  // Counts the life tokens expired so far (objects destroyed that had a handle): while it reads
  // the same, no handle has turned null (a tween target checks its object only when it moved on).
  static std::uint64_t livesEnded() { return livesEnded_.load(std::memory_order_relaxed); }

 protected:
  friend class Runtime;
  bool destroyRequested_ = false;

 private:
  static inline std::atomic<std::uint64_t> livesEnded_{0};
  mutable std::shared_ptr<const int> life_;
  int id_;
};

// A reference to an object that reads null once the object has been destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : ptr_(object) {
    if (object) life_ = object->LifeToken();
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine
