// The CSV reader.
#include "platform/spreadsheet/CsvReader.h"

#include <algorithm>

#include "engine/core/Utf8.h"

namespace platform {

namespace {

std::optional<CsvReader::Records> Fail(std::string* error, int line, const std::string& what) {
  if (error) *error = "line " + std::to_string(line) + ": " + what;
  return std::nullopt;
}

}  // namespace

std::optional<CsvReader::Records> CsvReader::Parse(std::string_view text, std::string* error) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!engine::IsValidUtf8(text)) return Fail(error, 1, "the text is not UTF-8");
  Records records;
  std::vector<std::string> record;
  std::string field;
  int line = 1;
  std::size_t i = 0;
  const std::size_t n = text.size();

  auto endRecord = [&] {
    record.push_back(std::move(field));
    field.clear();
    const bool blank = std::all_of(record.begin(), record.end(), [](const std::string& f) { return f.empty(); });
    if (!blank) records.push_back(std::move(record));
    record.clear();
  };
  // Past a record's line break, which may be CRLF, LF or a lone CR.
  auto skipBreak = [&] {
    if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    ++i;
    ++line;
  };

  while (i < n) {
    if (text[i] == '"') {
      const int opened = line;
      ++i;
      for (;;) {
        if (i >= n) return Fail(error, opened, "a quoted field is not closed");
        const char c = text[i];
        if (c == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        if (c == '\0') return Fail(error, line, "a NUL byte");
        if (c == '\n' || (c == '\r' && !(i + 1 < n && text[i + 1] == '\n'))) ++line;
        field += c;
        ++i;
      }
      if (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
        return Fail(error, line, "text after a closing quote");
    } else {
      while (i < n && text[i] != ',' && text[i] != '\r' && text[i] != '\n') {
        if (text[i] == '"') return Fail(error, line, "a quote inside a field that does not start with one");
        if (text[i] == '\0') return Fail(error, line, "a NUL byte");
        field += text[i++];
      }
    }
    if (i >= n) break;
    if (text[i] == ',') {
      record.push_back(std::move(field));
      field.clear();
      ++i;
      if (i == n) break;  // a trailing comma ends the last record with an empty field
      continue;
    }
    endRecord();
    skipBreak();
  }
  // The last record has no line break after it; a text ending in a break has nothing pending.
  if (!record.empty() || !field.empty()) endRecord();
  return records;
}

}  // namespace platform
