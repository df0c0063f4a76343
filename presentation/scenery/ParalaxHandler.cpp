// The parallax layers.
#include "presentation/scenery/ParalaxHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace {

// Places each layer at a blend of its recorded start and the spot that would keep its first offset
// from the camera. TakeStartPositions records both references and LateUpdate only reads them,
// computing each place afresh so that no error builds up from frame to frame.
engine::Vec3 Blend(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

}  // namespace

void ParalaxHandler::TakeStartPositions() {
  engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return;
  const engine::Vec3 c = camera->transform().position();
  for (ParalaxElement& e : _pralaxElements) {
    if (!e.Object) continue;
    const engine::Vec3 p = e.Object->transform().position();
    e._startPos = e._previousPos = p;
    e._startDif = engine::Vec3{c.x, c.y, p.z} - p;
  }
}

void ParalaxHandler::LateUpdate() {
  engine::Camera* camera = engine::Camera::main(runtime());
  if (!camera) return;
  const engine::Vec3 c = camera->transform().position();
  for (ParalaxElement& e : _pralaxElements) {
    if (!e.Object) continue;
    engine::Transform& layer = e.Object->transform();
    const engine::Vec3 target = engine::Vec3{c.x, c.y, layer.position().z} - e._startDif;
    // A layer made at x 2 with the camera at 0 has offset -2; with the camera at 10 the target is
    // 12, and power 0.25 gives 2 + 10 * 0.25 = 4.5.
    const engine::Vec3 placed = Blend(e._startPos, target, e.paralaxPower);
    layer.SetPosition(placed);
    e._previousPos = placed;
  }
}
