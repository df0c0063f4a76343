/*
 * Hides the opponent's ships at scene start and gives each one its remaining renderers back when
 * its skeleton appears. Start sorts the renderers into one group per ship in hidden_, and
 * LateUpdate polls those groups and drops a ship once it is revealed. The list therefore only
 * shrinks after Start, and an empty list ends the polling.
 */
#include "scenes/HiddenFleet.h"

#include <algorithm>

#include "battle/fleet/ShipKeeper.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"

namespace scenes {

void HiddenFleet::Start() {
  for (ShipKeeper* keeper : gameObject().GetComponentsInChildren<ShipKeeper>(true)) {
    Ship ship;
    for (auto* r : keeper->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
      if (auto* skeleton = dynamic_cast<engine::SkeletonRenderer*>(r))
        ship.skeletons.emplace_back(skeleton);
      else
        ship.others.emplace_back(r);
      r->SetEnabled(false);
    }
    hidden_.push_back(std::move(ship));
  }
  // Nothing left to watch for: no more polling.
  if (hidden_.empty()) SetEnabled(false);
}

void HiddenFleet::LateUpdate() {
  std::erase_if(hidden_, [](Ship& ship) {
    // One enabled skeleton out of several counts as the reveal; handles that have gone empty are
    // skipped.
    const bool revealed =
        std::any_of(ship.skeletons.begin(), ship.skeletons.end(), [](const auto& s) { return s && s->enabled(); });
    if (!revealed) return false;
    for (auto& r : ship.others)
      if (r) r->SetEnabled(true);
    return true;
  });
  if (hidden_.empty()) SetEnabled(false);
}

}  // namespace scenes
