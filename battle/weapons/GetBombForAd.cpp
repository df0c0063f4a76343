// The golden-bomb offer.
#include "battle/weapons/GetBombForAd.h"

#include "battle/weapons/BombController.h"
#include "battle/weapons/GoldBombButton.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/PopUpAnimations.h"

namespace {
constexpr float kTurnQuick = 0.15f;  // seconds per shake
constexpr float kTurnLong = 0.3f;
constexpr float kSwellTime = 0.25f;
}  // namespace

void GetBombForAd::SetUpAdReward(int bombType) {
  if (!watchRewaredVideo) return;
  // The video may outlast this object, so the callback holds a handle instead of a plain pointer;
  // if the object is gone by then, the handle gives null and nothing is granted. The kind is
  // captured by value when the offer is armed.
  engine::Handle<GetBombForAd> self(this);
  watchRewaredVideo->WatchVideo([self, bombType] {
    if (GetBombForAd* offer = self.get()) offer->Grant(bombType);
  });
}

void GetBombForAd::Grant(int bombType) {
  // Must be set before SetUpGoldBomb, which reads it to decide whether the golden button is usable
  // and which icon it shows.
  goldenBombType = bombType;
  if (watchRewaredVideo) {
    if (engine::Button* button = watchRewaredVideo->Button.get()) {
      button->SetInteractable(false);
      button->gameObject().SetActive(false);
    }
  }
  if (goldButton) goldButton->SetUpGoldBomb();
  HideGetBombForAdPanel();
  if (bombController && goldButton)
    bombController->SetUpGoldButton(goldButton->gameObject().GetComponent<engine::RectTransform>());
}

void GetBombForAd::ShowGetBombForAdPanel() {
  PopUpAnimations::ShowModalPopUpAnim(bombForAdFade, bombForAdPopUp);
  StartAnimateRandBombIcon();
}

void GetBombForAd::HideGetBombForAdPanel() {
  // Closing a popup that is not open would only replay its hide animation.
  if (bombForAdPopUp && bombForAdPopUp->activeSelf())
    PopUpAnimations::HideModalPopUpAnim(bombForAdFade, bombForAdPopUp);
  // Outside the test above, so the wobble stops even if the popup is not open.
  StopAnimateRandBombIcon();
}

void GetBombForAd::StartAnimateRandBombIcon() {
  // Ends a loop that is still running, since two would fight over the same icon; the resets below
  // then undo a wobble cut off half-way.
  StopAnimateRandBombIcon();
  if (!randBombIcon) return;
  engine::Runtime& rt = runtime();
  engine::Transform& icon = *randBombIcon;
  icon.SetLocalEulerAngles({0, 0, 0});
  icon.SetLocalScale(engine::Vec3::One());
  auto turn = [&rt, &icon](float angle, float time) {
    return engine::Tween::LocalRotate(rt, icon, {0, 0, angle}, time).SetEase(engine::Ease::OutSine);
  };
  // A round lasts 1.5 + 0.25 + 0.15 + 0.3 + 0.15 + 0.25 = 2.6 s: the swell outlasts the quick turn
  // it is joined to, so the next step waits for the swell.
  randBombSequence = engine::Tween::NewSequence(rt);
  randBombSequence.AppendInterval(kWobblePause);
  randBombSequence.Append(turn(-kWobbleAngle, kTurnQuick));
  randBombSequence.Join(engine::Tween::Scale(rt, icon, kWobbleSwell, kSwellTime));
  randBombSequence.Append(turn(kWobbleAngle, kTurnQuick));
  randBombSequence.Append(turn(-kWobbleAngle, kTurnLong));
  randBombSequence.Append(turn(kWobbleAngle, kTurnQuick));
  // The last steps return to angle 0 and scale 1, where the round began, so the endless loop
  // repeats without a jump.
  randBombSequence.Append(turn(0, kTurnQuick));
  randBombSequence.Join(engine::Tween::Scale(rt, icon, 1, kSwellTime));
  randBombSequence.SetLoops(-1).SetTarget(this);
}

void GetBombForAd::StopAnimateRandBombIcon() { randBombSequence.Kill(); }
