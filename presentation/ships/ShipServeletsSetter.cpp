// The servelet's random look.
#include "presentation/ships/ShipServeletsSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"

// Draws one index uniformly as the component wakes; Range leaves out its upper bound, so three
// sprites give 0, 1 or 2.
void ShipServeletsSetter::Awake() {
  auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!renderer || serveletsSprites.empty()) return;
  const int i = runtime().random().Range(0, static_cast<int>(serveletsSprites.size()));
  renderer->SetSprite(serveletsSprites[static_cast<std::size_t>(i)]);
}
