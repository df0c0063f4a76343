// The personalised-adverts toggle: shows, flips and hands on the player's consent.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Injector;
}  // namespace engine
namespace platform {
class IAdsClient;
}

// Shows one of two scene objects for the stored consent to personalised adverts and flips it when
// the player taps the toggle. A flip is stored first, so every advert requested from then on asks
// for (or refuses) personalised adverts; it is then handed to the ads client as the consent of its
// mediation partners. An advert already loaded keeps the request it was made with. Without an ads
// client the flip is still stored and the hand-over is logged as skipped.
class PersonalizedAdsHandler final : public engine::Component {
 public:
  engine::GameObject* personalizedAdsOn = nullptr;
  engine::GameObject* personalizedAdsOff = nullptr;

  // The toggle's button.
  void SelectAdsType();
  // Hands the stored consent to the ads client (true: consent given).
  void ApplyGdpr();

  std::string TypeName() const override { return "PersonalizedAdsHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  void ShowState(bool personalised);

  platform::IAdsClient* ads_ = nullptr;
};
