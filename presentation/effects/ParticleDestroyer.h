// Removes a particle object once its effect has played out.
#pragma once

#include "engine/core/Component.h"

// On start it schedules its object's destruction after the particle effect's duration plus its
// particles' lifetime, so a burst is never cut short and never lingers. Without an effect the
// object goes at once.
class ParticleDestroyer : public engine::Component {
 public:
  std::string TypeName() const override { return "ParticleDestroyer"; }

 protected:
  void Start() override;
};
