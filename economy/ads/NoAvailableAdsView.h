// The panel that slides in to say no advert is available.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace com::Graphics::UI::AdsView {

// Slides `PopUp` down from above into place when shown, and back up out of sight (then hides
// `Parent`) when closed; closing a panel that is not shown does nothing.
class NoAvailableAdsView final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> Parent;
  engine::Handle<engine::RectTransform> PopUp;

  void ShowNoAvailableAds();
  void CloseShowNoAvailableAds();

  std::string TypeName() const override { return "NoAvailableAdsView"; }
};

}  // namespace com::Graphics::UI::AdsView
