// The named sorting layers of renderers: later layers draw on top.
#pragma once

#include <iterator>
#include <string_view>

namespace engine {

// The fixed table of sorting layer names, bottom to top. An unknown name sorts as "Default".
class SortingLayers {
 public:
  static constexpr std::string_view kNames[] = {"Background",   "Default", "Board",  "Ships",
                                                "ShipSelected", "Effects", "Overlay"};
  static constexpr int kDefault = 1;
  static constexpr int count() { return static_cast<int>(std::size(kNames)); }
  // The index of a name, or -1 when the table does not have it.
  static int Find(std::string_view name);
  // The index of a name; "Default" for an unknown one.
  static int IndexOf(std::string_view name);
};

}  // namespace engine
