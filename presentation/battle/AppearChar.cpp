// The peeking menu character.
#include "presentation/battle/AppearChar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "presentation/ships/SpineAnimationController.h"

namespace {
// Slides a character out to a randomly chosen spot, plays its miss animation and slides it back,
// with a flag that blocks a second start meanwhile.
constexpr const char* kBattleScene = "Game";
}  // namespace

void AppearChar::Appear() {
  if (runtime().scenes().activeSceneName() == kBattleScene) return;
  if (!NeetToAnimate || _isAnimating || !AnimatedObj) return;
  _isAnimating = true;
  StartCoroutine(Run(), "Appear");
}

engine::Routine AppearChar::Run() {
  engine::Runtime& rt = runtime();
  engine::Transform& t = AnimatedObj->transform();
  engine::Vec3 p = t.position();
  engine::Vec3 target = p;
  if (!PositionsToGo.empty()) {
    engine::Transform* to =
        PositionsToGo[static_cast<std::size_t>(rt.random().Range(0, static_cast<int>(PositionsToGo.size())))];
    if (to) target = to->position();
  }
  // Takes the target's x but the character's own y and z: from (0, -5, 0) with a target of (3, 1,
  // 0) it starts at (3, -5, 0).
  engine::Vec3 hidden{target.x, p.y, p.z};
  t.SetPosition(hidden);
  engine::Tween::Move(rt, t, target, 1.f);
  // The wait equals the tween's 1 s, so change both together.
  co_await engine::Wait::Seconds(1);
  AnimatedObj->PlayMiss();
  co_await engine::Wait::Seconds(1);
  engine::Tween::Move(rt, t, hidden, 1.f);
  co_await engine::Wait::Seconds(1);
  _isAnimating = false;
  t.SetPosition(p);
}
