/*
 * Checks that cards can be told apart by shape and that the points popup has enough contrast. The
 * first test compares the painted areas of the 20 faces; the second lays the popup's pill over
 * each background with Over and passes the result to Contrast, which relies on Luminance.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "cards/CardsFixture.h"
#include "engine/render/Picture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Relative luminance of a colour, as the usual contrast ratio defines it.
double Luminance(engine::Color c) {
  // Undoes the sRGB curve, since the weights below hold for linear light.
  auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Argument order does not matter: equal colours give 1, black and white 1.05 / 0.05 = 21.
double Contrast(engine::Color a, engine::Color b) {
  double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Takes below as opaque. Blend before measuring, because Luminance ignores alpha.
engine::Color Over(engine::Color top, engine::Color below) {
  auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

class CardLooksTest : public testing_support::CardsFixture {
 protected:
  engine::PicturePtr Face(int type) {
    char path[32];
    // Type 7 gives card/card07.
    std::snprintf(path, sizeof path, "card/card%02d", type);
    return eng->resources().LoadPicture(path);
  }
};

// Seen without colour (as by a player with deuteranopia, for whom blue and purple are one), every face still
// differs from every other in where it is painted.
TEST_F(CardLooksTest, EveryPairOfFacesDiffersInShapeAlone) {
  for (int a = 0; a < 20; ++a)
    for (int b = a + 1; b < 20; ++b) {
      auto fa = Face(a), fb = Face(b);
      ASSERT_TRUE(fa && fb);
      int differing = 0;
      // Counts pixels painted in exactly one face, by alpha alone. Both are read at the same
      // coordinates, so fb must cover fa's size.
      for (int y = 0; y < fa->Height(); ++y)
        for (int x = 0; x < fa->Width(); ++x) differing += (fa->Get(x, y) >> 24 != 0) != (fb->Get(x, y) >> 24 != 0);
      EXPECT_GT(differing, 50) << "faces " << a << " and " << b;
    }
}

TEST_F(CardLooksTest, ThePointsPopupReadsOnWhiteFacesAndBlueBacks) {
  engine::GameObject& popup = Find("ScoreManager/ScoreFrame/ScoreTransform");
  auto* pill = popup.GetComponent<engine::Image>();
  ASSERT_NE(pill, nullptr);
  const engine::Color text = Find("ScoreTransform/ScoreText").GetComponent<engine::Text>()->color;
  for (engine::Color below : {engine::Color::White(), engine::Color::Rgb(74, 144, 226)})
    EXPECT_GE(Contrast(text, Over(pill->color, below)), 4.5);
  EXPECT_FALSE(pill->raycastTarget) << "the popup must not swallow the next tap on the board";
}

}  // namespace
