// Tween targets from objects and transforms.
#include "engine/tween/TweenTarget.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

TweenTarget::TweenTarget(const Object* object) {
  if (!object) return;
  // The handle only watches the object's life; it is never written through.
  life_ = Handle<Object>(const_cast<Object*>(object));
  hasLife_ = true;
  aliveAt_ = Object::livesEnded();  // it lives: its token was just taken
  key_ = object;
}

bool TweenTarget::Hidden() const {
  const Object* object = life_.get();
  if (!object) return false;
  if (!ownerFound_) {
    ownerFound_ = true;
    if (const auto* go = dynamic_cast<const GameObject*>(object))
      owner_ = go;
    else if (const auto* component = dynamic_cast<const Component*>(object))
      owner_ = &component->gameObject();
  }
  return owner_ && !owner_->activeInHierarchy();
}

TweenTarget::TweenTarget(const Transform* transform)
    : TweenTarget(transform ? static_cast<const Object*>(&transform->gameObject()) : nullptr) {}

}  // namespace engine
