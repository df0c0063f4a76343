// Builds the looks of a ship on its object and registers the small prefabs those looks use.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class ShipController;
class ShipKeeper;
class SpineAnimationConfig;
class SpineSkinConfig;

// The game's stand-in for the ship view prefab: it puts under a ship object a graphics object
// with the body and eye skeletons, the container, the skin and character controllers and their
// start-up, and on the ship object the ship controller with its reaction animator, state
// behaviours and sounds, dressed for the ship's size and orientation. Dressing an object that already wears
// the looks only re-dresses it (one servelet, one face). The tables must outlive the looks.
class ShipViewFactory {
 public:
  // The servelet and confetti prefabs ("Ships/Servelets/...", "Effects/ConfettiOnHit", "Effects/ShipConfetti").
  static void RegisterPrefabs(engine::Runtime& runtime);

  static ShipController* Dress(engine::GameObject& ship, int size, bool horizontal,
                               const SpineAnimationConfig& characters, const SpineSkinConfig& skins, int skinId);

  // Dresses a fleet ship made by the ship templates: the skin by the template's skin name (the
  // first skin, with a warning, for a name the table lacks), the body centred over each variant's
  // cells around its anchor, the keeper linked to its view. Hand it to ShipTemplates::AddDresser.
  static std::function<void(ShipKeeper&, const std::string&)> MakeDresser(const SpineAnimationConfig& characters,
                                                                          const SpineSkinConfig& skins);
};
