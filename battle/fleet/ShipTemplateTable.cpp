// The ship templates and the fleet composition, as loaded from data/ships.
#include "battle/fleet/ShipTemplateTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// A variant must be a straight line of `size` cells: one column for vertical, `size` one-cell
// columns for horizontal; the anchor must name a filled place.
bool CheckVariant(const ShipShapeTemplate& v, int size, bool horizontal, std::string& why) {
  // Size 3 must come as one column of three rows when vertical, and as three columns of one row
  // when horizontal. Size 1 has the same shape both ways.
  const std::size_t columns = horizontal ? static_cast<std::size_t>(size) : 1;
  const std::size_t rows = horizontal ? 1 : static_cast<std::size_t>(size);
  if (v.columns.size() != columns) {
    why = "expected " + std::to_string(columns) + " columns";
    return false;
  }
  // Only zero counts as a gap; other values pass as filled. A vertical {1, 0, 1} has the right
  // length for size 3 but is refused for its hole.
  for (const Column& c : v.columns)
    if (c.columnData.size() != rows || std::count(c.columnData.begin(), c.columnData.end(), 0) != 0) {
      why = "expected a straight line of " + std::to_string(size) + " cells";
      return false;
    }
  // The shape has no gaps at this point, so an anchor inside the bounds is sure to name a filled
  // place.
  if (v.anchor.x < 0 || v.anchor.y < 0 || v.anchor.x >= static_cast<int>(columns) ||
      v.anchor.y >= static_cast<int>(rows)) {
    why = "anchor outside the shape";
    return false;
  }
  return true;
}

}  // namespace

// The pointer leads into the sizes vector, so it is valid only until that vector changes or the
// table is moved from or destroyed.
const ShipSizeTemplate* ShipTemplateTable::FindSize(int size) const {
  for (const auto& s : sizes)
    if (s.size == size) return &s;
  return nullptr;
}

bool ShipTemplateTable::HasSkin(const std::string& skin) const {
  return std::find(skins.begin(), skins.end(), skin) != skins.end();
}

// Skin "Classic" and size 3 give "GameShips/Ships Classic/Ship Classic 3". The prefabs are
// registered under this exact text, so a change of spacing here changes the key they are found by.
std::string ShipTemplateTable::PrefabPath(const std::string& skin, int size) {
  return "GameShips/Ships " + skin + "/Ship " + skin + " " + std::to_string(size);
}

std::optional<ShipTemplateTable> ShipTemplateTable::Parse(const std::string& text, const std::string& fileName,
                                                          std::string& error) {
  // With exceptions switched off, malformed text yields a discarded value, which FromJson then
  // refuses like any other non-object.
  return FromJson(json::parse(text, nullptr, false), fileName, error);
}

std::optional<ShipTemplateTable> ShipTemplateTable::FromJson(const json& doc, const std::string& fileName,
                                                             std::string& error) {
  // Fills the caller's error text and gives the empty result in one step, so each refusal below is
  // a single return.
  auto fail = [&](const std::string& entry, const std::string& why) {
    error = fileName + ": " + entry + ": " + why;
    return std::nullopt;
  };
  if (doc.is_discarded() || !doc.is_object()) return fail("file", "not a JSON object");

  ShipTemplateTable table;
  // A missing key or a value of the wrong type throws from at() or get() and ends in the catch
  // below. The table is local, so the caller gets a complete one or none.
  try {
    for (const auto& s : doc.at("skins")) {
      std::string name = s.get<std::string>();
      if (name.empty() || table.HasSkin(name)) return fail("skins", "empty or repeated skin '" + name + "'");
      table.skins.push_back(std::move(name));
    }
    if (table.skins.empty()) return fail("skins", "no skin");
    if (!table.HasSkin(kDefaultSkin)) return fail("skins", std::string("missing the default skin ") + kDefaultSkin);

    for (const auto& e : doc.at("sizes")) {
      ShipSizeTemplate size;
      size.size = e.at("size").get<int>();
      // The entry is named by its size, not its position: a fault in the template of size 3 reads
      // "sizes[3]" wherever it stands in the list.
      const std::string entry = "sizes[" + std::to_string(size.size) + "]";
      if (size.size < 1 || size.size > 4) return fail(entry, "size outside 1..4");
      // FindSize returns the first match, so a second template of the same size could never be
      // reached.
      if (table.FindSize(size.size)) return fail(entry, "repeated size");
      for (const auto& v : e.at("variants")) {
        ShipShapeTemplate shape;
        for (const auto& col : v.at("columns")) shape.columns.push_back(Column{col.get<std::vector<int>>()});
        const auto& a = v.at("anchor");
        // Checked before indexing, because reading past the end of a constant JSON array is
        // undefined and does not throw.
        if (!a.is_array() || a.size() != 2) return fail(entry, "anchor must be [column, row]");
        shape.anchor = IntVector2(a[0].get<int>(), a[1].get<int>());
        size.variants.push_back(std::move(shape));
      }
      // The loop below indexes variants 0 and 1 directly, so the count has to be settled first.
      if (size.variants.size() != 2) return fail(entry, "expected two variants (vertical, horizontal)");
      for (int i = 0; i < 2; ++i) {
        std::string why;
        if (!CheckVariant(size.variants[i], size.size, i == 1, why))
          return fail(entry + (i == 0 ? ".vertical" : ".horizontal"), why);
      }
      table.sizes.push_back(std::move(size));
    }

    for (const auto& e : doc.at("fleet")) {
      FleetEntry f{e.at("size").get<int>(), e.value("isHorizontal", 0)};
      // Each earlier entry was either added or ended the parse, so the number added so far is this
      // entry's position, from 0.
      const std::string entry = "fleet[" + std::to_string(table.fleet.size()) + "]";
      // Needs the sizes read before the fleet. A template that no fleet entry uses is accepted.
      if (!table.FindSize(f.shipSize)) return fail(entry, "no template of size " + std::to_string(f.shipSize));
      if (f.isHorizontal != 0 && f.isHorizontal != 1) return fail(entry, "isHorizontal must be 0 or 1");
      table.fleet.push_back(f);
    }
  } catch (const json::exception& e) {
    return fail("file", e.what());
  }
  // The edge quota of the automatic placement draws from 2 to the fleet size - 3, and the
  // tutorial moves the first four-cell ship.
  if (table.fleet.size() < 5) return fail("fleet", "at least five ships needed");
  // A template of size 4 is not enough: the fleet itself must list such a ship.
  if (std::none_of(table.fleet.begin(), table.fleet.end(), [](const FleetEntry& f) { return f.shipSize == 4; }))
    return fail("fleet", "at least one ship of size 4 needed");
  return table;
}
