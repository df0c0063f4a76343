// A birthday reward box.
#include "economy/events/BirthdayEventRewardBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Switches one box between its three looks and keeps the endless turn of its light. Status 2 lays
// out the open box and then starts the turn; 0 and 1 stop the turn first and share the closed
// sprite and layout, with 1 leaving the image hidden. Parts that are not set are skipped.
void BirthdayEventRewardBox::SetUpRewardBox(int boxStatus) {
  if (boxStatus < 0 || boxStatus > 2) return;
  auto show = [](auto& part, bool on) {
    if (part) part->gameObject().SetActive(on);
  };
  engine::RectTransform* rect = boxImage ? boxImage->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  if (boxStatus == 2) {
    show(boxText, true);
    show(light, true);
    show(boxImage, true);
    if (boxImage) boxImage->sprite = claimBox_sprite;
    if (rect) {
      rect->SetSizeDelta({118, 93});
      rect->SetAnchoredPosition({-9, 6.5f});
    }
    AnimateLight();
    return;
  }
  lightSeq.Kill();
  show(boxText, boxStatus == 0);
  show(light, false);
  show(boxImage, boxStatus == 0);
  if (boxImage) boxImage->sprite = closedBox_sprite;
  if (rect) {
    rect->SetSizeDelta({81, 82});
    rect->SetAnchoredPosition({0, 6.5f});
  }
}

void BirthdayEventRewardBox::AnimateLight() {
  if (!light) return;
  // Ends an earlier turn, so a repeated status 2 does not stack two loops on one light.
  lightSeq.Kill();
  engine::Runtime& rt = runtime();
  engine::Sequence seq = engine::Tween::NewSequence(rt);
  seq.Append(engine::Tween::LocalRotate(rt, light->transform(), {0, 0, kLightTurn}, kLightStep,
                                        engine::RotateMode::Beyond360)
                 .SetRelative()
                 .SetEase(engine::Ease::Linear));
  // Each round goes on from the last angle (-25, -50, -75), without snapping back; a full circle
  // takes 7.2 s.
  seq.SetLoops(-1, engine::LoopType::Incremental);
  lightSeq = seq;
}
