// What a ship's logic needs of the ship's view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

class Cell;
namespace engine {
class GameObject;
}

// The ship logic's window onto its view (ShipController implements it), so the fleet never
// depends on how a ship is drawn. Effects are prefab paths (ShipPack).
class IShipView {
 public:
  virtual ~IShipView() = default;
  // 1 shows the horizontal body, anything else the vertical one.
  virtual void RotateShip(int isHorizontal) = 0;
  // One copy of the effect on every cell of the list that has a view.
  virtual void BlowConfitie(const std::vector<Cell*>& cells, const std::string& confitieEffect) = 0;
  // BlowConfitie, then hides every object of disableOnSink and the ship's body.
  virtual void SinkAnimation(const std::vector<engine::Handle<engine::GameObject>>& disableOnSink,
                             const std::vector<Cell*>& cells, const std::string& confitieEffect) = 0;
  // Draws the ship or keeps every part of it out of sight, parts it grows later (a new layout's
  // props) included.
  virtual void SetShown(bool shown) = 0;
};
