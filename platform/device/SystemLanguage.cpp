// System languages from locale names.
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace platform {

// Turns a locale name into one of the languages the game tells apart, and such a value into text.
// SystemLanguageFromLocale cuts the name into a language code and the rest, looks the code up in a
// fixed table, and hands the rest to Chinese when the code is "zh". The functions keep no state,
// and the texts are literals, so the returned views stay valid.
std::string_view ToString(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Unknown:
      return "Unknown";
    case SystemLanguage::English:
      return "English";
    case SystemLanguage::Belarusian:
      return "Belarusian";
    case SystemLanguage::Russian:
      return "Russian";
    case SystemLanguage::Chinese:
      return "Chinese";
    case SystemLanguage::ChineseSimplified:
      return "ChineseSimplified";
    case SystemLanguage::ChineseTraditional:
      return "ChineseTraditional";
    case SystemLanguage::Dutch:
      return "Dutch";
    case SystemLanguage::French:
      return "French";
    case SystemLanguage::German:
      return "German";
    case SystemLanguage::Italian:
      return "Italian";
    case SystemLanguage::Japanese:
      return "Japanese";
    case SystemLanguage::Korean:
      return "Korean";
    case SystemLanguage::Polish:
      return "Polish";
    case SystemLanguage::Portuguese:
      return "Portuguese";
    case SystemLanguage::Romanian:
      return "Romanian";
    case SystemLanguage::Spanish:
      return "Spanish";
    case SystemLanguage::Turkish:
      return "Turkish";
    case SystemLanguage::Ukrainian:
      return "Ukrainian";
  }
  return "Unknown";
}

namespace {

// Takes each byte as unsigned char because std::tolower is undefined for negative values, which
// plain char can give for non-ASCII bytes.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// "zh_Hant_HK" arrives as "hant_hk" and matches "hant"; "zh_CN" arrives as "cn" and falls through
// to the second list. Plain "zh" has an empty rest, matches nothing and stays Chinese.
SystemLanguage Chinese(const std::string& rest) {
  // rest is what follows the language code, lower-cased: a script and/or a region.
  for (std::string_view traditional : {"hant", "tw", "hk", "mo"})
    if (rest.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
  for (std::string_view simplified : {"hans", "cn", "sg"})
    if (rest.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // Drop the encoding and modifier: "ru_RU.UTF-8@euro" -> "ru_RU".
  locale = locale.substr(0, locale.find_first_of(".@"));
  const std::size_t split = locale.find_first_of("_-");
  const std::string language = Lower(locale.substr(0, split));
  // Without a separator split is npos, and npos + 1 wraps to 0, so an unguarded substr would
  // return the language code again as the rest.
  const std::string rest = split == std::string_view::npos ? std::string() : Lower(locale.substr(split + 1));

  static constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"en", SystemLanguage::English}, {"be", SystemLanguage::Belarusian}, {"ru", SystemLanguage::Russian},
      {"nl", SystemLanguage::Dutch},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
      {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
      {"pl", SystemLanguage::Polish},  {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
      {"es", SystemLanguage::Spanish}, {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
  };
  // "zh" is not in the table, so it has to be caught before the loop. For the other languages the
  // region is ignored: "pt_BR" and "pt_PT" both give Portuguese.
  if (language == "zh") return Chinese(rest);
  for (const auto& [code, value] : kCodes)
    if (language == code) return value;
  return SystemLanguage::Unknown;
}

}  // namespace platform
