// The vertical spin.
#include "presentation/scenery/Rotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {
// Advances an angle read once at Start and writes it back whole each frame, so a rotation set from
// elsewhere is overwritten.
constexpr float kDegreesPerSecond = 100;
}  // namespace

void Rotate::Start() { angle = transform().eulerAngles(); }

void Rotate::Update() {
  angle.y += kDegreesPerSecond * static_cast<float>(runtime().time().deltaTime);
  transform().SetEulerAngles(angle);
}
