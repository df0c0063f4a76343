// Whether a point of a sprite's quad is opaque, for alpha-tested UI hits.
#pragma once

#include "engine/core/Math.h"

namespace engine {

struct SpriteDef;

// The opacity (0..1) of a sprite at a point of its quad, given in pixels about the quad's centre.
// Generated shapes are opaque inside the outline the renderer fills (a ring only on its band) and
// transparent outside it; image files carry no pixels here and count as opaque. A null sprite is
// a plain opaque rectangle. The sprite's own colour alpha scales the result.
float ShapeOpacityAt(const SpriteDef* sprite, Vec2 quadSize, Vec2 pointFromCentre);

}  // namespace engine
