// Press callbacks: waking a handler makes sure the router that feeds it exists.
#include "engine/physics/ColliderPressHandler.h"

#include "engine/core/Runtime.h"
#include "engine/physics/ColliderPressRouter.h"

namespace engine {

void ColliderPressHandler::Awake() { runtime().Module<ColliderPressRouter>(); }

}  // namespace engine
