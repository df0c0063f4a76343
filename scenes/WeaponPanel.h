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
class GoldBombButton;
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
//   row and column bomb; icons and count badges drawn with shapes) and the golden bomb's button,
//   parked outside the screen until they are taken into the hand, the bombing run's charge button with its bee icon, turn count and
//   smoke puff, the empty and advert slots and the blocking layer;
// - the bombing run's bee, its smoke and its four direction arrows (which are also the battle
//   input's arrows), and the radar's scout, its two pulse effects and ship-mark prefabs.
// Every reference is set here, so the call belongs inside the scene's construction scope, after the
// driver object (with `bombing` and `radar` on its children) and the canvas exist. The hand is
// filled by the pre-battle selection. The mark prefabs are registered once per
// runtime. Returns the panel, or null when the canvas or driver is missing (logged).
BombController* BuildWeaponPanel(engine::Runtime& runtime, engine::GameObject* canvas, BattleController* driver,
                                 InputController* input, BombingController* bombing, RadarController* radar,
                                 BattleSystemNotofier* playerHub, UserStats::Common::UserStatsHandler* stats);

// The side panel's weapon buttons as the pre-battle selection finds them: the six inventory buttons
// in button order and the golden bomb's button. The hand starts empty; the selection fills it.
// Sits on the panel object; the builder above sets it up.
class WeaponPanel : public engine::Component {
 public:
  static constexpr std::size_t kHandSize = 3;

  BombController* panel = nullptr;
  // The six inventory buttons in button order.
  std::vector<BombButton*> weapons;
  GoldBombButton* gold = nullptr;

  std::string TypeName() const override { return "WeaponPanel"; }
};

}  // namespace scenes
