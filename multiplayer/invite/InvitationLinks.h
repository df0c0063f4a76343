// What an invitation link is made of, and the checks a received one passes before it names a room.
#pragma once

#include <string>
#include <string_view>

// The invitation site and the app identities the links carry (the configuration of the phones'
// builds, kept so links stay what the phones parse), the version marker, and the room id rules.
struct InvitationLinks {
  static inline const std::string kSiteRoot = "https://invite.tuvrik.example/";
  static inline const std::string kLinkDomain = "https://link.tuvrik.example";
  static inline const std::string kIosBundleId = "com.tuvrik.seabattle";
  static inline const std::string kAndroidPackage = "com.tuvrik.seabattle";
  static inline const std::string kVersionMarker = "_Version2_";
  static constexpr std::size_t kMaxRoomId = 64;
  static constexpr std::size_t kTokenLength = 20;

  static std::string ImageUrl() { return kSiteRoot + "invite_icon.png"; }
  // Percent-escapes decoded; a "%" not followed by two hex digits stays as it is.
  static std::string UrlDecode(std::string_view text);
  // Every occurrence of `what` taken out of `text`.
  static std::string RemoveAll(std::string text, std::string_view what);
  // A room id a received link may name: 1 to kMaxRoomId letters, digits, '-' or '_'.
  static bool IsValidRoomId(std::string_view id);
  // A fresh room name for one invitation: kTokenLength lowercase letters and digits from the
  // system's random source, so it says nothing of the device and cannot be guessed.
  static std::string NewRoomToken();
};
