// The dependency-injection container: single instances bound by type, or by type and name.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>

namespace engine {

// Holds the shared services of the game (project level) or of one scene (a child container whose
// look-ups fall back to its parent). Components receive what they need in Component::Inject.
class Injector {
 public:
  explicit Injector(Injector* parent = nullptr) : parent_(parent) {}
  Injector(const Injector&) = delete;
  Injector& operator=(const Injector&) = delete;

  // Binds an instance owned elsewhere. A second binding of the same type and name replaces the
  // first (a new scene's hub replaces the last one's) and returns false.
  template <class T>
  bool Bind(T* instance, const std::string& id = {}) {
    auto [it, fresh] = bindings_.insert_or_assign(Key{typeid(T), id}, Binding{instance, nullptr});
    (void)it;
    return fresh;
  }
  // Binds an instance the container keeps alive.
  template <class T>
  T* BindOwned(std::shared_ptr<T> instance, const std::string& id = {}) {
    T* raw = instance.get();
    bindings_.insert_or_assign(Key{typeid(T), id}, Binding{raw, std::move(instance)});
    return raw;
  }
  template <class T>
  void Unbind(const std::string& id = {}) {
    bindings_.erase(Key{typeid(T), id});
  }

  template <class T>
  T* TryResolve(const std::string& id = {}) const {
    for (const Injector* c = this; c; c = c->parent_)
      if (auto it = c->bindings_.find(Key{typeid(T), id}); it != c->bindings_.end())
        return static_cast<T*>(it->second.instance);
    return nullptr;
  }
  // Throws std::runtime_error when nothing is bound: a missing service is a wiring fault.
  template <class T>
  T& Resolve(const std::string& id = {}) const {
    if (T* t = TryResolve<T>(id)) return *t;
    throw std::runtime_error("Unable to resolve " + std::string(typeid(T).name()) +
                             (id.empty() ? "" : " '" + id + "'"));
  }

  Injector* parent() const { return parent_; }

 private:
  using Key = std::pair<std::type_index, std::string>;
  struct Binding {
    void* instance;
    std::shared_ptr<void> owned;
  };
  Injector* parent_;
  std::map<Key, Binding> bindings_;
};

}  // namespace engine
