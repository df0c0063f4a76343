// Look-ups in the sorting layer table.
#include "engine/render/SortingLayers.h"

namespace engine {

int SortingLayers::Find(std::string_view name) {
  for (int i = 0; i < count(); ++i)
    if (kNames[i] == name) return i;
  return -1;
}

int SortingLayers::IndexOf(std::string_view name) {
  int i = Find(name);
  return i < 0 ? kDefault : i;
}

}  // namespace engine
