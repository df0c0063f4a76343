// The birthday box opening.
#include "economy/events/BirthdayEventAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

namespace {
// Plays the opening of the birthday box in stages, with the sequences kept in members so that a
// later call can stop them. BirthdayAnimation builds the timed entrance, whose last callback
// starts LoopTopBoxPartAnim, an endless shake of the lid that also brings in the collect button.
// BirthdayBoxClaimedAnimation stops both, flashes the blink image and runs OnBirthdayBoxClaimed,
// which has to be set by then. Parts that are not wired are left out of the sequences.
constexpr float kFlagTime = 0.75f, kPause = 1, kRise = 1, kLift = 0.5f, kBalloons = 1.5f, kRowsFade = 0.35f;
constexpr float kLidLift = 0.5f, kShakePause = 0.35f, kShakeStep = 0.1f, kButtonDelay = 0.5f, kButtonFade = 0.5f;
constexpr float kBlinkFade = 0.15f, kBlinkGrow = 0.2f, kBlinkScale = 25;
}  // namespace

void BirthdayEventAnimation::PlayBirthdayEventAnimation(std::function<void()> action) {
  OnBirthdayBoxClaimed = std::move(action);
  BirthdayAnimation();
}

void BirthdayEventAnimation::BirthdayAnimation() {
  engine::Runtime& rt = runtime();
  // Stops an entrance still running, so that a replay does not have two sequences moving the same
  // parts.
  mainSeq.Kill();
  if (collectButon) collectButon->SetActive(false);
  if (blink) blink->SetActive(false);
  engine::Handle<engine::GameObject> sparkle = particles;
  auto showParticles = [sparkle] {
    if (sparkle) sparkle->SetActive(true);
  };
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  // The flags are appended, so the right one starts when the left one has landed. Each turns the
  // particles on at its end, so they appear even if just one flag is wired.
  if (flagLeft) seq.Append(UiTweens::AnchorY(rt, *flagLeft, 0, kFlagTime).SetEase(engine::Ease::OutSine).OnComplete(showParticles));
  if (flagRight) seq.Append(UiTweens::AnchorY(rt, *flagRight, 0, kFlagTime).SetEase(engine::Ease::OutSine).OnComplete(showParticles));
  seq.AppendInterval(kPause);
  if (box)
    seq.Append(UiTweens::AnchorY(rt, *box, 0, kRise).SetEase(engine::Ease::OutQuad))
        .Append(UiTweens::AnchorY(rt, *box, 50, kLift).SetEase(engine::Ease::OutQuad));
  // With both flags and the box this is 0.75 + 0.75 + 1 + 1 + 0.5 = 4 s. What follows is inserted
  // at fixed times, so those tweens overlap instead of queueing.
  const float balloonsAt = seq.Duration();
  if (ballonsRows) seq.Insert(balloonsAt, UiTweens::Alpha(rt, *ballonsRows, 0, kRowsFade));
  // Balloons and points are paired by index, and a surplus on either side is ignored. The target
  // positions are read now, while the sequence is built.
  for (std::size_t i = 0; i < ballonsToAnimate.size() && i < ballonPoints.size(); ++i)
    if (ballonsToAnimate[i] && ballonPoints[i])
      seq.Insert(balloonsAt, engine::Tween::Move(rt, ballonsToAnimate[i]->transform(),
                                                 ballonPoints[i]->transform().position(), kBalloons)
                                 .SetEase(engine::Ease::InCubic));
  // Taken from the constant, not from the sequence's length, so the lid waits 1.5 s even when
  // there are no balloons: 5.5 s in the full show.
  const float lidAt = balloonsAt + kBalloons;
  if (boTopPart) seq.Insert(lidAt, UiTweens::AnchorY(rt, *boTopPart, 200, kLidLift).SetEase(engine::Ease::OutQuad));
  if (godRays) seq.Insert(lidAt, UiTweens::Alpha(rt, *godRays, 1, kLidLift).SetEase(engine::Ease::InQuad));
  if (topLights) seq.Insert(lidAt, UiTweens::Alpha(rt, *topLights, 1, kLidLift).SetEase(engine::Ease::InQuad));
  engine::Handle<BirthdayEventAnimation> self(this);
  // The shake starts at 6 s in the full show, when the lift has ended and the glow has reached
  // full strength.
  seq.InsertCallback(lidAt + kLidLift, [self] {
    if (self) self->LoopTopBoxPartAnim();
  });
  mainSeq = seq;
}

void BirthdayEventAnimation::LoopTopBoxPartAnim() {
  engine::Runtime& rt = runtime();
  lidSeq.Kill();
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.AppendInterval(kShakePause);
  // The lid tilts to one side, returns, tilts to the other and returns, while the light dips at
  // each tilt. Ending on angle 0 and alpha 1 lets the cycle restart without a jump.
  const float angles[] = {5, 0, -5, 0};
  const float alphas[] = {0.8f, 1, 0.8f, 1};
  for (int i = 0; i < 4; ++i) {
    // Read once per step so that the three tweens start together; they lengthen the sequence by
    // 0.1 s, which places the next step.
    const float at = seq.Duration();
    if (boTopPart)
      seq.Insert(at, engine::Tween::LocalRotate(rt, boTopPart->transform(), {0, 0, angles[i]}, kShakeStep)
                         .SetEase(engine::Ease::Linear));
    if (godRays) seq.Insert(at, UiTweens::Alpha(rt, *godRays, alphas[i], kShakeStep).SetEase(engine::Ease::InQuad));
    if (topLights)
      seq.Insert(at, UiTweens::Alpha(rt, *topLights, alphas[i], kShakeStep).SetEase(engine::Ease::InQuad));
    // With no part to animate nothing would lengthen the sequence, so an interval keeps the cycle
    // at 0.35 + 4 × 0.1 = 0.75 s.
    if (!boTopPart && !godRays && !topLights) seq.AppendInterval(kShakeStep);
  }
  // The loop count of -1 repeats without end, so the sequence has to be killed to stop.
  seq.SetLoops(-1, engine::LoopType::Restart);
  lidSeq = seq;
  if (collectButon) {
    auto* group = collectButon->GetComponent<engine::CanvasGroup>();
    if (!group) group = collectButon->AddComponent<engine::CanvasGroup>();
    // Made transparent before it is activated, so the button does not flash up ahead of its
    // delayed fade.
    group->alpha = 0;
    collectButon->SetActive(true);
    UiTweens::Alpha(rt, *group, 1, kButtonFade).SetDelay(kButtonDelay);
  }
}

void BirthdayEventAnimation::BirthdayBoxClaimedAnimation() {
  engine::Runtime& rt = runtime();
  if (collectButon) {
    // The button's fade belongs to neither stored sequence, so it is stopped through the manager,
    // by object and by group. It may still be waiting out its delay when the claim comes.
    rt.Module<engine::TweenManager>().Kill(collectButon.get());
    if (auto* group = collectButon->GetComponent<engine::CanvasGroup>()) rt.Module<engine::TweenManager>().Kill(group);
    collectButon->SetActive(false);
  }
  mainSeq.Kill();
  lidSeq.Kill();
  engine::Handle<BirthdayEventAnimation> self(this);
  auto done = [self] {
    if (!self) return;
    if (self->blink) self->blink->SetActive(false);
    if (self->OnBirthdayBoxClaimed) self->OnBirthdayBoxClaimed();
  };
  auto* image = blink ? blink->GetComponent<engine::Image>() : nullptr;
  // Without a blink image the claim is reported at once, so the gift show still moves on.
  if (!blink || !image) {
    done();
    return;
  }
  blink->SetActive(true);
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  // The fade and the growth start together, so done runs after the longer of the two, 0.2 s.
  seq.Append(UiTweens::Alpha(rt, *image, 1, kBlinkFade))
      .Join(engine::Tween::Scale(rt, blink->transform(), kBlinkScale, kBlinkGrow))
      .OnComplete(done);
  blinkSeq = seq;
}
