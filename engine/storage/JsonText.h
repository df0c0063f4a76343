// JSON text read and written without nlohmann's lexer and tree, to the very values and bytes it gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The value nlohmann::ordered_json::parse gives for a whole JSON text, down to each number's type
// (unsigned for a non-negative integer, signed for a negative one, float for a fraction, an
// exponent or an integer past 64 bits), the order of keys, and a repeated key keeping its first
// place with its last value. Text this reader does not take for certain (damaged text, a number
// outside the double range, nesting deeper than the game's files go) is handed to nlohmann's own
// parser, so a damaged text throws exactly the exception, with exactly the words, it always has.
nlohmann::ordered_json ParseJson(std::string_view text);

// Appends what nlohmann's compact dump with error_handler_t::replace writes for the value.
void AppendJsonString(std::string& out, std::string_view text);  // quoted and escaped
void AppendJsonNumber(std::string& out, double value);
void AppendJsonNumber(std::string& out, std::int64_t value);
void AppendJsonNumber(std::string& out, std::uint64_t value);

}  // namespace engine
