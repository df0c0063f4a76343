// Tweens of UI looks: canvas-group alpha, graphic colour and alpha, anchored position.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Runtime;
}  // namespace engine

// Each tween is keyed by the component it moves, so killing or completing that component's
// tweens finds it, and it stops when the component goes.
namespace UiTweens {

engine::TweenHandle Alpha(engine::Runtime& runtime, engine::CanvasGroup& group, float to, float duration);
engine::TweenHandle Alpha(engine::Runtime& runtime, engine::Graphic& graphic, float to, float duration);
engine::TweenHandle Colour(engine::Runtime& runtime, engine::Graphic& graphic, engine::Color to, float duration);
engine::TweenHandle AnchorPos(engine::Runtime& runtime, engine::RectTransform& rect, engine::Vec2 to, float duration);
engine::TweenHandle AnchorX(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration);
engine::TweenHandle AnchorY(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration);

}  // namespace UiTweens
