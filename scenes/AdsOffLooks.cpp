// The looks of advert controls while adverts are off.
#include "scenes/AdsOffLooks.h"

#include "economy/ads/DisableGameObjOnNonAds.h"
#include "economy/ads/OnPurchaseSetImageToTransparent.h"
#include "economy/ads/OnPurchaseSetTextToTransparent.h"
#include "economy/ads/OnPurhcaseSetInteratableButton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

// What gets added depends on what the button has: the image part needs an Image on the button's
// own object, and the label part a Text found under it. A button with neither still gets the lock.
void LockWhileAdsOff(engine::Button& button) {
  engine::GameObject& go = button.gameObject();
  go.AddComponent<OnPurhcaseSetInteratableButton>();
  if (go.GetComponent<engine::Image>()) go.AddComponent<OnPurchaseSetImageToTransparent>();
  if (auto* label = go.GetComponentInChildren<engine::Text>(true))
    label->gameObject().AddComponent<OnPurchaseSetTextToTransparent>();
}

void AddAdsOffLook(engine::GameObject& panel, engine::Button& video, engine::Vec2 markAt, float offX) {
  LockWhileAdsOff(video);
  engine::Image* mark = platform::placeholder_widgets::AddImage(panel, "AdMark", Placement::Centered({56, 56}, markAt),
                                                                "icon_play");
  // The mark is only a picture; as a raycast target it could take taps meant for a control beneath
  // it.
  mark->raycastTarget = false;
  // The component sits on the panel, not on the mark, because the mark is what it hides.
  auto* follow = panel.AddComponent<DisableGameObjOnNonAds>();
  follow->Child = &mark->gameObject();
  follow->WatchAdBtn = video.gameObject().GetComponent<engine::RectTransform>();
  // The button's present x becomes its adverts-on place, so the button must be laid out before
  // this call.
  follow->adsOnX = follow->WatchAdBtn->anchoredPosition().x;
  follow->adsOffX = offX;
}

}  // namespace scenes
