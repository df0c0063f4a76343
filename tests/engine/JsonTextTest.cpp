// The JSON reader against nlohmann's parser: the same values, types and key order, the same errors.
#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/storage/DataTables.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Every value's type, every key in its order and every double's bits, so a difference that
// compares equal (2 against 2.0, 0.0 against -0.0) still shows.
std::string Shape(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: {
      std::string shape = "{";
      for (const auto& [key, member] : value.items()) shape += Json(key).dump() + ":" + Shape(member) + ",";
      return shape + "}";
    }
    case Json::value_t::array: {
      std::string shape = "[";
      for (const Json& element : value) shape += Shape(element) + ",";
      return shape + "]";
    }
    case Json::value_t::number_float:
      return "f" + std::to_string(std::bit_cast<std::uint64_t>(value.get<double>()));
    case Json::value_t::number_unsigned:
      return "u" + std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_integer:
      return "i" + std::to_string(value.get<std::int64_t>());
    case Json::value_t::string:
      return "s" + Json(value).dump();
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::null:
      return "null";
    default:
      return "other";
  }
}

// What a parse came to: the value's dump and shape, or the exception's id and words.
template <class ParseFn>
std::string Outcome(ParseFn parse) {
  try {
    const Json value = parse();
    return "ok " + value.dump() + " " + Shape(value);
  } catch (const Json::exception& e) {
    return "error " + std::to_string(e.id) + " " + e.what();
  }
}

void ExpectSameAsNlohmann(const std::string& text) {
  const std::string fast = Outcome([&] { return engine::ParseJson(text); });
  const std::string slow = Outcome([&] { return Json::parse(text.begin(), text.end()); });
  EXPECT_EQ(fast, slow);
}

std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
  text += "1";
  for (int i = depth - 1; i >= 0; --i) text += i % 2 ? "}" : "]";
  return text;
}

std::string WideObject(int keys, bool repeatLast) {
  std::string text = "{";
  for (int i = 0; i < keys; ++i) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += repeatLast ? "\"key3\":[\"again\"]}" : "\"last\":true}";
  return text;
}

// A document with a bit of everything, to damage at every byte.
const std::string kMixed =
    "\xEF\xBB\xBF{\"name\":\"Fl\\u00e9et \xE2\x9B\xB5 "
    "\\ud83d\\ude80\",\"n\":[0,-0,12,-7,1.5e3,2E-2,18446744073709551616],"
    "\"ok\":true,\"no\":false,\"none\":null,\"deep\":{\"a\":[{},[]],\"b\":\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"},\"n\":1}";

TEST(JsonText, ShippedTablesReadAsNlohmannReadsThem) {
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(engine::DataTables::ShippedAssetDir())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ExpectSameAsNlohmann(text);
    ++files;
  }
  EXPECT_GT(files, 0u);
}

TEST(JsonText, EdgeCasesReadAsNlohmannReadsThem) {
  const std::string cases[] = {
      // Numbers: each type's edges, zeros, exponents, digits past a double's precision.
      "0", "-0", "0.0", "-0.0", "1", "-1", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
      "-9223372036854775809", "18446744073709551615", "18446744073709551616", "-18446744073709551616",
      "184467440737095516150", "1e0", "1E+2", "1e-2", "-0e0", "0e-5", "-1.5e-300", "1.7976931348623157e308",
      "2.2250738585072011e-308", "4.9e-324", "2e-324", "1e-400", "9007199254740993", "9007199254740993.0",
      "0.1000000000000000055511151231257827021181583404541015625",
      "3.14159265358979323846264338327950288419716939937510", "1.00000000000000011102230246251565404236316680908203125",
      "1.00000000000000011102230246251565404236316680908203126", "123456789012345678901234567890.5e-10",
      "[0.1,0.2,0.30000000000000004,1e21,1e-7,100000000000000000000]",
      // Strings: escapes, \u forms, surrogate pairs, UTF-8 of every length, DEL.
      "\"\"", "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\u0000a\\u001F\"", "\"\\u00e9\\u4E2D\\uFFFF\"",
      "\"\\uD83D\\uDE00\"", "\"\\ud800\\udc00\\udbff\\udfff\"",
      "\"\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF\"", "\"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\"", "\"\x7F~ \"",
      "\"a long string without any escapes at all, longer than SSO\"",
      // Containers: empty ones, nesting, repeated keys (small objects and large ones).
      "{}", "[]", "[{}]", "{\"\":[]}", "{\"\":\"\"}", "[[],[[]],{\"a\":{}}]", Nested(100), Nested(256), Nested(257),
      Nested(1000), "{\"a\":1,\"b\":2,\"a\":3}", "{\"a\":{\"x\":1},\"b\":0,\"a\":[2]}", "{\"a\":1,\"a\":2,\"a\":3}",
      "[{\"k\":1,\"k\":{\"k\":2,\"k\":3}}]", WideObject(40, false), WideObject(40, true), WideObject(12, true),
      // Literals and whitespace.
      "true", "false", "null", " \t\r\n{ \"a\" : [ 1 , 2 ] ,\"b\":{ } } \n", "\xEF\xBB\xBF[1]", kMixed};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text.substr(0, 80));
    ExpectSameAsNlohmann(text);
  }
}

TEST(JsonText, DamagedTextsThrowNlohmannsOwnError) {
  const std::string cases[] = {
      "", " ", "{", "[1,", "\"abc", "{\"a\"", "{\"a\":}", "[1,]", "{\"a\":1,}", "[1 2]", "{\"a\" 1}", "{1:2}", "01",
      "-01", "-", "1.", "1e", "1e+", "+1", ".5", "tru", "nul", "falsey", "NaN", "Infinity", "[1] x", "{} {}", "1e400",
      "-1e400", "[1e309]", std::string("[\"a\",\0]", 7), std::string("\"a\0b\"", 5),
      // Escapes and surrogates.
      "\"\\x\"", "\"\\u12\"", "\"\\u12g4\"", "\"\\uD800\"", "\"\\uD800x\"", "\"\\uD800\\u0041\"", "\"\\uDC00\"",
      "\"\\uDBFF\\uDBFF\"", "\"\\", "\"\\u",
      // Bad UTF-8: stray continuation, overlong, encoded surrogate, past U+10FFFF, cut short.
      "\"\x80\"", "\"\xC0\xAF\"", "\"\xC1\xBF\"", "\"\xE0\x80\xAF\"", "\"\xED\xA0\x80\"", "\"\xF0\x80\x80\x80\"",
      "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xFF\"", "\"\xE2\x82\"", "\"\xE2\x82", "\"\xC3",
      // Raw control characters, a partial byte order mark, comments.
      "\"a\nb\"", "\"a\x01\"", "\"\t\"", "\xEF\xBB", "\xEF\xBB\xBF", "\xEF[]", "// x\n{}", "/*c*/1"};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    ExpectSameAsNlohmann(text);
    EXPECT_THROW(engine::ParseJson(text), Json::exception);
  }
}

TEST(JsonText, EveryCutAndEveryByteChangedReadsAsNlohmann) {
  for (std::size_t length = 0; length < kMixed.size(); ++length) {
    SCOPED_TRACE(length);
    ExpectSameAsNlohmann(kMixed.substr(0, length));
  }
  const char replacements[] = {'"', '\\', '}', ',', '0', 'e', '\x80', '\x01'};
  for (std::size_t at = 0; at < kMixed.size(); ++at) {
    for (const char c : replacements) {
      std::string text = kMixed;
      text[at] = c;
      SCOPED_TRACE(text);
      ExpectSameAsNlohmann(text);
    }
  }
}

// The writer against nlohmann's compact dump, after text already in the string: every ASCII
// byte, the letter escapes beside one another, multi-byte characters, and invalid UTF-8 (left to
// nlohmann's replacement characters) wherever it stands.
TEST(JsonText, AppendedStringsAreWrittenAsNlohmannDumpsThem) {
  std::string everyAscii;
  for (int c = 0; c < 0x80; ++c) everyAscii += static_cast<char>(c);
  const std::string cases[] = {
      "",
      "plain",
      everyAscii,
      "\"\"\\\\\b\f\n\r\t\x01\x1f\x7f",
      "{\"Datas\":[{\"Id\":\"TotalGold\",\"Value\":0}],\"Revision\":158}",
      "Fl\xC3\xA9" "et \xE2\x9B\xB5 \xF0\x9F\x9A\x80 end",
      "\xC3\xA9",
      "\xff" " at the start",
      "in the \x80 middle",
      "cut at the end \xE2\x9B",
      "overlong \xC0\xAF and surrogate \xED\xA0\x80",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(Json(text).dump(-1, ' ', true, Json::error_handler_t::replace));
    std::string out = "{\"key\":";
    engine::AppendJsonString(out, text);
    EXPECT_EQ(out, "{\"key\":" + Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
  }
}

}  // namespace
