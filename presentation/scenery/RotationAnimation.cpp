// The turning decoration.
#include "presentation/scenery/RotationAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"

void RotationAnimation::Start() { StartCoroutine(Turn(), "Turn"); }

engine::Routine RotationAnimation::Turn() {
  for (;;) {
    engine::Transform& t = transform();
    engine::Vec3 e = t.localEulerAngles();
    // About (0, 0, -1) of its own space: the angle about z falls.
    e.z -= _rotationSpeed * static_cast<float>(runtime().time().deltaTime);
    t.SetLocalEulerAngles(e);
    co_await engine::Wait::EndOfFrame();
  }
}
