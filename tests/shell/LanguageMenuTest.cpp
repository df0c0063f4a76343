// The language screen's choice of the neighbouring language.
#include "shell/menus/LanguageMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// From german, the last entry, next wraps to english; from english, the first, previous wraps to
// german. A name that is not in the table gives an empty string in both directions.
TEST(LanguageMenuTest, ArrowsGoRoundBothEndsAndAnUnknownLanguageLeadsToNone) {
  const std::vector<std::string> table{"english", "russian", "german"};
  struct Case {
    std::string from;
    bool next;
    std::string to;
  };
  for (const Case& c : {Case{"german", true, "english"}, Case{"german", false, "russian"},
                        Case{"english", false, "german"}, Case{"english", true, "russian"},
                        Case{"klingon", true, ""}, Case{"", false, ""}}) {
    SCOPED_TRACE(c.from + (c.next ? " next" : " previous"));
    EXPECT_EQ(LanguageMenu::Neighbour(table, c.from, c.next), c.to);
  }
  // An empty table has no neighbour to wrap to, so this must not index into it.
  EXPECT_EQ(LanguageMenu::Neighbour({}, "english", true), "");
}

}  // namespace
