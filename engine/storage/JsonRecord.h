// Plain records to and from JSON, their fields named once with ENGINE_RECORD.
#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonText.h"

// Names the fields of a plain record, in the order they are written. Put it at namespace scope,
// right after the struct, in the struct's namespace:
//
//   struct UserData { int screen = 0; std::string userName; std::vector<int> skins; };
//   ENGINE_RECORD(UserData, screen, userName, skins)
//
// Supported fields: bool, integers (int, std::int64_t, ...), enums (as their number), float,
// double, std::string, std::vector of any of these, and other records.
#define ENGINE_RECORD(Type, ...)                                                      \
  [[maybe_unused]] constexpr auto EngineRecordFields(const Type*) {                   \
    using EngineRecordType = Type;                                                    \
    return std::make_tuple(ENGINE_RECORD_FOR_EACH(ENGINE_RECORD_FIELD, __VA_ARGS__)); \
  }

#define ENGINE_RECORD_FIELD(name) \
  ::engine::record_detail::Field<EngineRecordType, decltype(EngineRecordType::name)> { #name, &EngineRecordType::name }

// A comma-separated macro map over up to 256 arguments, by repeated rescanning.
#define ENGINE_RECORD_PARENS ()
#define ENGINE_RECORD_EXPAND(...) \
  ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(ENGINE_RECORD_EXPAND4(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND4(...) \
  ENGINE_RECORD_EXPAND3(ENGINE_RECORD_EXPAND3(ENGINE_RECORD_EXPAND3(ENGINE_RECORD_EXPAND3(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND3(...) \
  ENGINE_RECORD_EXPAND2(ENGINE_RECORD_EXPAND2(ENGINE_RECORD_EXPAND2(ENGINE_RECORD_EXPAND2(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND2(...) \
  ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(ENGINE_RECORD_EXPAND1(__VA_ARGS__))))
#define ENGINE_RECORD_EXPAND1(...) __VA_ARGS__
#define ENGINE_RECORD_FOR_EACH(macro, ...) \
  __VA_OPT__(ENGINE_RECORD_EXPAND(ENGINE_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_RECORD_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(, ENGINE_RECORD_FOR_EACH_AGAIN ENGINE_RECORD_PARENS(macro, __VA_ARGS__))
#define ENGINE_RECORD_FOR_EACH_AGAIN() ENGINE_RECORD_FOR_EACH_STEP

namespace engine {

namespace record_detail {

using Json = nlohmann::ordered_json;

template <class Owner, class Member>
struct Field {
  std::string_view name;
  Member Owner::*member;
};

template <class T>
concept Record = requires(const T* p) {
  EngineRecordFields(p);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
constexpr bool kSupported =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> || IsVector<T>::value || Record<T>;

// The float as the shortest decimal that reads back as the same float, so 0.8f is written 0.8.
double FloatToDouble(float value);
std::optional<Json> Parse(std::string_view text, std::string* error);

// Where a value stands in what is being read: a chain up to the top (null), turned into the text
// of an error ("ships[2].size") only when one is reported.
struct Where {
  const Where* parent = nullptr;
  std::string_view field;  // the record's field, unless this is a list element
  std::size_t index = 0;   // the element's place in its list
  bool element = false;
};
std::string PathOf(const Where* where);
bool Fail(std::string* error, const Where* where, std::string_view problem, const Json& value);
bool ReadSigned(const Json& value, std::int64_t low, std::int64_t high, std::int64_t& out, std::string& problem);
bool ReadUnsigned(const Json& value, std::uint64_t high, std::uint64_t& out, std::string& problem);
// The value of the member named name, or null. The search starts at next (where the previous
// field was found, plus one), since a table mostly lists the keys in the record's order, and
// leaves next past the member found. An object's keys are unique, so where it starts changes
// nothing else.
const Json* FindMember(const Json::object_t& members, std::string_view name, std::size_t& next);

template <class T>
Json Write(const T& value) {
  static_assert(kSupported<T>, "this type cannot be a record field; name its fields with ENGINE_RECORD");
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    if constexpr (std::is_signed_v<U>)
      return Json(static_cast<std::int64_t>(value));
    else
      return Json(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    if constexpr (std::is_signed_v<T>)
      return Json(static_cast<std::int64_t>(value));
    else
      return Json(static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatToDouble(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsVector<T>::value) {
    Json array = Json::array();
    for (const typename T::value_type& element : value) array.push_back(Write(element));
    return array;
  } else {
    Json object = Json::object();
    std::apply([&](const auto&... field) { ((object[std::string(field.name)] = Write(value.*(field.member))), ...); },
               EngineRecordFields(&value));
    return object;
  }
}

// Whether no two fields of the record share a name.
template <class T>
constexpr bool DistinctFieldNames() {
  return std::apply(
      [](const auto&... field) {
        constexpr std::size_t count = sizeof...(field);
        if constexpr (count > 0) {
          const std::string_view names[count] = {field.name...};
          for (std::size_t i = 0; i < count; ++i)
            for (std::size_t j = i + 1; j < count; ++j)
              if (names[i] == names[j]) return false;
        }
        return true;
      },
      EngineRecordFields(static_cast<const T*>(nullptr)));
}

// Appends the compact text of Write(value).dump() without building the tree.
template <class T>
void WriteText(const T& value, std::string& out) {
  static_assert(kSupported<T>, "this type cannot be a record field; name its fields with ENGINE_RECORD");
  if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    if constexpr (std::is_signed_v<I>)
      AppendJsonNumber(out, static_cast<std::int64_t>(value));
    else
      AppendJsonNumber(out, static_cast<std::uint64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    AppendJsonNumber(out, FloatToDouble(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    AppendJsonNumber(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    AppendJsonString(out, value);
  } else if constexpr (IsVector<T>::value) {
    out += '[';
    bool first = true;
    for (const typename T::value_type& element : value) {
      if (!first) out += ',';
      first = false;
      WriteText(element, out);
    }
    out += ']';
  } else {
    // The tree keeps one key per name; the text would repeat it.
    static_assert(DistinctFieldNames<T>(), "a record names the same field twice");
    out += '{';
    bool first = true;
    std::apply(
        [&](const auto&... field) {
          // A field's name is a C++ identifier, which JSON writes as it is.
          ((out += first ? "\"" : ",\"", out += field.name, out += "\":", WriteText(value.*(field.member), out),
            first = false),
           ...);
        },
        EngineRecordFields(&value));
    out += '}';
  }
}

// Reads value into out; on failure out may be half written (callers read into a copy).
template <class T>
bool Read(const Json& value, T& out, const Where* where, std::string* error) {
  static_assert(kSupported<T>, "this type cannot be a record field; name its fields with ENGINE_RECORD");
  if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return Fail(error, where, "expected true or false", value);
    out = value.get<bool>();
  } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    using I = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    std::string problem;
    if constexpr (std::is_signed_v<I>) {
      std::int64_t v = 0;
      if (!ReadSigned(value, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), v, problem))
        return Fail(error, where, problem, value);
      out = static_cast<T>(v);
    } else {
      std::uint64_t v = 0;
      if (!ReadUnsigned(value, std::numeric_limits<I>::max(), v, problem)) return Fail(error, where, problem, value);
      out = static_cast<T>(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) return Fail(error, where, "expected a number", value);
    const double v = value.get<double>();
    if (v > std::numeric_limits<T>::max() || v < std::numeric_limits<T>::lowest())
      return Fail(error, where, "number out of range", value);
    out = static_cast<T>(v);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return Fail(error, where, "expected a string", value);
    out = value.template get_ref<const std::string&>();
  } else if constexpr (IsVector<T>::value) {
    if (!value.is_array()) return Fail(error, where, "expected a list", value);
    T list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      typename T::value_type element{};
      const Where here{where, {}, i, true};
      if (!Read(value[i], element, &here, error)) return false;
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else {
    if (!value.is_object()) return Fail(error, where, "expected an object", value);
    const auto& members = value.template get_ref<const Json::object_t&>();
    std::size_t next = 0;
    bool ok = true;
    auto readField = [&](std::string_view name, auto& member) {
      if (!ok) return;
      const Json* field = FindMember(members, name, next);
      if (!field) return;  // a missing key keeps what the record held
      const Where here{where, name};
      ok = Read(*field, member, &here, error);
    };
    std::apply([&](const auto&... field) { (readField(field.name, out.*(field.member)), ...); },
               EngineRecordFields(&out));
    return ok;
  }
  return true;
}

}  // namespace record_detail

// The value as JSON: a record becomes an object whose keys follow the declaration order.
template <class T>
nlohmann::ordered_json ToJsonValue(const T& value) {
  return record_detail::Write(value);
}

// Reads JSON into out. Keys the JSON lacks keep out's values and unknown keys are ignored. On a
// wrong type out is left unchanged and error names the field ("fleet.ships[2].size: ...").
template <class T>
bool FromJsonValue(const nlohmann::ordered_json& value, T& out, std::string* error = nullptr) {
  try {
    T copy = out;
    if (!record_detail::Read(value, copy, nullptr, error)) return false;
    out = std::move(copy);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Compact JSON text of the value: {"screen":0,"userName":"",...}, byte for byte what
// ToJsonValue(value).dump(-1, ' ', false, error_handler_t::replace) gives, written directly.
template <class T>
std::string ToJson(const T& value) {
  std::string text;
  record_detail::WriteText(value, text);
  return text;
}

// Reads JSON text into out as FromJsonValue does; damaged text is an error too. Never throws.
template <class T>
bool FromJson(std::string_view text, T& out, std::string* error = nullptr) {
  std::optional<nlohmann::ordered_json> value = record_detail::Parse(text, error);
  return value && FromJsonValue(*value, out, error);
}

}  // namespace engine
