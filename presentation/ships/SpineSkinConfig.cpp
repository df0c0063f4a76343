// The ship skin table's look-ups and its check at load.
#include "presentation/ships/SpineSkinConfig.h"

#include <stdexcept>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

// The empty check must come first, since an empty list has no index to draw. The result refers to
// the string inside Serveletes, so it is valid only while that list stays unchanged.
const std::string& CellName::GetRandomServelet(engine::Random& random) const {
  if (Serveletes.empty()) throw std::runtime_error("Assign at least one servelet");
  return Serveletes[static_cast<std::size_t>(random.Range(0, static_cast<int>(Serveletes.size())))];
}

// The id is checked before the size, so a call with both wrong reports the id. Size 1 ignores the
// orientation; size 3 with isHorizontal false gives Verticale.ThreeCells. The result refers into
// Skins and must not outlive a change to the table.
const CellName& SpineSkinConfig::GetRelevantCell(int id, int amount, bool isHorizontal) const {
  if (id < 0 || static_cast<std::size_t>(id) >= Skins.size())
    throw std::out_of_range("Skin id " + std::to_string(id) + " is outside the skin table");
  const SpineBody& body = Skins[static_cast<std::size_t>(id)].Body;
  if (amount < 1 || amount > 4) throw std::invalid_argument("Unsupported amount of cells");
  if (amount == 1) return body.OneCell;
  const OrientationNames& names = isHorizontal ? body.Horizontal : body.Verticale;
  if (amount == 2) return names.TwoCells;
  if (amount == 3) return names.ThreeCells;
  // Only size 4 can reach this point, because the range check above has thrown for everything
  // outside 1 to 4.
  return names.FourCells;
}

// The match is exact, and the first of several equal names wins.
int SpineSkinConfig::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < Skins.size(); ++i)
    if (Skins[i].Name == name) return static_cast<int>(i);
  return -1;
}

namespace {

// Why a dressing cannot be drawn, or empty when it can.
std::string CheckDressing(const CellName& cell, const engine::SkeletonData* body) {
  // These checks need no skeleton, so they run even when none is given. An empty servelet list
  // passes here; only a blank path inside it is refused.
  if (cell.SlotName.empty() || cell.AttachementName.empty()) return "empty slot or attachment name";
  for (const std::string& servelet : cell.Serveletes)
    if (servelet.empty()) return "empty servelet path";
  // Without a skeleton there is nothing to look names up in, so the dressing counts as drawable.
  if (!body) return {};
  int slot = body->FindSlot(cell.SlotName);
  if (slot < 0) return "unknown slot '" + cell.SlotName + "'";
  // One skin that holds the attachment in this slot is enough, whichever skin it is.
  for (const engine::SkinData& skin : body->skins)
    if (skin.Find(slot, cell.AttachementName)) return {};
  return "unknown attachment '" + cell.AttachementName + "'";
}

}  // namespace

// Reads the whole table into a scratch copy, then moves over only the skins whose seven dressings
// all pass CheckDressing. One bad dressing drops its whole skin, while the other skins still load.
std::optional<SpineSkinConfig> SpineSkinConfig::Load(const engine::DataTables& tables, std::string_view path,
                                                     const engine::SkeletonData* body, engine::Logger& log) {
  SpineSkinConfig raw;
  if (!tables.LoadRecord(path, raw)) return std::nullopt;
  SpineSkinConfig out;
  for (SpineSkin& skin : raw.Skins) {
    // These pointers look into the scratch entry, so they must be used before the entry is moved
    // out below.
    const CellName* cells[] = {&skin.Body.OneCell,
                               &skin.Body.Horizontal.TwoCells,
                               &skin.Body.Horizontal.ThreeCells,
                               &skin.Body.Horizontal.FourCells,
                               &skin.Body.Verticale.TwoCells,
                               &skin.Body.Verticale.ThreeCells,
                               &skin.Body.Verticale.FourCells};
    std::string fault;
    // Stops at the first fault, so a skin is logged once however many of its dressings are bad.
    for (const CellName* cell : cells)
      if (fault = CheckDressing(*cell, body); !fault.empty()) break;
    // Replaces a dressing fault found above, as the missing name is what explains the blank in the
    // log line.
    if (skin.Name.empty()) fault = "a skin without a name";
    if (!fault.empty()) {
      log.Error(std::string(path) + ".json: skin '" + skin.Name + "' dropped: " + fault);
      continue;
    }
    // Kept skins close up: if the middle one of three is dropped, the last is found at index 1.
    out.Skins.push_back(std::move(skin));
  }
  // Also reached when the file was read but listed no skins.
  if (out.Skins.empty()) {
    log.Error(std::string(path) + ".json: no usable skin");
    return std::nullopt;
  }
  return out;
}
