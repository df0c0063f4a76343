// Invitation links.
#include "multiplayer/invite/InvitationLinks.h"

#include <random>

namespace {
// Holds the text work behind invitation links, without any state: decoding escapes, deleting known
// pieces, checking a room id and drawing a new one. A token from NewRoomToken passes
// IsValidRoomId, being 20 characters of the allowed set. Hex returns -1 for a non-digit, which
// makes UrlDecode copy the "%" unchanged.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string InvitationLinks::UrlDecode(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must exist: "%41" at the very end still decodes to "A", while "%4" is copied.
    // Decoded output is not scanned again, so "%2541" gives "%41".
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = Hex(text[i + 1]), lo = Hex(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string InvitationLinks::RemoveAll(std::string text, std::string_view what) {
  // An empty pattern matches everywhere and erases nothing, so the loop below would not end.
  if (what.empty()) return text;
  // The search resumes at the erased spot, not before it: taking "ab" out of "aabb" leaves "ab".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
  return text;
}

bool InvitationLinks::IsValidRoomId(std::string_view id) {
  if (id.empty() || id.size() > kMaxRoomId) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string InvitationLinks::NewRoomToken() {
  static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  // sizeof counts the closing zero, so 36 characters give 37 - 2 = 35, the last valid index; the
  // distribution includes both ends.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kAlphabet) - 2);
  std::string token;
  for (std::size_t i = 0; i < kTokenLength; ++i) token += kAlphabet[pick(source)];
  return token;
}
