// Particle clean-up.
#include "presentation/effects/ParticleDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/ParticleEffect.h"

// Times the removal of its object from the particle effect beside it, read once when the component
// starts.
void ParticleDestroyer::Start() {
  auto* effect = gameObject().GetComponent<engine::ParticleEffect>();
  double life = effect ? effect->duration + effect->startLifetime : 0.0;
  runtime().Destroy(&gameObject(), life);
}
