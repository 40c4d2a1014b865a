/*
 * Checks how LineBreaker splits text into lines with a real font. Box widths are measured from
 * pieces of the text in that same font, so no pixel size is written into the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/FontLibrary.h"
#include "engine/media/LineBreaker.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

class LineBreakerTest : public ::testing::Test {
 protected:
  int Width(const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, s.c_str(), &w, &h);
    return w;
  }
  Lines Break(const std::string& s, int width) { return LineBreaker::Break(font_, s, width); }

  // Must stay declared before `font_`, which is initialised from it.
  FontLibrary fonts_;
  TTF_Font* font_ = fonts_.Get(40, false);
};

TEST_F(LineBreakerTest, BreaksAtBlanksAndNewlinesWithoutEmptyLinesAtTheEdge) {
  ASSERT_NE(font_, nullptr);
  const std::string full = "a line that nearly fills its box";
  EXPECT_EQ(Break(full, Width(full)), Lines{full});
  EXPECT_EQ(Break(full + "\nnext", Width(full)), (Lines{full, "next"}));
  EXPECT_EQ(Break("one two three", Width("one two") + 2), (Lines{"one two", "three"}));
  // A width of 0 sets no limit: only newlines break, and the empty line between two of them is
  // kept.
  EXPECT_EQ(Break("one\n\ntwo", 0), (Lines{"one", "", "two"}));
  EXPECT_EQ(Break("one two three", 0), Lines{"one two three"});
}

TEST_F(LineBreakerTest, BreaksJapaneseBetweenCharactersButNotBeforeClosingPunctuation) {
  ASSERT_NE(font_, nullptr);
  EXPECT_EQ(Break("数字の森で遊ぶ", Width("数字の森") + 2), (Lines{"数字の森", "で遊ぶ"}));
  // The full stop may not begin a line, so the character before it moves down too, although it
  // would have fitted.
  EXPECT_EQ(Break("数字の森。", Width("数字の森") + 2), (Lines{"数字の", "森。"}));
}

TEST_F(LineBreakerTest, CutsAWordWiderThanTheBoxAndEndsOnBrokenText) {
  ASSERT_NE(font_, nullptr);
  Lines cut = Break("abcdefghij", Width("abcd") + 1);
  ASSERT_GE(cut.size(), 2u);
  std::string joined;
  for (const std::string& l : cut) {
    EXPECT_LE(Width(l), Width("abcd") + 1);
    joined += l;
  }
  EXPECT_EQ(joined, "abcdefghij");
  // A box narrower than any character, and broken UTF-8: it ends, and loses no byte.
  for (const std::string& text : {std::string("abc"), std::string("\xff\xfe\xe6\x95")}) {
    std::string rejoined;
    // Joining the pieces must give back the exact bytes, and a breaker that made no progress would
    // hang here.
    for (const std::string& l : Break(text, 1)) rejoined += l;
    EXPECT_EQ(rejoined, text);
  }
}

}  // namespace
}  // namespace engine
