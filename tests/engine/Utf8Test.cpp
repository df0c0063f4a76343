// UTF-8 well-formedness, wherever in a long text the one sequence that decides it stands.
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each sequence set at every place of an ASCII text long enough for several runs of eight
// bytes, so one in the middle of a run, across two runs or in the tail is judged the same.
TEST(Utf8, ASequenceIsJudgedTheSameAtEveryPlaceOfALongText) {
  struct Case {
    const char* name;
    std::string sequence;
    bool valid;
  };
  const Case cases[] = {
      {"ascii", "a", true},
      {"two bytes", "\xC3\xA9", true},
      {"three bytes", "\xE2\x9B\xB5", true},
      {"four bytes", "\xF0\x9F\x9A\x80", true},
      {"stray continuation", "\x80", false},
      {"never a first byte", "\xFF", false},
      {"overlong", "\xC0\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"two bytes cut short", "\xC3", false},
      {"four bytes cut short", "\xF0\x9F\x9A", false},
  };
  const std::string ascii(40, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
      SCOPED_TRACE(at);
      std::string text = ascii;
      text.insert(at, c.sequence);
      EXPECT_EQ(engine::IsValidUtf8(text), c.valid);
    }
  }
  EXPECT_TRUE(engine::IsValidUtf8(""));
  EXPECT_TRUE(engine::IsValidUtf8(ascii));
}

}  // namespace
