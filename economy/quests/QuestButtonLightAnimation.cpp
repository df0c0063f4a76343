// The quest button's light.
#include "economy/quests/QuestButtonLightAnimation.h"

#include "economy/quests/QuestsController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

// Turns the controller's ready signal into a looping sweep of light. A signal schedules a delayed
// start, which builds a tween sequence and keeps it in lightSeq, so that disabling the component
// or opening the popup can kill it. questPopUpIsOpen holds back both the signal and the delayed
// start until EnableAnimation clears it.
void QuestButtonLightAnimation::OnEnable() {
  if (QuestsController* quests = QuestsController::InstanceOf(runtime())) {
    engine::Handle<QuestButtonLightAnimation> self(this);
    KeepUntilDisabled(quests->OnQuestReadyToComplete.Subscribe([self] {
      if (self) self->LightAnimation();
    }));
  }
}

void QuestButtonLightAnimation::OnDisable() { lightSeq.Kill(); }

bool QuestButtonLightAnimation::isSweeping() const { return lightSeq.IsActive(); }

void QuestButtonLightAnimation::LightAnimation() {
  if (questPopUpIsOpen) return;
  engine::Handle<QuestButtonLightAnimation> self(this);
  Invoke("QuestLight", kStartDelay, [self] {
    // Tested again because the popup may have opened during the delay.
    if (!self || self->questPopUpIsOpen || !self->light || !self->startPos || !self->endPos) return;
    engine::Runtime& rt = self->runtime();
    // An earlier signal's sweep may still be looping, and two must not move the same light.
    self->lightSeq.Kill();
    self->light->SetAnchoredPosition(self->startPos->anchoredPosition());
    self->light->gameObject().SetActive(true);
    engine::Sequence seq = engine::Tween::NewSequence(rt);
    seq.AppendInterval(kPause).Append(UiTweens::AnchorPos(rt, *self->light, self->endPos->anchoredPosition(), kSweep));
    seq.SetLoops(-1, engine::LoopType::Restart);
    self->lightSeq = seq;
  });
}

void QuestButtonLightAnimation::DisableAnimation() {
  // A start still waiting has to be cancelled too, as lightSeq does not cover it yet.
  CancelInvoke("QuestLight");
  lightSeq.Kill();
  if (light && startPos) light->SetAnchoredPosition(startPos->anchoredPosition());
  if (light) light->gameObject().SetActive(false);
  questPopUpIsOpen = true;
}
