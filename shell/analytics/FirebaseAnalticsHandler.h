// The analytics toggle of the settings: shows, flips and applies the collection consent.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace platform {
class IMobileAnalytics;
}

// Shows one of two scene objects for the stored analytics consent (on or off) and flips it when
// the player taps the toggle. A flip is stored first and then applied to the mobile analytics'
// collection switch, so the switch always follows what was stored even if applying it fails. The
// custom game events are not affected by this switch.
class FirebaseAnalticsHandler : public engine::Component {
 public:
  FirebaseAnalticsHandler(engine::GameObject* analyticsOn, engine::GameObject* analyticsOff)
      : analyticsOn(analyticsOn), analyticsOff(analyticsOff) {}

  engine::GameObject* analyticsOn;
  engine::GameObject* analyticsOff;

  void SetAnalticsCollectionState();
  // Sets the collection switch from the stored flag.
  void ApplyGdpr();

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;

 private:
  void ShowState(bool enabled);

  platform::IMobileAnalytics* mobileAnalytics_ = nullptr;
};
