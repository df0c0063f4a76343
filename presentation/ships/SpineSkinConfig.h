// The ship skin table: which body attachment and which servelets each ship size and orientation wears.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
class Random;
class SkeletonData;
}  // namespace engine

// One dressing of the body skeleton: the attachment to put into a slot, and the prefab paths of
// the servelets that may stand next to the body.
struct CellName {
  std::string SlotName;
  std::string AttachementName;
  std::vector<std::string> Serveletes;

  // A uniformly drawn servelet path; throws "Assign at least one servelet" when there is none.
  const std::string& GetRandomServelet(engine::Random& random) const;
};
ENGINE_RECORD(CellName, SlotName, AttachementName, Serveletes)

struct OrientationNames {
  CellName TwoCells;
  CellName ThreeCells;
  CellName FourCells;
};
ENGINE_RECORD(OrientationNames, TwoCells, ThreeCells, FourCells)

struct SpineBody {
  CellName OneCell;
  OrientationNames Horizontal;
  OrientationNames Verticale;
};
ENGINE_RECORD(SpineBody, OneCell, Horizontal, Verticale)

struct SpineSkin {
  std::string Name;
  SpineBody Body;
};
ENGINE_RECORD(SpineSkin, Name, Body)

// The skin table as loaded from data. It answers which dressing fits a ship and refuses sizes
// outside 1–4 and skin ids outside the table with an exception, as its callers expect an error
// rather than a silent fallback. Load checks every dressing against the body skeleton, so a typo
// in a slot or attachment name names its file and entry at start instead of drawing nothing later.
class SpineSkinConfig {
 public:
  std::vector<SpineSkin> Skins;

  // Throws std::out_of_range for an id outside the table and "Unsupported amount of cells" for a
  // size outside 1–4.
  const CellName& GetRelevantCell(int id, int amount, bool isHorizontal) const;
  // The index of the skin with that name, or -1.
  int IndexOf(std::string_view name) const;

  // Reads "<path>.json"; entries whose dressings the body skeleton lacks are logged and dropped.
  // Nothing when the file is unreadable or no skin survives.
  static std::optional<SpineSkinConfig> Load(const engine::DataTables& tables, std::string_view path,
                                             const engine::SkeletonData* body, engine::Logger& log);
};
ENGINE_RECORD(SpineSkinConfig, Skins)
