// The no-advert panel.
#include "economy/ads/NoAvailableAdsView.h"

#include "economy/ads/AdViewTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace com::Graphics::UI::AdsView {

namespace {
// Slides a pop-up in and out with tween sequences that have the pop-up as their target, which lets
// each new motion complete the one before it. The parent's active flag is the only record of being
// shown: it is set before the entry starts and cleared by the last step of the exit.
constexpr float kOffScreenY = 500;  // canvas units above the rest position
}

void NoAvailableAdsView::ShowNoAvailableAds() {
  auto* parent = Parent.get();
  auto* popUp = PopUp.get();
  if (!parent || !popUp) return;
  // A close still running ends first: its last step hides the panel.
  runtime().Module<engine::TweenManager>().Complete(popUp);
  parent->SetActive(true);
  // The entry drops from 500 past the rest position to -20, rebounds to 10 and settles at 0,
  // taking 0.9 seconds in all.
  popUp->SetAnchoredPosition({0, kOffScreenY});
  engine::Tween::NewSequence(runtime())
      .Append(Ads::AnchorPosY(runtime(), *popUp, -20, 0.5f))
      .Append(Ads::AnchorPosY(runtime(), *popUp, 10, 0.2f))
      .Append(Ads::AnchorPosY(runtime(), *popUp, 0, 0.2f))
      .SetTarget(popUp);
}

void NoAvailableAdsView::CloseShowNoAvailableAds() {
  auto* parent = Parent.get();
  auto* popUp = PopUp.get();
  if (!parent || !popUp || !parent->activeSelf()) return;
  runtime().Module<engine::TweenManager>().Complete(popUp);
  popUp->SetAnchoredPosition({0, 0});
  // The exit lasts 1.2 seconds, in which the parent may be destroyed with its scene. The handle
  // then yields null where a raw pointer would dangle.
  engine::Handle<engine::GameObject> hide(parent);
  engine::Tween::NewSequence(runtime())
      .Append(Ads::AnchorPosY(runtime(), *popUp, 10, 0.2f))
      .Append(Ads::AnchorPosY(runtime(), *popUp, -20, 0.5f))
      .Append(Ads::AnchorPosY(runtime(), *popUp, kOffScreenY, 0.5f))
      .OnComplete([hide] {
        if (auto* p = hide.get()) p->SetActive(false);
      })
      .SetTarget(popUp);
}

}  // namespace com::Graphics::UI::AdsView
