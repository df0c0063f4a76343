// The tween builders: motions of transforms, generic values, timers and sequences.
#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Runtime;
class Transform;

// The value types a generic tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

// Makes tweens on the runtime's TweenManager. Each returns a handle to chain settings on; the
// tween starts moving with the runtime's next tween step (the same frame when made before it),
// reads its start value when its delay is over, and takes the manager's default ease.
//
// Transform tweens are keyed by the transform's game object and stop when it is destroyed. The
// one-axis forms leave the other axes free, so an x tween and a y tween can run together. Scales
// are local scales. Other owners (sprites, texts, UI) add their own helpers on top of To: give it
// the owning object as target, so the tween is killed, completed and stopped with it.
class Tween {
 public:
  static TweenHandle Move(Runtime& runtime, Transform& transform, Vec3 to, float duration);
  static TweenHandle MoveX(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle MoveY(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle MoveZ(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle LocalMove(Runtime& runtime, Transform& transform, Vec3 to, float duration);
  static TweenHandle LocalMoveX(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle LocalMoveY(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle LocalMoveZ(Runtime& runtime, Transform& transform, float to, float duration);

  static TweenHandle Scale(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle Scale(Runtime& runtime, Transform& transform, Vec3 to, float duration);
  static TweenHandle ScaleX(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle ScaleY(Runtime& runtime, Transform& transform, float to, float duration);
  static TweenHandle ScaleZ(Runtime& runtime, Transform& transform, float to, float duration);

  // Euler angles in degrees (world: z composed through the parents). With SetRelative the angles
  // are a turn by that much, as given; incremental loops add a turn per cycle.
  static TweenHandle Rotate(Runtime& runtime, Transform& transform, Vec3 to, float duration,
                            RotateMode mode = RotateMode::Shortest);
  static TweenHandle LocalRotate(Runtime& runtime, Transform& transform, Vec3 to, float duration,
                                 RotateMode mode = RotateMode::Shortest);

  // From the position at the start through the points, at an even speed.
  static TweenHandle Path(Runtime& runtime, Transform& transform, std::vector<Vec3> points, float duration,
                          PathType type = PathType::Linear);
  static TweenHandle LocalPath(Runtime& runtime, Transform& transform, std::vector<Vec3> points, float duration,
                               PathType type = PathType::Linear);

  // Any value through a getter and a setter; the setter is the per-step callback. The target
  // (an object, or any pointer as a plain id) keys the tween; an object also bounds its life.
  template <TweenValue T>
  static TweenHandle To(Runtime& runtime, TweenTarget target, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T end, float duration);
  template <TweenValue T>
  static TweenHandle To(Runtime& runtime, std::type_identity_t<std::function<T()>> getter,
                        std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    return To<T>(runtime, TweenTarget{}, std::move(getter), std::move(setter), end, duration);
  }
  // A float from `from` to `to`, handed to onValue every step.
  static TweenHandle Float(Runtime& runtime, float from, float to, float duration, std::function<void(float)> onValue,
                           TweenTarget target = {});

  // A one-shot timer: calls back after `seconds` of game time. With an owner, it is killed with
  // the owner's tweens and never calls back once the owner is destroyed.
  static TweenHandle Delay(Runtime& runtime, float seconds, std::function<void()> callback, TweenTarget owner = {});

  static Sequence NewSequence(Runtime& runtime);
};

}  // namespace engine
