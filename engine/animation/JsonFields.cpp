// Field reading for the animation data files.
#include "engine/animation/JsonFields.h"

#include <cmath>

namespace engine {

namespace {
const nlohmann::ordered_json& EmptyArray() {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::array();
  return empty;
}
const nlohmann::ordered_json& EmptyObject() {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  return empty;
}
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// A value that is not an object is reported once, here. Later reads then find no key and return
// their fallbacks.
JsonFields::JsonFields(const nlohmann::ordered_json& object, std::string entry, std::string* error)
    : object_(object), entry_(std::move(entry)), error_(error) {
  if (!object_.is_object()) Fail("is not an object");
}

void JsonFields::Fail(const std::string& message) {
  // The first fault wins. Nested readers write to the same string, so a follow-on fault cannot
  // hide the one that came first.
  if (error_->empty()) *error_ = entry_ + ": " + message;
}

// Null means the key is absent or the value is no object. A key explicitly set to JSON null is
// found, so the typed readers report it instead of using the fallback.
const nlohmann::ordered_json* JsonFields::Find(std::string_view key) const {
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(key);
  return it == object_.end() ? nullptr : &*it;
}

bool JsonFields::Has(std::string_view key) const { return Find(key) != nullptr; }

float JsonFields::Number(std::string_view key, float fallback) {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (!v->is_number() || !std::isfinite(v->get<double>())) {
    Fail("'" + std::string(key) + "' is not a number");
    return fallback;
  }
  return v->get<float>();
}

bool JsonFields::Bool(std::string_view key, bool fallback) {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    Fail("'" + std::string(key) + "' is not true or false");
    return fallback;
  }
  return v->get<bool>();
}

std::string JsonFields::String(std::string_view key, std::string fallback) {
  const auto* v = Find(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    Fail("'" + std::string(key) + "' is not a string");
    return fallback;
  }
  return v->get<std::string>();
}

std::string JsonFields::Name(std::string_view key) {
  std::string name = String(key);
  // Also reached when the value is not a string, but String has then already recorded that fault
  // and this message is dropped.
  if (name.empty()) Fail("'" + std::string(key) + "' is missing");
  return name;
}

bool JsonFields::ParseColor(const nlohmann::ordered_json& value, Color& out) {
  if (value.is_string()) {
    const std::string s = value.get<std::string>();
    // Seven characters are '#' and three hex pairs, nine add a pair for alpha.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float parts[4] = {1, 1, 1, 1};
    // `i` steps over the pairs after '#'. "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and
    // 0, while the fourth part keeps its preset 1, fully opaque.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = Hex(s[i + 1]), lo = Hex(s[i + 2]);
      if (hi < 0 || lo < 0) return false;
      parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return false;
      const double p = value[i].get<double>();
      // The negated range test refuses NaN as well. `out` is written only once every part has
      // passed.
      if (!(p >= 0 && p <= 1)) return false;
      parts[i] = static_cast<float>(p);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
  }
  return false;
}

Color JsonFields::ColorValue(std::string_view key, Color fallback) {
  const auto* v = Find(key);
  if (!v) return fallback;
  Color c;
  if (!ParseColor(*v, c)) {
    Fail("'" + std::string(key) + "' is not a colour");
    return fallback;
  }
  return c;
}

// Callers can loop over the result without a check: a missing list is silently empty, and a value
// of another type is empty too but recorded as a fault.
const nlohmann::ordered_json& JsonFields::Array(std::string_view key) {
  const auto* v = Find(key);
  if (!v) return EmptyArray();
  if (!v->is_array()) {
    Fail("'" + std::string(key) + "' is not a list");
    return EmptyArray();
  }
  return *v;
}

const nlohmann::ordered_json& JsonFields::Object(std::string_view key) {
  const auto* v = Find(key);
  if (!v) return EmptyObject();
  if (!v->is_object()) {
    Fail("'" + std::string(key) + "' is not an object");
    return EmptyObject();
  }
  return *v;
}

}  // namespace engine
