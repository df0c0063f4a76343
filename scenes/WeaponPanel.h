// The battle's weapons as the player sees them: the side panel and its buttons, the bee, the scout.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class BattleController;
class BattleSystemNotofier;
class BombButton;
class BombController;
class BombingController;
class InputController;
class RadarController;

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace scenes {

// Builds the player's weapons into the battle scene and wires them to the driver:
// - under `canvas`, a drag layer holding the side panel at the right edge of the screen: a rail
//   with three ropes and slots, the six inventory weapon buttons (plus, X and square bomb, radar,
//   row and column bomb; icons and count badges drawn with shapes) parked outside the screen until
//   they are taken into the hand, the bombing run's charge button with its bee icon, turn count and
//   smoke puff, the empty and advert slots and the blocking layer;
// - the bombing run's bee, its smoke and its four direction arrows (which are also the battle
//   input's arrows), and the radar's scout, its two pulse effects and ship-mark prefabs.
// Every reference is set here, so the call belongs inside the scene's construction scope, after the
// driver object (with `bombing` and `radar` on its children) and the canvas exist. The hand is
// filled when the scene starts (WeaponPanel below). The mark prefabs are registered once per
// runtime. Returns the panel, or null when the canvas or driver is missing (logged).
BombController* BuildWeaponPanel(engine::Runtime& runtime, engine::GameObject* canvas, BattleController* driver,
                                 InputController* input, BombingController* bombing, RadarController* radar,
                                 BattleSystemNotofier* playerHub, UserStats::Common::UserStatsHandler* stats);

// Fills the side panel's hand when the battle scene starts, in place of the pre-battle weapon
// choice: the weapons the player owns (stock above 0), in button order, at most three, then the
// empty slots are put away so the bombing run's button hangs under the last weapon. Sits on the
// panel object; the builder above sets it up.
class WeaponPanel : public engine::Component {
 public:
  static constexpr std::size_t kHandSize = 3;

  BombController* panel = nullptr;
  // The six inventory buttons in button order.
  std::vector<BombButton*> weapons;

  std::string TypeName() const override { return "WeaponPanel"; }

 protected:
  void Start() override;
};

}  // namespace scenes
