// The view root of one ship: its layouts, reactions, face motion, confetti and sinking.
#pragma once

#include <string>
#include <vector>

#include "battle/fleet/IShipView.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
class CellKeeper;
class ShipAnimationController;
class ShipSoundController;
class SpineAnimationController;
class SpineSkinController;

// What the battle asks of a ship's looks. It switches between the horizontal and vertical layout
// (re-dressing the body when the ship graphics are attached), lets a reaction start only while
// the ship idles, both on its animator graph and on its character (a second hit during the first
// is ignored, sound included), plays the reaction's sound with the same miss index the animation
// got, glides the face along the ship's axis and bursts the ship into confetti when it sinks. It
// decides nothing about the game.
class ShipController : public engine::Component, public IShipView {
 public:
  enum class ShipState { Idle = 0, Hit = 1, Click = 2, Out = 3, All = 4, Miss = 5 };

  ShipAnimationController* animationController = nullptr;
  ShipSoundController* soundController = nullptr;
  engine::GameObject* shipHorizontalObj = nullptr;
  engine::GameObject* shipHorizontalBody = nullptr;
  engine::GameObject* shipVerticalObj = nullptr;
  engine::GameObject* shipVerticalBody = nullptr;
  engine::GameObject* shipObj = nullptr;
  engine::Transform* shipAnchor = nullptr;
  engine::Transform* shipFace = nullptr;
  bool needToShiftCenter = false;
  int missAnimAmount = 1;
  // The character on the ship's graphics; the ship's size for re-dressing on a turn.
  SpineAnimationController* character = nullptr;
  SpineSkinController* skin = nullptr;
  int size = 1;
  // Where the graphics sit in each layout, so the body covers the ship's cells around its anchor.
  engine::Transform* graphicsRoot = nullptr;
  engine::Vec3 horizontalOffset{0, 0, 0};
  engine::Vec3 verticalOffset{0, 0, 0};

  void RotateShip(int isHorizontal) override;
  void PlayShipAnimation(ShipState state);
  void MoveFace(engine::Vec3 newPos, int isHorizontal, engine::Renderer* enableOnActive);
  // One confetti prefab per cell view, scaled like the cell.
  void BlowConfitie(const std::vector<CellKeeper*>& cells, const std::string& confitieEffect);
  void SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>& disableOnSink,
                     const std::vector<CellKeeper*>& cells, const std::string& confitieEffect);
  // The same over board cells; cells without a view are skipped.
  void BlowConfitie(const std::vector<Cell*>& cells, const std::string& confitieEffect) override;
  void SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>& disableOnSink,
                     const std::vector<Cell*>& cells, const std::string& confitieEffect) override;
  void SetShown(bool shown) override;
  bool shown() const { return shown_; }

  engine::Transform* GetBody() const;
  engine::Transform* GetFace() const { return shipFace; }

  // Raised with the ship's own sounds: the reaction that started with the miss index drawn for
  // it, and the face setting off, for anything else that follows the ship's moods.
  engine::Event<ShipState, int> reactionSound;
  engine::Event<> moveFaceSound;

  std::string TypeName() const override { return "ShipController"; }

 protected:
  void Start() override;

 private:
  void ApplyShown();

  bool shown_ = true;
};
