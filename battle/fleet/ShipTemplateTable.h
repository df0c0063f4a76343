// The ship templates and the fleet composition, as loaded from data/ships.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "battle/board/IntVector2.h"
#include "battle/fleet/Column.h"

// One orientation of a template: its columns and anchor.
struct ShipShapeTemplate {
  std::vector<Column> columns;
  IntVector2 anchor;  // [column, row from the bottom]
};

// One ship size with its two variants (0 vertical, 1 horizontal).
struct ShipSizeTemplate {
  int size = 1;
  std::vector<ShipShapeTemplate> variants;
};

// One fleet entry: a ship's size and first variant.
struct FleetEntry {
  int shipSize = 1;
  int isHorizontal = 0;
};

// The checked contents of the ship data: the skins, a template per size and the fleet. Parse
// refuses (with the file and entry in `error`) anything the placement relies on: two straight
// variants per size, anchors on filled places, fleet sizes that have a template, at least five
// ships and one of size 4.
struct ShipTemplateTable {
  static constexpr const char* kDefaultSkin = "Classic";

  std::vector<std::string> skins;
  std::vector<ShipSizeTemplate> sizes;
  std::vector<FleetEntry> fleet;

  const ShipSizeTemplate* FindSize(int size) const;
  bool HasSkin(const std::string& skin) const;

  // "GameShips/Ships " + skin + "/Ship " + skin + " " + size.
  static std::string PrefabPath(const std::string& skin, int size);
  static std::optional<ShipTemplateTable> Parse(const std::string& text, const std::string& fileName,
                                                std::string& error);
  // The same, from the file's parsed JSON (anything but an object is refused).
  static std::optional<ShipTemplateTable> FromJson(const nlohmann::ordered_json& doc, const std::string& fileName,
                                                   std::string& error);
};
