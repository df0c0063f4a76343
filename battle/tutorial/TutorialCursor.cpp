// The animated hand of the lessons.
#include "battle/tutorial/TutorialCursor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {

// The ripple's alpha, on whichever of an image or a sprite draws it.
engine::Color* TintOf(engine::GameObject& wave) {
  // An image wins over a sprite when the object has both. The result points into the component
  // itself, so it is good only as long as that component lives.
  if (auto* image = wave.GetComponent<engine::Image>()) return &image->color;
  if (auto* sprite = wave.GetComponent<engine::SpriteRenderer>()) return &sprite->color;
  return nullptr;
}

// Looks in the same order as TintOf, so the component returned is the one that holds the colour.
// The fade is keyed by it.
engine::Component* TintOwner(engine::GameObject& wave) {
  if (auto* image = wave.GetComponent<engine::Image>()) return image;
  return wave.GetComponent<engine::SpriteRenderer>();
}

}  // namespace

// The old loops are stopped first so that presses don't stack. That also puts the hand back to
// full scale, from which the beat to 0.95 starts.
void TutorialCursor::AnimationPress() {
  StopAnimation();
  ResetWaves();
  if (Hand)
    engine::Tween::Scale(runtime(), Hand->transform(), kPressScale, kPressHalf).SetLoops(-1, engine::LoopType::Yoyo);
  // With the lead of 0.1 s the ripples start at 0.1, 0.86 and 1.63 s, about a third of the 2.3 s
  // cycle apart.
  for (std::size_t i = 0; i < Wave.size(); ++i) Animate(Wave[i], kWaveDelays[i]);
}

void TutorialCursor::Animate(engine::GameObject* wave, float delay) {
  if (!wave) return;
  engine::Runtime& rt = runtime();
  engine::Tween::Scale(rt, wave->transform(), kWaveScale, kWaveTime)
      .SetDelay(delay + kWaveLead)
      .SetLoops(-1, engine::LoopType::Restart);
  if (engine::Color* tint = TintOf(*wave)) {
    engine::Component* owner = TintOwner(*wave);
    engine::Handle<engine::Component> h(owner);
    // The tint pointer lies inside the component, so both callbacks check the handle before they
    // touch it.
    engine::Tween::To<float>(
        rt, owner, [h, tint] { return h ? tint->a : 0.f; },
        [h, tint](float a) {
          if (h) tint->a = a;
        },
        0, kWaveTime)
        .SetDelay(delay + kWaveLead)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}

void TutorialCursor::StopAnimation() {
  auto& tweens = runtime().Module<engine::TweenManager>();
  if (Hand) {
    // Killed before the scale is restored, or a running beat would write over it.
    tweens.Kill(engine::TweenTarget(&Hand->transform()));
    Hand->transform().SetLocalScale(engine::Vec3::One());
  }
  for (engine::GameObject* wave : Wave) {
    if (!wave) continue;
    tweens.Kill(engine::TweenTarget(&wave->transform()));
    // The growth is keyed by the transform and the fade by the tinted component, so each needs its
    // own kill.
    if (engine::Component* owner = TintOwner(*wave)) tweens.Kill(engine::TweenTarget(owner));
    // White brings the alpha back to full after a fade cut short.
    if (engine::Color* tint = TintOf(*wave)) *tint = engine::Color::White();
  }
}

void TutorialCursor::ResetWaves() {
  for (engine::GameObject* wave : Wave)
    if (wave) wave->transform().SetLocalScale(engine::Vec3::Zero());
}

void TutorialCursor::Show(bool show) { gameObject().SetActive(show); }

void TutorialCursor::StopMoves(bool complete) {
  // The complete flag reaches only tweens keyed by the cursor's own transform; the hand and
  // ripples have their own keys and are stopped by StopAnimation.
  runtime().Module<engine::TweenManager>().Kill(engine::TweenTarget(&transform()), complete);
  StopAnimation();
}
