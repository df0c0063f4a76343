// The device's system language, as the engine reports it.
#pragma once

#include <string_view>

namespace platform {

// The languages the game tells apart (the start-up maps them to its own language names); every
// other one is Unknown.
enum class SystemLanguage {
  Unknown,
  English,
  Belarusian,
  Russian,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Polish,
  Portuguese,
  Romanian,
  Spanish,
  Turkish,
  Ukrainian,
};

std::string_view ToString(SystemLanguage language);

// The language of a POSIX locale name such as "ru_RU.UTF-8", "de-AT", "zh_TW" or "zh_Hant_HK".
// "C", "POSIX", an empty name and languages not listed above give Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace platform
