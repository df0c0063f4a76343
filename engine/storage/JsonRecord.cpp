// The parts of the record serialiser that do not depend on the record type.
#include "engine/storage/JsonRecord.h"

#include <charconv>
#include <cmath>

namespace engine::record_detail {

namespace {

std::string_view KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "a list";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number with a fraction";
    default:
      return "an unreadable value";
  }
}

// A float JSON value that is a whole number (3.0) stands for that integer.
bool WholeNumber(const Json& value, double& out) {
  if (!value.is_number_float()) return false;
  out = value.get<double>();
  // The finite check is needed because trunc leaves infinity equal to itself. 3.5 fails, as trunc
  // gives 3; the size of a whole number is left for the callers to check.
  return std::isfinite(out) && std::trunc(out) == out;
}

}  // namespace

// Goes through decimal text because widening 0.8f directly gives 0.800000011920929 in a double;
// its shortest float text is "0.8", and reading that as a double gives the one that prints as 0.8.
double FloatToDouble(float value) {
  if (!std::isfinite(value)) return value;
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  double result = value;
  std::from_chars(buffer, written.ptr, result);
  return result;
}

// ParseJson throws on damaged text; the exception ends here, so FromJson sees only an empty
// optional and the message.
std::optional<Json> Parse(std::string_view text, std::string* error) {
  try {
    return ParseJson(text);
  } catch (const std::exception& e) {
    if (error) *error = std::string("damaged JSON: ") + e.what();
    return std::nullopt;
  }
}

std::string PathOf(const Where* where) {
  if (!where) return {};
  // The parent's text comes first, so the path reads from the outermost field inwards although the
  // chain runs the other way.
  std::string path = PathOf(where->parent);
  if (where->element) {
    path += '[' + std::to_string(where->index) + ']';
  } else {
    // No dot before the first name: a list at the top level gives "[2].size".
    if (!path.empty()) path += '.';
    path += where->field;
  }
  return path;
}

bool Fail(std::string* error, const Where* where, std::string_view problem, const Json& value) {
  if (error) {
    const std::string path = PathOf(where);
    const std::string place = path.empty() ? std::string("the top level") : "field '" + path + "'";
    // A wrong kind says what was found; a value of the right kind but out of range shows itself.
    const bool wrongKind = problem.starts_with("expected");
    *error = place + ": " + std::string(problem) +
             (wrongKind ? ", found " + std::string(KindOf(value)) : " (" + value.dump() + ")");
  }
  return false;
}

const Json* FindMember(const Json::object_t& members, std::string_view name, std::size_t& next) {
  // The map's own operator[] takes a key; the members are a vector underneath.
  const auto first = members.begin();
  const std::size_t count = members.size();
  // A match on the last member leaves next equal to count, so the search wraps to the front here.
  if (next >= count) next = 0;
  for (std::size_t n = 0, i = next; n < count; ++n) {
    const auto& member = first[static_cast<std::ptrdiff_t>(i)];
    if (member.first == name) {
      next = i + 1;
      return &member.second;
    }
    // With members a, b, c and next at 2, looking for a checks c, then a, and leaves next at 1. A
    // miss takes one full round.
    if (++i == count) i = 0;
  }
  return nullptr;
}

bool ReadSigned(const Json& value, std::int64_t low, std::int64_t high, std::int64_t& out, std::string& problem) {
  double whole = 0;
  // Tested first because is_number_integer is also true for unsigned values. The comparison is
  // made unsigned, before the cast, so 2^63 cannot turn negative; high must not be negative.
  if (value.is_number_unsigned()) {
    const std::uint64_t v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(high)) return problem = "integer out of range", false;
    out = static_cast<std::int64_t>(v);
  } else if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
  } else if (WholeNumber(value, whole)) {
    // 2^63 is the first double past the int64 range; comparing against it stays exact.
    if (whole < -9223372036854775808.0 || whole >= 9223372036854775808.0)
      return problem = "integer out of range", false;
    out = static_cast<std::int64_t>(whole);
  } else {
    return problem = "expected an integer", false;
  }
  // out is already set when this fails, so callers must go by the result.
  if (out < low || out > high) return problem = "integer out of range", false;
  return true;
}

bool ReadUnsigned(const Json& value, std::uint64_t high, std::uint64_t& out, std::string& problem) {
  double whole = 0;
  if (value.is_number_unsigned()) {
    out = value.get<std::uint64_t>();
  } else if (value.is_number_integer()) {
    return problem = "integer out of range", false;  // a negative number
  } else if (WholeNumber(value, whole)) {
    // 2^64 is the first double past the range, and casting it would be undefined. -0.0 is not
    // below 0 and reads as 0.
    if (whole < 0 || whole >= 18446744073709551616.0) return problem = "integer out of range", false;
    out = static_cast<std::uint64_t>(whole);
  } else {
    return problem = "expected an integer", false;
  }
  if (out > high) return problem = "integer out of range", false;
  return true;
}

}  // namespace engine::record_detail
