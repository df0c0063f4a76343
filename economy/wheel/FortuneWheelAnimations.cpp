// The wheel popup's motion.
#include "economy/wheel/FortuneWheelAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

// Drives three motions, each on its own handle: turning rays, chasing rim lights and the disc's
// spin. AnimateWheelReward joins the last two: it stores the sector and the callback, then starts
// lights and disc, and the end of the spin stops the lights and calls back through OnSpinFinished.
void FortuneWheelAnimations::AnimateGodRays() {
  if (!godRays) return;
  raysSeq.Kill();
  engine::Runtime& rt = runtime();
  godRays->transform().SetLocalEulerAngles({0, 0, 0});
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.Append(engine::Tween::LocalRotate(rt, godRays->transform(), {0, 0, kRayTurn}, kRayStep,
                                        engine::RotateMode::Beyond360)
                 .SetEase(engine::Ease::Linear));
  // Incremental loops go on from the last angle, 25 degrees each half second or a full turn in 7.2
  // s; Restart would snap back each time.
  seq.SetLoops(-1, engine::LoopType::Incremental);
  raysSeq = seq;
}

void FortuneWheelAnimations::StopGodRays() { raysSeq.Kill(); }

void FortuneWheelAnimations::AnimateWheelLights() {
  lightsSeq.Kill();
  engine::Runtime& rt = runtime();
  for (auto& light : fortuneLights)
    if (light) light->color = engine::Color(1, 1, 1, 0);
  // Without lights there would be nothing to put into an endless sequence.
  if (fortuneLights.empty()) return;
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  const std::size_t n = fortuneLights.size();
  for (std::size_t i = 0; i < n; ++i) {
    engine::Image* on = fortuneLights[i].get();
    // The light before this one fades out as this one fades in; adding n keeps the index from
    // going negative, so of 8 lights, light 0 pairs with light 7.
    engine::Image* off = fortuneLights[(i + n - 1) % n].get();
    if (!on || !off) continue;
    seq.Append(UiTweens::Alpha(rt, *on, 1, kLightStep)).Join(UiTweens::Alpha(rt, *off, 0, kLightStep));
  }
  seq.SetLoops(-1, engine::LoopType::Restart);
  lightsSeq = seq;
}

void FortuneWheelAnimations::StopWheelLights() {
  lightsSeq.Kill();
  for (auto& light : fortuneLights)
    if (light) light->color = engine::Color(1, 1, 1, 0);
}

void FortuneWheelAnimations::AnimateWheelSections() {
  sectionsSeq.Kill();
  engine::Handle<FortuneWheelAnimations> self(this);
  auto finish = [self] {
    if (!self) return;
    self->StopWheelLights();
    if (self->OnSpinFinished) {
      // Moved out and cleared before the call, so the callback can set up another spin without its
      // new OnSpinFinished being wiped afterwards.
      std::function<void()> done = std::move(self->OnSpinFinished);
      self->OnSpinFinished = nullptr;
      done();
    }
  };
  if (!wheelSections) {
    finish();
    return;
  }
  engine::Runtime& rt = runtime();
  // The target is absolute, so the last resting angle does not matter: sector 3 gives -2047.5, the
  // same position as 112.5 degrees.
  sectionsSeq = engine::Tween::LocalRotate(rt, wheelSections->transform(), {0, 0, StopAngle(targetSector)}, kSpinTime,
                                           engine::RotateMode::Beyond360)
                    .SetEase(engine::Ease::OutCirc)
                    .OnComplete(finish);
}

void FortuneWheelAnimations::AnimateWheelReward(int sector, std::function<void()> callback) {
  targetSector = sector;
  // Stored, and the lights started, before the spin: without a disc the spin finishes inside the
  // call, uses the callback and stops the lights.
  OnSpinFinished = std::move(callback);
  AnimateWheelLights();
  AnimateWheelSections();
}
