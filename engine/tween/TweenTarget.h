// What a tween animates, as the key that kills or completes it and the life that stops it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Names the target of a tween. Made from an object (a game object or a component), the object is
// both the key that TweenManager::Kill and Complete look for and a life: once the object is
// destroyed the tween stops without touching it. A transform stands for its game object, so
// every motion of one object shares one key. Any other pointer is a plain id with no life (the
// tween never stops on its own); an empty target matches nothing.
class TweenTarget {
 public:
  TweenTarget() = default;
  TweenTarget(std::nullptr_t) {}
  TweenTarget(const Object* object);
  TweenTarget(const Transform* transform);
  TweenTarget(const Transform& transform) : TweenTarget(&transform) {}
  TweenTarget(const void* id) : key_(id) {}

  const void* key() const { return key_; }
  bool empty() const { return key_ == nullptr; }
  // True when the target was an object that has been destroyed since. Every running tween asks
  // each frame; the object's token is read again only after some object's life ended.
  bool Gone() const {
    if (!hasLife_) return false;
    const std::uint64_t ended = Object::livesEnded();
    if (aliveAt_ == ended) return false;
    if (life_ == nullptr) return true;
    aliveAt_ = ended;
    return false;
  }
  // True when the target is an object that still exists on an object inactive in the hierarchy:
  // nothing written to it shows.
  bool Hidden() const;
  bool operator==(const TweenTarget& o) const { return key_ == o.key_; }

 private:
  // Read by every frame's Gone(): Object::livesEnded() when the object was last found alive.
  mutable std::uint64_t aliveAt_ = 0;
  bool hasLife_ = false;
  const void* key_ = nullptr;
  Handle<Object> life_;
  // The object itself, or the component's; found on the first Hidden() (targets are made far
  // more often than asked) and read only while life_ holds.
  mutable const GameObject* owner_ = nullptr;
  mutable bool ownerFound_ = false;
};

}  // namespace engine
