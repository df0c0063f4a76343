// One ship of a fleet: its size, its variants, whether it stands on the board, whether it sank.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Cell;
class IShipView;
class Ship;
class ShipController;
class ShipPlaceSystemNotofier;
namespace engine {
class GameObject;
}

// The component on each ship object. It chooses the orientation variant in use, tells its side's
// fleet hub when it is laid on or taken off the board, and asks its view for rotation, confetti
// and the sinking. It registers itself with its hub when it starts. A ship knows whether the
// player may see it: the opponent's ships stand hidden on their board until their reveal, and a
// hidden ship must give nothing away, so every shot visual, sound and reaction asks ShownShip
// rather than reading a cell's ship.
class ShipKeeper : public engine::Component {
 public:
  int ShipType = 1;  // size in cells, 1..4
  // The view: the component and the interface the logic calls (both null without a view).
  ShipController* shipController = nullptr;
  IShipView* shipView = nullptr;
  std::vector<Ship*> m_shipVariants;  // 0 vertical, 1 horizontal
  engine::GameObject* bulletInBodyHolder = nullptr;
  bool Sunk = false;
  ShipPlaceSystemNotofier* m_shipNotifier = nullptr;

  void Start() override;

  // The variant in use; null when the ship has no variants.
  Ship* ship() const;
  const std::vector<Ship*>& shipAllVariants() const { return m_shipVariants; }
  int VariantNumber() const { return m_currentVariant; }
  // Out-of-range values are ignored silently.
  void SetVariantNumber(int value);
  void NextVariant();

  bool OnBoard() const { return m_onBoard; }
  // True: the hub raises "placed" and re-evaluates readiness. False: only "removed".
  void SetOnBoard(bool value);

  void AddObejctsOnSinkDisable(engine::GameObject* obj);
  void BlowConfitie();
  // After `delay` seconds of game time: confetti on every cell, the sink list and the ship hidden.
  void SinkAnimation(float delay);
  const std::vector<engine::Handle<engine::GameObject>>& disableOnSink() const { return _disableOnSink; }

  // Whether the ship is drawn; a new ship is. Hiding switches its whole view off.
  bool Shown() const { return m_shown; }
  void SetShown(bool shown);

 private:
  int m_currentVariant = 0;
  bool m_onBoard = false;
  bool m_shown = true;
  std::vector<engine::Handle<engine::GameObject>> _disableOnSink;
};

// The ship standing on a board cell as the player may know it: null for an empty cell and for a
// ship that is still hidden, so a hidden ship looks exactly like water.
Ship* ShownShip(const Cell* cell);
