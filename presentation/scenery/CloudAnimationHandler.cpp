// The drifting clouds.
#include "presentation/scenery/CloudAnimationHandler.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

// One endless routine picks the clouds in turn and hands each to Send, which tweens it across the
// sky. The tweens run apart from the routine, so OnDisable has to end both. While started_ is
// false OnEnable starts nothing and leaves the first round to Start.
void CloudAnimationHandler::Start() {
  started_ = true;
  StartCoroutine(SendClouds(), "Clouds");
}

// The round begins on start; an object switched off and on again picks it up where it began.
void CloudAnimationHandler::OnEnable() {
  if (started_) StartCoroutine(SendClouds(), "Clouds");
}

void CloudAnimationHandler::OnDisable() {
  StopAllCoroutines();
  auto& tweens = runtime().Module<engine::TweenManager>();
  for (const engine::Handle<engine::GameObject>& cloud : Clouds)
    if (cloud) tweens.Complete(&cloud->transform());
}

engine::Routine CloudAnimationHandler::SendClouds() {
  std::size_t i = 0;
  for (;;) {
    // Stepped before use: three clouds go 1, 2, 0, 1. The empty test avoids a modulo by zero while
    // the routine keeps waiting for clouds.
    i = Clouds.empty() ? 0 : (i + 1) % Clouds.size();
    if (!Clouds.empty() && Clouds[i]) Send(*Clouds[i].get());
    co_await engine::Wait::Seconds(AppearDelta);
  }
}

void CloudAnimationHandler::Send(engine::GameObject& cloud) {
  engine::Runtime& rt = runtime();
  try {
    engine::Transform& t = cloud.transform();
    // Three clouds sent 10 s apart come round after 30 s, while a drift may last 45, so the old
    // tween must end before the cloud is moved.
    rt.Module<engine::TweenManager>().Complete(&t);
    const float duration = rt.random().Range(StartRandomSpeed, EndRandomSpeed);
    t.SetLocalPosition(StartPos);
    // Clouds keep an even pace across the sky.
    engine::Tween::LocalMove(rt, t, EndPos, duration).SetEase(engine::Ease::Linear);
  } catch (const std::exception& e) {
    // Caught here so that one failing cloud does not end the SendClouds loop.
    rt.log().Error(std::string("Cloud could not be sent: ") + e.what());
  }
}
