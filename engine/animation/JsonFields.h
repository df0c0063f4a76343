// Typed reading of the animation data files, with the error naming the field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace engine {

// Reads optional fields of one JSON object. A present field of the wrong type records an error
// naming the entry and field and gives the fallback, so a reader can check ok() once at the end
// and report the first fault. Numbers must be finite.
class JsonFields {
 public:
  JsonFields(const nlohmann::ordered_json& object, std::string entry, std::string* error);

  bool ok() const { return error_->empty(); }
  bool isObject() const { return object_.is_object(); }
  bool Has(std::string_view key) const;
  float Number(std::string_view key, float fallback);
  bool Bool(std::string_view key, bool fallback);
  std::string String(std::string_view key, std::string fallback = {});
  // Required: an error when missing or empty.
  std::string Name(std::string_view key);
  // "#rrggbb" or "#rrggbbaa", or an array of 3 or 4 numbers in 0..1.
  Color ColorValue(std::string_view key, Color fallback);
  // The field when it is an array (an empty one when missing); an error otherwise.
  const nlohmann::ordered_json& Array(std::string_view key);
  const nlohmann::ordered_json& Object(std::string_view key);
  void Fail(const std::string& message);

  static bool ParseColor(const nlohmann::ordered_json& value, Color& out);

 private:
  const nlohmann::ordered_json* Find(std::string_view key) const;

  const nlohmann::ordered_json& object_;
  std::string entry_;
  std::string* error_;
};

}  // namespace engine
