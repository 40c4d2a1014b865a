#include <gtest/gtest.h>

#include <string>

#include "CanvasProbe.h"

namespace engine::test {
namespace {

// The box all text here is drawn in: canvas (100, 400, 800, 600), so target (50, 320) to (450, 620).
const RectF kBox{100, 400, 800, 600};
const Bounds kBoxOnTarget{50, 320, 449, 619};

class TextDrawing : public ::testing::Test {
 protected:
  std::optional<Bounds> Draw(const std::string& text, TextStyle style = {}) {
    canvas_.Draw([&](Renderer& r) { r.DrawText(text, style, kBox, Color::White()); });
    return LitBounds(canvas_);
  }

  SoftwareCanvas canvas_{kTargetWidth, kTargetHeight};
};

TEST_F(TextDrawing, JapaneseRendersInsideItsBox) {
  auto lit = Draw("数字の森");
  ASSERT_TRUE(lit.has_value());
  EXPECT_GE(lit->x0, kBoxOnTarget.x0);
  EXPECT_LE(lit->x1, kBoxOnTarget.x1);
  EXPECT_GE(lit->y0, kBoxOnTarget.y0);
  EXPECT_LE(lit->y1, kBoxOnTarget.y1);
  // 48 canvas pixels at half scale: glyphs of roughly 24 target pixels.
  EXPECT_GT(lit->y1 - lit->y0, 12);
  EXPECT_LT(lit->y1 - lit->y0, 30);
}

TEST_F(TextDrawing, HonoursAlignmentInTheBox) {
  struct Case {
    TextAlign align;
    TextVAlign valign;
  };
  const Case cases[] = {{TextAlign::Left, TextVAlign::Top},
                        {TextAlign::Center, TextVAlign::Middle},
                        {TextAlign::Right, TextVAlign::Bottom}};
  constexpr int kSlack = 8;  // glyph side bearings and the line's ascent above the ink
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.align));
    TextStyle style;
    style.align = c.align;
    style.valign = c.valign;
    auto lit = Draw("Numbrook", style);
    ASSERT_TRUE(lit.has_value());
    int midX = (lit->x0 + lit->x1) / 2, midY = (lit->y0 + lit->y1) / 2;
    switch (c.align) {
      case TextAlign::Left:
        EXPECT_NEAR(lit->x0, kBoxOnTarget.x0, kSlack);
        break;
      case TextAlign::Center:
        EXPECT_NEAR(midX, (kBoxOnTarget.x0 + kBoxOnTarget.x1) / 2, kSlack);
        break;
      case TextAlign::Right:
        EXPECT_NEAR(lit->x1, kBoxOnTarget.x1, kSlack);
        break;
    }
    switch (c.valign) {
      case TextVAlign::Top:
        EXPECT_NEAR(lit->y0, kBoxOnTarget.y0, kSlack);
        break;
      case TextVAlign::Middle:
        EXPECT_NEAR(midY, (kBoxOnTarget.y0 + kBoxOnTarget.y1) / 2, kSlack);
        break;
      case TextVAlign::Bottom:
        EXPECT_NEAR(lit->y1, kBoxOnTarget.y1, kSlack);
        break;
    }
  }
}

// A text is aligned by its whole line, blank room included: a lone full stop sits on the baseline and at the
// line's end exactly where it sits at the end of a word, whichever corner of the box the line goes to.
TEST_F(TextDrawing, InkLandsWhereItsLineIsAligned) {
  const std::pair<TextAlign, TextVAlign> corners[] = {{TextAlign::Right, TextVAlign::Top},
                                                      {TextAlign::Right, TextVAlign::Bottom}};
  for (auto [align, valign] : corners) {
    SCOPED_TRACE(static_cast<int>(valign));
    TextStyle style;
    style.align = align;
    style.valign = valign;
    auto word = Draw("Numbrook.", style);
    auto stop = Draw(".", style);
    ASSERT_TRUE(word.has_value());
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->x1, word->x1);
    EXPECT_EQ(stop->y1, word->y1);
    EXPECT_LT(stop->y1 - stop->y0, (word->y1 - word->y0) / 2) << "only the full stop is lit";
  }
}

TEST_F(TextDrawing, BreaksAtNewlinesAndWrapsAtTheBoxWidthOnlyWhenAsked) {
  TextStyle big;
  big.size = 120;  // 60 target pixels: a few words fill the 400-pixel box
  TextStyle unwrapped = big;
  unwrapped.wrap = false;
  const std::string words = "one two three four five six";
  const std::string japanese = "数字の森で数字を数える数字の森";

  auto height = [](const std::optional<Bounds>& b) { return b->y1 - b->y0; };
  auto width = [](const std::optional<Bounds>& b) { return b->x1 - b->x0; };
  const int boxWidth = kBoxOnTarget.x1 - kBoxOnTarget.x0;

  EXPECT_GT(height(Draw("one\ntwo", big)), height(Draw("one two", big)) * 3 / 2);
  for (const std::string& text : {words, japanese}) {
    SCOPED_TRACE(text);
    auto unbroken = Draw(text, unwrapped);
    EXPECT_GT(width(unbroken), boxWidth);
    auto wrapped = Draw(text, big);
    EXPECT_LE(width(wrapped), boxWidth);
    EXPECT_GT(height(wrapped), height(unbroken) * 3 / 2);
  }
}

TEST_F(TextDrawing, BrokenOrEmptyTextDrawsNoGarbageAndLeavesTextWorking) {
  const std::string broken[] = {"",     "\xff\xfe\xfd",         "\xe6\x95",    "abc\xc3", "\xc0\xaf", "\n",
                                "\n\n", std::string("a\0b", 3), "\xed\xa0\x80"};
  const RectF goodBox{100, 1400, 800, 200};
  canvas_.Draw([&](Renderer& r) {
    for (const std::string& text : broken) r.DrawText(text, {}, kBox, Color::White());
    r.DrawText("OK", {}, goodBox, Color::White());
  });
  auto lit = LitBounds(canvas_);
  ASSERT_TRUE(lit.has_value());
  // Whatever the broken strings showed stays in their box; the good one after them still renders.
  auto outsideBox = LitBounds(canvas_, Bounds{0, kBoxOnTarget.y1 + 1, kTargetWidth - 1, 800});
  EXPECT_FALSE(outsideBox.has_value());
  EXPECT_TRUE(LitBounds(canvas_, Bounds{50, 820, 449, 919}).has_value());
}

TEST_F(TextDrawing, OneTextureServesEveryColourAndIdleTextIsDropped) {
  for (int frame = 0; frame < 10; ++frame) {
    canvas_.Draw([&](Renderer& r) {
      r.DrawText("score 10", {}, kBox, Color::White());
      r.DrawText("score 10", {}, kBox, {1, 0, 0, 1});
    });
  }
  EXPECT_EQ(canvas_.Drawer().Text().CachedCount(), 1u);
  for (int frame = 0; frame < 600; ++frame) canvas_.Draw([](Renderer&) {});
  EXPECT_EQ(canvas_.Drawer().Text().CachedCount(), 0u);
}

// A running clock draws a new string every frame; the cache keeps only the last few of them.
TEST_F(TextDrawing, TextDrawnInOneFrameOnlyLeavesTheCacheOnceAFramePassesWithoutIt) {
  for (int frame = 0; frame < 100; ++frame) {
    canvas_.Draw([&](Renderer& r) {
      r.DrawText("TIME", {}, kBox, Color::White());
      r.DrawText("00:" + std::to_string(100 - frame), {}, kBox, Color::White());
    });
    EXPECT_LE(canvas_.Drawer().Text().CachedCount(), 3u) << frame;
  }
  canvas_.Draw([](Renderer&) {});
  canvas_.Draw([](Renderer&) {});
  EXPECT_EQ(canvas_.Drawer().Text().CachedCount(), 1u) << "the steady label stays";
}

}  // namespace
}  // namespace engine::test
