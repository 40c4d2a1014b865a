#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "puzzle/PuzzleChoice.h"
#include "puzzle/PuzzleFaces.h"
#include "support/EngineFixture.h"

namespace {

using slide::PuzzleChoice;
using slide::PuzzleFaces;

constexpr int kSize = 720;  // as the screen paints them

int Channel(std::uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xffu); }

// The share of the pixels of part `a` that clearly differ from the same pixel of part `b`, the parts of a
// `side` x `side` cut counted in reading order.
double Differs(const engine::Picture& picture, int side, int a, int b) {
  const int part = picture.Width() / side;
  int differing = 0;
  for (int y = 0; y < part; ++y)
    for (int x = 0; x < part; ++x) {
      const std::uint32_t pa = picture.Get(a % side * part + x, a / side * part + y);
      const std::uint32_t pb = picture.Get(b % side * part + x, b / side * part + y);
      int most = 0;
      for (int shift : {0, 8, 16}) most = std::max(most, std::abs(Channel(pa, shift) - Channel(pb, shift)));
      if (most > 32) ++differing;
    }
  return static_cast<double>(differing) / (part * part);
}

// Two pieces that look alike could be swapped into a board that looks whole but is not.
using PuzzlePictureTest = testing_support::EngineFixture;

TEST_F(PuzzlePictureTest, EveryPieceOfEveryFaceAtEverySideLooksUnlikeEveryOther) {
  PuzzleFaces::Register(eng->resources(), kSize);
  for (int face = 0; face < PuzzleFaces::Count(); ++face)
    for (int side = PuzzleChoice::kStandardSide; side <= PuzzleChoice::kLargestSide; ++side) {
      const engine::PicturePtr picture = eng->resources().LoadPicture(PuzzleFaces::Path(face, side));
      ASSERT_TRUE(picture) << PuzzleFaces::Path(face, side);
      ASSERT_EQ(picture->Width(), kSize);
      for (int a = 0; a < side * side; ++a)
        for (int b = a + 1; b < side * side; ++b)
          EXPECT_GT(Differs(*picture, side, a, b), 0.01) << picture->Name() << " at " << side << ": " << a << ", " << b;
    }
}

}  // namespace
