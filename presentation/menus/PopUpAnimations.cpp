// Popup open and close animations.
#include "presentation/menus/PopUpAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "presentation/menus/UiTweens.h"

namespace {

// Opens and closes popups by tweening a dark backdrop and a panel side by side. Two private
// helpers handle the backdrop for both popup styles, and the public methods add the panel's
// motion: scale and alpha for a plain popup, a vertical drop for a modal one. Opening sets the
// start look before activating an object, while closing deactivates it from a tween's completion
// so that the motion stays visible. Those completions hold handles, since the objects may be
// destroyed first. Backdrop and panel are optional independently of each other.
constexpr float kBackdropAlpha = 0.4f;
constexpr float kPopUpBackdropTime = 0.5f;  // seconds
constexpr float kPopUpPanelTime = 0.25f;
constexpr float kPopUpStartScale = 0.8f;
constexpr float kModalBackdropTime = 0.6f;
constexpr float kModalAbove = 1250;  // canvas units above the rest position
constexpr float kModalDip = -40;     // the overshoot below it
constexpr float kModalDropTime = 0.4f;
constexpr float kModalSettleTime = 0.2f;
constexpr float kLightTurn = 25;  // degrees per cycle
constexpr float kLightCycle = 0.5f;
constexpr float kIconRest = 4;  // seconds between pulses
constexpr float kIconPulseScale = 1.2f;
constexpr float kIconPulseTime = 0.25f;

const engine::Color kBlack = engine::Color::Black();

// Keeps red, green and blue at black, so a fade between two of these colours changes only the
// alpha.
engine::Color BlackAt(float alpha) { return {kBlack.r, kBlack.g, kBlack.b, alpha}; }

// Backdrop black and clear, shown, then darkening.
void ShowBackdrop(engine::GameObject* fade, float duration) {
  if (!fade) return;
  auto* image = fade->GetComponent<engine::Image>();
  // Cleared before activation, so the backdrop does not appear for a moment in the colour left
  // from its last use.
  if (image) image->color = BlackAt(0);
  fade->SetActive(true);
  if (image) UiTweens::Colour(fade->runtime(), *image, BlackAt(kBackdropAlpha), duration);
}

void HideBackdrop(engine::GameObject* fade, float duration) {
  if (!fade) return;
  auto* image = fade->GetComponent<engine::Image>();
  engine::Handle<engine::GameObject> held(fade);
  auto deactivate = [held] {
    if (engine::GameObject* go = held.get()) go->SetActive(false);
  };
  // With no image there is no fade to wait for, so the object is switched off at once instead of
  // after the duration.
  if (!image) {
    deactivate();
    return;
  }
  UiTweens::Colour(fade->runtime(), *image, BlackAt(0), duration).OnComplete(deactivate);
}

}  // namespace

void PopUpAnimations::ShowPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp) {
  ShowBackdrop(fade, kPopUpBackdropTime);
  if (!popUp) return;
  engine::Runtime& rt = popUp->runtime();
  // Scale is reset on each opening because HidePopUpAnim leaves the panel at 0.8. Setting it
  // before activation keeps the panel from showing at its old size.
  popUp->transform().SetLocalScale(engine::Vec3::One() * kPopUpStartScale);
  popUp->SetActive(true);
  engine::Tween::Scale(rt, popUp->transform(), 1.f, kPopUpPanelTime);
  if (auto* group = popUp->GetComponent<engine::CanvasGroup>()) {
    // A previous close leaves the alpha at 0 and a first opening may find it at 1; setting it
    // gives both the same fade.
    group->alpha = 0;
    UiTweens::Alpha(rt, *group, 1, kPopUpPanelTime);
  }
}

void PopUpAnimations::HidePopUpAnim(engine::GameObject* fade, engine::GameObject* popUp) {
  HideBackdrop(fade, kPopUpBackdropTime);
  if (!popUp) return;
  engine::Runtime& rt = popUp->runtime();
  engine::Handle<engine::GameObject> held(popUp);
  // Deactivation hangs on the scale tween because the transform is there even when the panel has
  // no CanvasGroup. The alpha fade lasts the same 0.25 s, so both finish together.
  engine::Tween::Scale(rt, popUp->transform(), kPopUpStartScale, kPopUpPanelTime).OnComplete([held] {
    if (engine::GameObject* go = held.get()) go->SetActive(false);
  });
  if (auto* group = popUp->GetComponent<engine::CanvasGroup>()) UiTweens::Alpha(rt, *group, 0, kPopUpPanelTime);
}

void PopUpAnimations::ShowModalPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp) {
  ShowBackdrop(fade, kModalBackdropTime);
  if (!popUp) return;
  engine::Runtime& rt = popUp->runtime();
  // Placed above the rest position while still inactive, so the panel enters from there. Local x
  // and z are set to 0 as well, so a modal panel rests at its parent's origin.
  popUp->transform().SetLocalPosition({0, kModalAbove, 0});
  popUp->SetActive(true);
  // The drop of 0.4 s and the settling of 0.2 s add up to the 0.6 s of the backdrop, so both end
  // together.
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::LocalMoveY(rt, popUp->transform(), kModalDip, kModalDropTime).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::LocalMoveY(rt, popUp->transform(), 0, kModalSettleTime).SetEase(engine::Ease::OutQuad))
      .SetTarget(&popUp->transform());
}

void PopUpAnimations::HideModalPopUpAnim(engine::GameObject* fade, engine::GameObject* popUp) {
  HideBackdrop(fade, kModalBackdropTime);
  if (!popUp) return;
  engine::Runtime& rt = popUp->runtime();
  engine::Handle<engine::GameObject> held(popUp);
  // Mirrors the opening with the times swapped: 0.2 s down to -40, then 0.4 s up to 1250. The
  // panel is deactivated out there, at the moment the backdrop's fade ends.
  engine::Tween::NewSequence(rt)
      .Append(
          engine::Tween::LocalMoveY(rt, popUp->transform(), kModalDip, kModalSettleTime).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::LocalMoveY(rt, popUp->transform(), kModalAbove, kModalDropTime).SetEase(engine::Ease::OutQuad))
      .SetTarget(&popUp->transform())
      .OnComplete([held] {
        if (engine::GameObject* go = held.get()) go->SetActive(false);
      });
}

void PopUpAnimations::HeadIconAnimation(engine::Transform* light, engine::Transform* icon) {
  if (light) {
    // Incremental looping starts each cycle where the last one ended, so the angle runs 25, 50, 75
    // instead of jumping back. Linear easing keeps the speed even across the joins.
    engine::Tween::LocalRotate(light->gameObject().runtime(), *light, {0, 0, kLightTurn}, kLightCycle)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }
  if (icon) {
    engine::Runtime& rt = icon->gameObject().runtime();
    // The pulse ends at scale 1, where the next cycle begins, so the restart shows no jump. One
    // cycle is 4 s of rest plus two steps of 0.25 s.
    engine::Tween::NewSequence(rt)
        .AppendInterval(kIconRest)
        .Append(engine::Tween::Scale(rt, *icon, kIconPulseScale, kIconPulseTime))
        .Append(engine::Tween::Scale(rt, *icon, 1.f, kIconPulseTime))
        .SetTarget(icon)
        .SetLoops(-1, engine::LoopType::Restart);
  }
}
