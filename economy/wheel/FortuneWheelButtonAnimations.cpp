// The wheel button's motion.
#include "economy/wheel/FortuneWheelButtonAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

// Runs two separate loops on the wheel button, a fill that turns and a light that sweeps. The fill
// follows the component's enabling and disabling, while the light is started and stopped by its
// callers and guarded by lightIsPlaying_.
void FortuneWheelButtonAnimations::PlayFillAnimation() {
  if (!fortuneFill) return;
  fillSeq.Kill();
  engine::Runtime& rt = runtime();
  fortuneFill->transform().SetLocalEulerAngles({0, 0, 0});
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.AppendInterval(kFillDelay)
      .Append(engine::Tween::LocalRotate(rt, fortuneFill->transform(), {0, 0, kFillTurn}, kFillTime,
                                         engine::RotateMode::Beyond360)
                  .SetRelative()
                  .SetEase(engine::Ease::OutCirc));
  seq.SetLoops(-1, engine::LoopType::Restart);
  fillSeq = seq;
}

void FortuneWheelButtonAnimations::StopFillAnimation() {
  fillSeq.Kill();
  if (fortuneFill) fortuneFill->transform().SetLocalEulerAngles({0, 0, 0});
}

void FortuneWheelButtonAnimations::PlayLightAnimation() {
  if (lightIsPlaying_) return;
  // Set before the delay runs, so a repeated call within those 0.35 s does not schedule a second
  // sweep.
  lightIsPlaying_ = true;
  engine::Handle<FortuneWheelButtonAnimations> self(this);
  Invoke("WheelLight", kLightDelay, [self] {
    if (!self || !self->light || !self->startPos || !self->endPos) return;
    engine::Runtime& rt = self->runtime();
    self->lightSeq.Kill();
    // Placed at the start before it is shown, so the light does not flash at an old position.
    self->light->SetAnchoredPosition(self->startPos->anchoredPosition());
    self->light->gameObject().SetActive(true);
    engine::Sequence seq = engine::Tween::NewSequence(rt);
    seq.AppendInterval(kLightPause)
        .Append(UiTweens::AnchorPos(rt, *self->light, self->endPos->anchoredPosition(), kLightSweep));
    seq.SetLoops(-1, engine::LoopType::Restart);
    self->lightSeq = seq;
  });
}

void FortuneWheelButtonAnimations::StopLightAnimation() {
  if (!lightIsPlaying_) return;
  lightIsPlaying_ = false;
  // A stop within the delay must cancel the pending start, or the light would appear after it was
  // stopped.
  CancelInvoke("WheelLight");
  lightSeq.Kill();
  if (light && startPos) light->SetAnchoredPosition(startPos->anchoredPosition());
  if (light) light->gameObject().SetActive(false);
}
