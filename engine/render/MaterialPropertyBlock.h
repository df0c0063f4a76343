// Per-renderer material values: the "_Color" colour and named float parameters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// The values one renderer overrides on its material, by shader property name. The back ends
// understand "_Color" (multiplies the colour), "_EffectAmount" (0..1 greys out) and
// "_BrightnessAmount" (brightens); other names are kept for game code that reads them back.
class MaterialPropertyBlock {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEffectAmount = "_EffectAmount";
  static constexpr std::string_view kBrightnessAmount = "_BrightnessAmount";

  void SetFloat(std::string_view name, float value);
  // The value set, or `fallback`.
  float GetFloat(std::string_view name, float fallback = 0) const;
  bool HasFloat(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  bool HasColor(std::string_view name) const;
  void Clear();
  bool empty() const { return floats_.empty() && colors_.empty(); }

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
