// What the player meets before the first shot: the weapon selection, the golden-bomb offer and
// the placement lesson.
#pragma once

class BattleController;
class BoardSystem;
class BombController;
class GetBombForAd;
class SelectBombPanel;
class ShipPlacer;
class Tutorial;
namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}

namespace scenes {

struct PreBattleViews {
  SelectBombPanel* selection = nullptr;
  GetBombForAd* offer = nullptr;
  Tutorial* tutorial = nullptr;
  engine::Button* accept = nullptr;
  engine::Button* skipTutorial = nullptr;
};

// The buttons of the placement screen the lesson points at.
struct PlacementButtons {
  engine::GameObject* panel = nullptr;
  engine::Button* autoPlace = nullptr;
  engine::Button* rotate = nullptr;
  engine::Button* finish = nullptr;
};

// Builds under `canvas`, after the side panel (`weapons`, with its WeaponPanel) exists:
// - the lesson's skip button and its interface hand on the placement screen, and its hand in the
//   board's world; the driver is given the lesson;
// - the weapon selection popup: six weapon kinds with their stock, the side panel's place inside
//   it, the accept button and the demonstration hand;
// - the golden-bomb popup opened from the panel's advert slots, with its watch-video button and
//   its no-video window.
// The placement screen closes both popups when its countdown runs out. Every text is localised.
PreBattleViews BuildPreBattleViews(engine::Runtime& runtime, engine::GameObject* canvas, BombController* weapons,
                                   BattleController* driver, ShipPlacer* placer, BoardSystem* playerBoard,
                                   const PlacementButtons& buttons, UserStats::Common::UserStatsHandler* stats);

}  // namespace scenes
