/*
 * Checks how a message is cut into console lines: at its own breaks first, then at the last blank
 * that fits, or between characters where there is none. Whole lists of lines are compared, so the
 * two-blank indent of a continued line counts towards its width.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library/ConsoleLayout.h"

namespace {

using gamelib::ConsoleLayout;
using Lines = std::vector<std::string>;

struct Case {
  const char* what;
  std::string message;
  int columns;
  Lines lines;
};

TEST(ConsoleLayoutTest, BreaksExpandsAndWrapsWithinTheColumns) {
  // Tabs stop every four cells: in "ab\tc\td" two blanks bring c to cell 4 and three bring d to
  // cell 8. The bytes of the escapes case are split over several literals because "\x01b" would be
  // read as one longer hex escape.
  for (const Case& c : std::vector<Case>{
           {"short", "bad id", 10, {"bad id"}},
           {"empty", "", 10, {""}},
           {"own breaks, CRLF too", "one\ntwo\r\nthree", 10, {"one", "two", "three"}},
           {"traceback tabs", "stack traceback:\n\t[C]: in ?", 40, {"stack traceback:", "    [C]: in ?"}},
           {"tab to the next stop", "ab\tc\td", 20, {"ab  c   d"}},
           {"at the last blank that fits", "aaaa bbbb cccc", 10, {"aaaa bbbb", "  cccc"}},
           {"no blank: between characters", "abcdefghijklmno", 10, {"abcdefghij", "  klmno"}},
           {"a blank at the edge starts no line", "abcdefghij klm", 10, {"abcdefghij", "  klm"}},
           {"indent blanks are no break", "        abcdefghij", 10, {"        ab", "  cdefghij"}},
           {"wide characters take two cells", "あいうえおかきく", 10, {"あいうえお", "  かきく"}},
           {"a wide character never straddles the edge", "abcdefghiあ", 10, {"abcdefghi", "  あ"}},
           {"controls and broken bytes as escapes",
            "a\x01"
            "b\xFF"
            "c\rd",
            40,
            {"a\\x01b\\xFFc\\x0Dd"}},
           {"a surrogate is no character", "\xED\xA0\x80", 40, {"\\xED\\xA0\\x80"}},
       }) {
    EXPECT_EQ(ConsoleLayout::Lines(c.message, c.columns), c.lines) << c.what;
  }
}

// However narrow the console, a line holds something after its indent, so wrapping ends.
TEST(ConsoleLayoutTest, TooFewColumnsTakeTheLeastThatWraps) {
  // Three lines hold k + 2(k - 2) characters for a minimum of k columns, so 25 of them need
  // exactly three only while k is 10 to 13.
  const Lines lines = ConsoleLayout::Lines(std::string(25, 'x'), 0);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(ConsoleLayout::kMinColumns, 'x'));
  EXPECT_EQ(lines[1], "  " + std::string(ConsoleLayout::kMinColumns - 2, 'x'));
}

}  // namespace
