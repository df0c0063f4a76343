// The UI motions the advert views are made of.
#pragma once

#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class RectTransform;
class Runtime;
}  // namespace engine

namespace Ads {

// The rectangle's anchored y, keyed by the rectangle (killed and completed with its tweens).
engine::TweenHandle AnchorPosY(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration);
// The graphic's alpha, keyed by the graphic.
engine::TweenHandle FadeAlpha(engine::Runtime& runtime, engine::Graphic& graphic, float to, float duration);

}  // namespace Ads
