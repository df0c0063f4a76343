// Comma-separated text to records.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads CSV as spreadsheets export it: fields separated by commas, records by CRLF, LF or CR;
// a field in double quotes may hold commas, line breaks and doubled quotes. A UTF-8 byte-order
// mark is skipped, and records with no text in any field are left out. The text is outside input:
// anything malformed (a quote that is never closed, a quote inside a plain field, text after a
// closing quote, bytes that are not UTF-8, a NUL) gives no records and an error naming the line.
class CsvReader {
 public:
  using Records = std::vector<std::vector<std::string>>;

  static std::optional<Records> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace platform
