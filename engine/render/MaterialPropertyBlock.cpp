// Per-renderer material values.
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
  // The map's transparent std::less<> lets find take the string_view as it is, so a std::string is
  // built only when a name is first added.
  auto it = floats_.find(name);
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(name), value);
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
  auto it = floats_.find(name);
  // A stored value equal to the fallback looks the same as a missing one here; HasFloat tells them
  // apart.
  return it == floats_.end() ? fallback : it->second;
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

// Colours have their own map, so one name can hold a float and a colour at once.
void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  auto it = colors_.find(name);
  if (it != colors_.end())
    it->second = value;
  else
    colors_.emplace(std::string(name), value);
}

Color MaterialPropertyBlock::GetColor(std::string_view name, Color fallback) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }

// Both maps must be emptied for empty() to become true again.
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  colors_.clear();
}

}  // namespace engine
