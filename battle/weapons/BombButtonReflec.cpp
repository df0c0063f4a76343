// The light that sweeps across the golden bomb button.
#include "battle/weapons/BombButtonReflec.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void BombButtonReflec::EnableAnimation() {
  // Cleared before the routine starts, because the routine gives up if it finds the flag set after
  // its delay.
  blockAnimation = false;
  StartCoroutine(StartAfterDelay(), "Reflec");
}

void BombButtonReflec::DisableAnimation() {
  // The sweep is killed before the light is put back, or it could move it again. The flag set
  // below stops a start that is still waiting.
  lightSeq.Kill();
  PutLightAtStart();
  if (light) light->gameObject().SetActive(false);
  blockAnimation = true;
}

void BombButtonReflec::PutLightAtStart() {
  if (light && startPos) light->SetAnchoredPosition(startPos->anchoredPosition());
}

engine::Routine BombButtonReflec::StartAfterDelay() {
  co_await engine::Wait::Seconds(kStartDelay);
  if (blockAnimation || !light) co_return;
  // An earlier start may have left a loop running; two loops would pull the light about together.
  lightSeq.Kill();
  PutLightAtStart();
  light->gameObject().SetActive(true);
  // Without an endPos the target is the light's own place, so it stands still.
  const engine::Vec2 to = endPos ? endPos->anchoredPosition() : light->anchoredPosition();
  // Keyed by the light, the sweep stops without touching it once it is destroyed.
  engine::RectTransform* l = light;
  // One round lasts 4 s: 2.5 s of pause and 1.5 s of sweep.
  lightSeq = engine::Tween::NewSequence(runtime());
  lightSeq.AppendInterval(kPause);
  lightSeq.Append(engine::Tween::To<engine::Vec2>(
      runtime(), l, [l] { return l->anchoredPosition(); }, [l](engine::Vec2 p) { l->SetAnchoredPosition(p); }, to,
      kSweep));
  lightSeq.SetLoops(-1, engine::LoopType::Restart).SetTarget(this);
}
