// The ship prefabs of every skin, built from the ship data.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/fleet/ShipTemplateTable.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class ShipKeeper;

// A runtime module (runtime.Module<ShipTemplates>()) that loads data/ships/templates.json once,
// registers one prefab per skin and size under ShipTemplateTable::PrefabPath, and lets the view
// layer dress each new ship: every dresser added is called with the new ship's keeper and its
// skin before Instantiate returns, so views add their components without the fleet knowing them.
// A new ship object is named "Ship <skin> <size>" and holds a ShipKeeper with ShipType = size and
// two children "Vertical" and "Horizontal", each with its Ship variant.
class ShipTemplates {
 public:
  using Dresser = std::function<void(ShipKeeper& ship, const std::string& skin)>;

  explicit ShipTemplates(engine::Runtime& runtime);

  // Loads (logging and keeping nothing on a bad file) and registers the prefabs. Idempotent.
  bool Load();
  // Uses the given table instead of the file (tests).
  void Use(ShipTemplateTable table);
  bool loaded() const { return loaded_; }
  const ShipTemplateTable& table() const { return table_; }

  void AddDresser(Dresser dresser);

  // Builds a ship object directly (what the prefabs call). Null for an unknown size or skin.
  engine::GameObject* MakeShip(const std::string& skin, int size, engine::GameObject* parent);

 private:
  void RegisterPrefabs();

  engine::Runtime& runtime_;
  ShipTemplateTable table_;
  bool loaded_ = false;
  std::vector<Dresser> dressers_;
};
