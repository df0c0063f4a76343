// Tween builders: getters and setters for each kind of motion.
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathDriver.h"
#include "engine/tween/RotationDriver.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/ValueDriver.h"

namespace engine {

namespace {

// Gives a new tweener the builders' settings and hands it to the manager.
TweenHandle Start(TweenManager& manager, TweenTarget target, std::shared_ptr<detail::Tweener> node, float duration) {
  // A negative duration counts as 0.
  node->duration = std::max(0.f, duration);
  // The defaults are copied into the node here, so changing the manager's defaults later affects
  // only tweens built afterwards.
  node->ease = manager.defaultEase();
  node->loopType = manager.defaultLoopType();
  node->target = std::move(target);
  // The handle is made before the move, which leaves node empty. It is a weak reference: the
  // manager's list keeps the tween alive, not the handle.
  TweenHandle handle{std::weak_ptr<detail::TweenNode>(node)};
  manager.Adopt(std::move(node));
  return handle;
}

// A tweener writing through a driver D made from `args`.
template <class D, class... Args>
TweenHandle Make(Runtime& runtime, TweenTarget target, float duration, Args&&... args) {
  TweenManager& manager = runtime.Module<TweenManager>();
  return Start(manager, std::move(target), detail::Tweener::Drive<D>(manager, std::forward<Args>(args)...), duration);
}

// T is named by the caller while Get and Set are deduced, so the driver is built for the exact
// callables passed in.
template <class T, class Get, class Set>
TweenHandle MakeValue(Runtime& runtime, TweenTarget target, Get get, Set set, T end, float duration) {
  return Make<detail::ValueDriver<T, Get, Set>>(runtime, std::move(target), duration, std::move(get), std::move(set),
                                                end);
}

// Which component of a vector a one-axis tween drives.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Drives one component of the position as a float tween; axis is 0, 1 or 2 for x, y or z. The
// lambdas keep a raw Transform pointer, and the same transform is given as the target, so that the
// manager can see it is gone and kill the tween before advancing it.
TweenHandle MoveAxis(Runtime& runtime, Transform& t, int axis, bool local, float to, float duration) {
  Transform* tr = &t;
  auto get = [tr, axis, local] {
    // Axis needs a named vector to refer into. The lambda's deduced return type drops the
    // reference, so a copy of the float leaves, not a reference to the local p.
    Vec3 p = local ? tr->localPosition() : tr->position();
    return Axis(p, axis);
  };
  auto set = [tr, axis, local](float v) {
    // The vector is read afresh at every write, so the other axes keep what other tweens or game
    // code gave them. If a y tween has just set y to 3, writing x = 5 stores (5, 3, z); a vector
    // kept from the start would undo the y motion.
    Vec3 p = local ? tr->localPosition() : tr->position();
    Axis(p, axis) = v;
    if (local)
      tr->SetLocalPosition(p);
    else
      tr->SetPosition(p);
  };
  return MakeValue<float>(runtime, &t, get, set, to, duration);
}

// Works like MoveAxis, with the same fresh read before each write, but has only a local form.
TweenHandle ScaleAxis(Runtime& runtime, Transform& t, int axis, float to, float duration) {
  Transform* tr = &t;
  auto get = [tr, axis] {
    Vec3 s = tr->localScale();
    return Axis(s, axis);
  };
  auto set = [tr, axis](float v) {
    Vec3 s = tr->localScale();
    Axis(s, axis) = v;
    tr->SetLocalScale(s);
  };
  return MakeValue<float>(runtime, &t, get, set, to, duration);
}

}  // namespace

// Writes all three axes at every step, so next to a MoveX on the same transform, whichever is
// moved later in the step decides x.
TweenHandle Tween::Move(Runtime& runtime, Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return MakeValue<Vec3>(
      runtime, t, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, to, duration);
}

// The digit picks the axis, and false selects the world position; the LocalMove forms pass true.
TweenHandle Tween::MoveX(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 0, false, to, d); }
TweenHandle Tween::MoveY(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 1, false, to, d); }
TweenHandle Tween::MoveZ(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 2, false, to, d); }

TweenHandle Tween::LocalMove(Runtime& runtime, Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return MakeValue<Vec3>(
      runtime, t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); }, to, duration);
}

TweenHandle Tween::LocalMoveX(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 0, true, to, d); }
TweenHandle Tween::LocalMoveY(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 1, true, to, d); }
TweenHandle Tween::LocalMoveZ(Runtime& r, Transform& t, float to, float d) { return MoveAxis(r, t, 2, true, to, d); }

TweenHandle Tween::Scale(Runtime& runtime, Transform& transform, float to, float duration) {
  // The Vec3 argument selects the other overload. Each axis still leaves from its own start:
  // halfway through a linear tween to 2, a scale of (1, 3, 2) is (1.5, 2.5, 2).
  return Scale(runtime, transform, Vec3{to, to, to}, duration);
}

TweenHandle Tween::Scale(Runtime& runtime, Transform& transform, Vec3 to, float duration) {
  Transform* t = &transform;
  return MakeValue<Vec3>(
      runtime, t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, to, duration);
}

TweenHandle Tween::ScaleX(Runtime& r, Transform& t, float to, float d) { return ScaleAxis(r, t, 0, to, d); }
TweenHandle Tween::ScaleY(Runtime& r, Transform& t, float to, float d) { return ScaleAxis(r, t, 1, to, d); }
TweenHandle Tween::ScaleZ(Runtime& r, Transform& t, float to, float d) { return ScaleAxis(r, t, 2, to, d); }

// With Shortest, 350 to 10 is a change of -340, which Fold turns into +20; Beyond360 keeps the
// -340 and turns back the long way. A Shortest turn from 0 to 720 folds to no change at all, so
// full spins need Beyond360 or a relative tween.
TweenHandle Tween::Rotate(Runtime& runtime, Transform& transform, Vec3 to, float duration, RotateMode mode) {
  Transform* t = &transform;
  return Make<detail::RotationDriver>(
      runtime, t, duration, [t] { return t->eulerAngles(); }, [t](Vec3 v) { t->SetEulerAngles(v); }, to, mode);
}

TweenHandle Tween::LocalRotate(Runtime& runtime, Transform& transform, Vec3 to, float duration, RotateMode mode) {
  Transform* t = &transform;
  return Make<detail::RotationDriver>(
      runtime, t, duration, [t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }, to,
      mode);
}

// The getter supplies the path's first point when the tween starts, so points should not repeat
// the current position. With relative set, a point (1, 0, 0) for a transform standing at (5, 0, 0)
// becomes (6, 0, 0), and a second incremental cycle runs from 6 to 7.
TweenHandle Tween::Path(Runtime& runtime, Transform& transform, std::vector<Vec3> points, float duration,
                        PathType type) {
  Transform* t = &transform;
  return Make<detail::PathDriver>(
      runtime, t, duration, [t] { return t->position(); }, [t](Vec3 v) { t->SetPosition(v); }, std::move(points), type);
}

// The points are in the parent's space, as they are read and written through the local position.
TweenHandle Tween::LocalPath(Runtime& runtime, Transform& transform, std::vector<Vec3> points, float duration,
                             PathType type) {
  Transform* t = &transform;
  return Make<detail::PathDriver>(
      runtime, t, duration, [t] { return t->localPosition(); }, [t](Vec3 v) { t->SetLocalPosition(v); },
      std::move(points), type);
}

template <TweenValue T>
TweenHandle Tween::To(Runtime& runtime, TweenTarget target, std::type_identity_t<std::function<T()>> getter,
                      std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
  return MakeValue<T>(runtime, std::move(target), std::move(getter), std::move(setter), end, duration);
}

// The body of To is defined in this source file, so other sources link against these
// instantiations. A type added to TweenValue needs its own line here too, or its callers fail to
// link.
template TweenHandle Tween::To<float>(Runtime&, TweenTarget, std::function<float()>, std::function<void(float)>, float,
                                      float);
template TweenHandle Tween::To<Vec2>(Runtime&, TweenTarget, std::function<Vec2()>, std::function<void(Vec2)>, Vec2,
                                     float);
template TweenHandle Tween::To<Vec3>(Runtime&, TweenTarget, std::function<Vec3()>, std::function<void(Vec3)>, Vec3,
                                     float);
template TweenHandle Tween::To<Color>(Runtime&, TweenTarget, std::function<Color()>, std::function<void(Color)>, Color,
                                      float);

TweenHandle Tween::Float(Runtime& runtime, float from, float to, float duration, std::function<void(float)> onValue,
                         TweenTarget target) {
  // The getter returns the fixed from value, so the start does not depend on anything live.
  // Without a target the tween cannot be found by Kill or IsTweening, which ignore empty targets;
  // the handle or KillAll can still end it.
  return MakeValue<float>(
      runtime, std::move(target), [from] { return from; }, std::move(onValue), to, duration);
}

TweenHandle Tween::Delay(Runtime& runtime, float seconds, std::function<void()> callback, TweenTarget owner) {
  TweenManager& manager = runtime.Module<TweenManager>();
  // This tweener is given no driver, so it only lets time pass. Setting the callback after Start
  // is early enough even for 0 seconds, because Adopt only queues the node and does not advance
  // it.
  return Start(manager, std::move(owner), std::make_shared<detail::Tweener>(manager), seconds)
      .OnComplete(std::move(callback));
}

Sequence Tween::NewSequence(Runtime& runtime) {
  TweenManager& manager = runtime.Module<TweenManager>();
  auto node = std::make_shared<detail::SequenceNode>(manager);
  // Start is not used here: the default ease would bend the whole timeline, so the node keeps the
  // linear ease from its constructor and takes only the default loop type. Its duration grows as
  // items are inserted.
  node->loopType = manager.defaultLoopType();
  Sequence handle{std::weak_ptr<detail::TweenNode>(node)};
  // Adopting does not start the sequence, which leaves the caller time to chain Append and Join on
  // the handle before the next tween step.
  manager.Adopt(std::move(node));
  return handle;
}

}  // namespace engine
