// A recursive-descent JSON reader building nlohmann's tree directly, and the scalar writers.
#include "engine/storage/JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Deeper texts go to nlohmann's parser, which keeps its own stack; the game's tables nest 7 deep.
constexpr int kMaxDepth = 256;
// Objects with up to this many keys are checked for a repeated key pair by pair.
constexpr std::size_t kPairwiseKeyCheck = 12;

// The bytes JSON takes as space between its tokens (the shipped tables are indented).
constexpr std::array<bool, 256> kSpaceByte = [] {
  std::array<bool, 256> space{};
  for (const char c : {' ', '\n', '\r', '\t'}) space[static_cast<unsigned char>(c)] = true;
  return space;
}();

// Bytes a string may hold as they are: printable ASCII but the quote and the backslash.
constexpr std::array<bool, 256> kPlainByte = [] {
  std::array<bool, 256> plain{};
  for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
  return plain;
}();

// The bytes an ASCII byte takes between quotes as nlohmann's dump writes it: 1 as it is, 2 escaped
// by a letter, 6 as \u00XX.
constexpr std::array<std::uint8_t, 128> kEscapedWidth = [] {
  std::array<std::uint8_t, 128> width{};
  for (int c = 0; c < 0x80; ++c) width[c] = c < 0x20 ? 6 : 1;
  for (const char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) width[static_cast<unsigned char>(c)] = 2;
  return width;
}();

// The length of the well-formed UTF-8 sequence at p (whose first byte is 0x80 or above), or 0.
// The same sequences nlohmann's lexer and its dump accept: no overlong forms, no surrogates,
// nothing past U+10FFFF.
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
  const auto left = static_cast<std::size_t>(end - p);
  const auto tail = [&](std::size_t i) { return p[i] >= 0x80 && p[i] <= 0xBF; };
  const unsigned char c = p[0];
  if (c >= 0xC2 && c <= 0xDF) return left >= 2 && tail(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (left < 3) return 0;
    const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
    const unsigned char high = c == 0xED ? 0x9F : 0xBF;
    return p[1] >= low && p[1] <= high && tail(2) ? 3 : 0;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (left < 4) return 0;
    const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
    return p[1] >= low && p[1] <= high && tail(2) && tail(3) ? 4 : 0;
  }
  return 0;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// One parse of one text. Every function answers false for anything it does not take; the caller
// then leaves the text to nlohmann. The members of the objects and the elements of the arrays
// being read wait on two stacks shared by the whole text, so each container is built once at its
// full size and the strings are moved, never copied, into it.
class Reader {
 public:
  explicit Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool Document(Json& out) {
    // nlohmann skips a byte order mark at the very start.
    if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0) p_ += 3;
    if (!Value(out, 0)) return false;
    SkipSpace();
    return p_ == end_;
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && kSpaceByte[static_cast<unsigned char>(*p_)]) ++p_;
  }

  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
      return false;
    p_ += word.size();
    return true;
  }

  bool Value(Json& out, int depth) {
    SkipSpace();
    if (p_ == end_) return false;
    switch (*p_) {
      case '{':
        return Object(out, depth + 1);
      case '[':
        return Array(out, depth + 1);
      case '"': {
        ++p_;
        std::string text;
        if (!String(text)) return false;
        out = std::move(text);
        return true;
      }
      case 't':
        out = true;
        return Literal("true");
      case 'f':
        out = false;
        return Literal("false");
      case 'n':
        out = nullptr;
        return Literal("null");
      default:
        return Number(out);
    }
  }

  // Past the opening bracket and any space; done when the container is empty.
  bool Opens(char close) {
    ++p_;
    SkipSpace();
    if (p_ == end_ || *p_ != close) return false;
    ++p_;
    return true;
  }

  // Past the comma or the closing bracket after a member or an element; false for anything else.
  bool Next(char close, bool& done) {
    SkipSpace();
    if (p_ == end_ || (*p_ != ',' && *p_ != close)) return false;
    done = *p_++ == close;
    return true;
  }

  bool Object(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    const std::size_t first = members_.size();
    for (bool done = Opens('}'); !done;) {
      SkipSpace();
      if (p_ == end_ || *p_ != '"') return false;
      ++p_;
      std::string key;
      if (!String(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      Json value;
      if (!Value(value, depth)) return false;
      members_.emplace_back(std::move(key), std::move(value));
      if (!Next('}', done)) return false;
    }
    out = Json::object();
    auto& map = out.get_ref<Json::object_t&>();
    const auto begin = members_.begin() + static_cast<std::ptrdiff_t>(first);
    map.reserve(static_cast<std::size_t>(members_.end() - begin));
    if (!RepeatsAKey(first)) {
      for (auto it = begin; it != members_.end(); ++it) map.emplace_back(std::move(it->first), std::move(it->second));
    } else {
      // As nlohmann's parser does: the key keeps its first place and takes its last value.
      for (auto it = begin; it != members_.end(); ++it) map[std::move(it->first)] = std::move(it->second);
    }
    members_.erase(begin, members_.end());
    return true;
  }

  bool RepeatsAKey(std::size_t first) {
    const std::size_t count = members_.size() - first;
    if (count <= kPairwiseKeyCheck) {
      for (std::size_t i = first; i < members_.size(); ++i)
        for (std::size_t j = i + 1; j < members_.size(); ++j)
          if (members_[i].first == members_[j].first) return true;
      return false;
    }
    hashes_.clear();
    for (std::size_t i = first; i < members_.size(); ++i)
      hashes_.emplace_back(std::hash<std::string_view>{}(members_[i].first), i);
    std::sort(hashes_.begin(), hashes_.end());
    for (std::size_t i = 0; i + 1 < hashes_.size(); ++i) {
      for (std::size_t j = i + 1; j < hashes_.size() && hashes_[j].first == hashes_[i].first; ++j)
        if (members_[hashes_[i].second].first == members_[hashes_[j].second].first) return true;
    }
    return false;
  }

  bool Array(Json& out, int depth) {
    if (depth > kMaxDepth) return false;
    const std::size_t first = elements_.size();
    for (bool done = Opens(']'); !done;) {
      Json value;
      if (!Value(value, depth)) return false;
      elements_.push_back(std::move(value));
      if (!Next(']', done)) return false;
    }
    out = Json::array();
    auto& array = out.get_ref<Json::array_t&>();
    const auto begin = elements_.begin() + static_cast<std::ptrdiff_t>(first);
    array.assign(std::make_move_iterator(begin), std::make_move_iterator(elements_.end()));
    elements_.erase(begin, elements_.end());
    return true;
  }

  // The string after its opening quote, decoded; p_ ends past the closing quote.
  bool String(std::string& out) {
    for (;;) {
      const char* run = p_;
      while (p_ != end_ && kPlainByte[static_cast<unsigned char>(*p_)]) ++p_;
      out.append(run, p_);
      if (p_ == end_) return false;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        ++p_;
        return true;
      }
      if (c == '\\') {
        if (!Escape(out)) return false;
      } else if (c < 0x20) {
        return false;
      } else {
        const std::size_t length =
            Utf8Length(reinterpret_cast<const unsigned char*>(p_), reinterpret_cast<const unsigned char*>(end_));
        if (length == 0) return false;
        out.append(p_, length);
        p_ += length;
      }
    }
  }

  bool Hex4(std::uint32_t& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = *p_++;
      std::uint32_t digit = 0;
      if (c >= '0' && c <= '9')
        digit = static_cast<std::uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<std::uint32_t>(c - 'A' + 10);
      else
        return false;
      out = out * 16 + digit;
    }
    return true;
  }

  bool Escape(std::string& out) {
    ++p_;  // the backslash
    if (p_ == end_) return false;
    const char c = *p_++;
    switch (c) {
      case '"':
        out += '"';
        return true;
      case '\\':
        out += '\\';
        return true;
      case '/':
        out += '/';
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u':
        break;
      default:
        return false;
    }
    std::uint32_t code = 0;
    if (!Hex4(code)) return false;
    if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a low surrogate needs a high one before it
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
      p_ += 2;
      if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(Json& out) {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !Digit(*p_)) return false;
    // The integer part, gathered while it fits 64 bits.
    std::uint64_t magnitude = 0;
    bool fits = true;
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ != end_ && Digit(*p_)) {
        const auto digit = static_cast<std::uint64_t>(*p_ - '0');
        if (magnitude > (UINT64_MAX - digit) / 10) fits = false;
        magnitude = magnitude * 10 + digit;
        ++p_;
      }
    }
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
      ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      whole = false;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !Digit(*p_)) return false;
      while (p_ != end_ && Digit(*p_)) ++p_;
      whole = false;
    }
    if (whole && fits) {
      if (!negative) {
        out = magnitude;
        return true;
      }
      if (magnitude <= std::uint64_t{1} << 63) {
        out = static_cast<std::int64_t>(0 - magnitude);
        return true;
      }
    }
    // nlohmann reads everything else as a double; an overflow is its error to report.
    double value = 0;
    const auto [end, error] = std::from_chars(start, p_, value);
    if (error != std::errc() || end != p_ || !std::isfinite(value)) return false;
    out = value;
    return true;
  }

  const char* p_;
  const char* end_;
  std::vector<std::pair<std::string, Json>> members_;
  std::vector<Json> elements_;
  std::vector<std::pair<std::size_t, std::size_t>> hashes_;  // key hash and member index
};

}  // namespace

Json ParseJson(std::string_view text) {
  Json value;
  if (Reader(text).Document(value)) return value;
  return Json::parse(text.begin(), text.end());
}

void AppendJsonString(std::string& out, std::string_view text) {
  // The statistics record, long and full of quotes, is written on every change of a battle: the
  // quoted text is measured first and then written in place, in one piece of the string.
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = begin + text.size();
  std::size_t size = text.size() + 2;
  for (const auto* p = begin;; ++p) {
    while (p != end && kPlainByte[*p]) ++p;
    if (p == end) break;
    if (*p < 0x80) {
      size += kEscapedWidth[*p] - 1;
    } else {
      const std::size_t length = Utf8Length(p, end);
      if (length == 0) {
        // Invalid UTF-8 is rare enough to leave its replacement characters to nlohmann itself.
        out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
      }
      p += length - 1;
    }
  }
  const std::size_t mark = out.size();
  out.resize(mark + size);
  char* to = out.data() + mark;
  *to++ = '"';
  for (const auto* p = begin;;) {
    // Runs between quotes are short: byte by byte beats a copy call for each.
    while (p != end && kPlainByte[*p]) *to++ = static_cast<char>(*p++);
    if (p == end) break;
    const unsigned char c = *p;
    if (c >= 0x80) {
      const std::size_t length = Utf8Length(p, end);
      std::memcpy(to, p, length);
      to += length;
      p += length;
      continue;
    }
    ++p;
    *to++ = '\\';
    switch (c) {
      case '"':
      case '\\':
        *to++ = static_cast<char>(c);
        break;
      case '\b':
        *to++ = 'b';
        break;
      case '\f':
        *to++ = 'f';
        break;
      case '\n':
        *to++ = 'n';
        break;
      case '\r':
        *to++ = 'r';
        break;
      case '\t':
        *to++ = 't';
        break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        const char escaped[] = {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        std::memcpy(to, escaped, sizeof escaped);
        to += sizeof escaped;
      }
    }
  }
  *to = '"';
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The digits nlohmann's dump writes: its own shortest round-trip formatting.
  std::array<char, 64> buffer{};
  char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void AppendJsonNumber(std::string& out, std::int64_t value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

void AppendJsonNumber(std::string& out, std::uint64_t value) {
  char buffer[24];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, written.ptr);
}

}  // namespace engine
