// The blinking light.
#include "presentation/scenery/LightsAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "presentation/menus/UiTweens.h"

namespace {

// Blinks an image through its alpha alone. OnEnable makes it transparent and starts a routine,
// which after a random delay builds an endless sequence. The sequence is kept in lightSequence so
// that OnDisable can kill it.
constexpr float kLongestFirstWait = 1;  // seconds
constexpr float kFade = 0.75f;          // seconds each way
constexpr float kHold = 0.25f;          // seconds lit

}  // namespace

void LightsAnim::Awake() { light = gameObject().GetComponent<engine::Image>(); }

void LightsAnim::OnEnable() {
  if (!light) return;
  light->color = {1, 1, 1, 0};
  StartCoroutine(Blink(), "Blink");
}

void LightsAnim::OnDisable() { lightSequence.Kill(); }

engine::Routine LightsAnim::Blink() {
  co_await engine::Wait::Seconds(runtime().random().Range(0.f, kLongestFirstWait));
  engine::Runtime& rt = runtime();
  // One loop is 0.75 + 0.25 + 0.75 = 1.75 s. Restart shows no jump because the last fade ends at
  // the alpha of 0 from which the first begins.
  lightSequence = engine::Tween::NewSequence(rt)
                      .Append(UiTweens::Colour(rt, *light, {1, 1, 1, 1}, kFade))
                      .AppendInterval(kHold)
                      .Append(UiTweens::Colour(rt, *light, {1, 1, 1, 0}, kFade))
                      .SetLoops(-1, engine::LoopType::Restart)
                      .SetTarget(light);
}
