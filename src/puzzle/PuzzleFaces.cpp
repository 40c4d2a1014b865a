/*
 * Maps a face and a board side to a resource path, and registers a painter under each path that
 * Path can return. Register and the board both get their paths from Path, so the two cannot drift
 * apart.
 */
#include "puzzle/PuzzleFaces.h"

#include <array>

#include "engine/resources/Resources.h"
#include "puzzle/NumberTiles.h"
#include "puzzle/PuzzleChoice.h"
#include "puzzle/PuzzlePicture.h"
#include "puzzle/QuestionAsset.h"

namespace slide {

namespace {

// These values index kLabelKeys and are also what the settings store, so a new order would change
// the meaning of stored choices.
enum Face { kLake = 0, kNight = 1, kNumbers = 2 };

constexpr std::array<const char*, 3> kLabelKeys{"PUZZLE_FACE_LAKE", "PUZZLE_FACE_NIGHT", "PUZZLE_FACE_NUMBERS"};

}  // namespace

std::span<const char* const> PuzzleFaces::LabelKeys() { return kLabelKeys; }

std::string PuzzleFaces::Path(int face, int side) {
  switch (face) {
    case kNight:
      return "Image/PuzzleNightTown";
    case kNumbers:
      return "Image/PuzzleNumbers" + std::to_string(side);
    default:
      // The standard board keeps its picture as it always was; a bigger one cuts it finer and needs the details.
      return side == PuzzleChoice::kStandardSide ? QuestionAsset::kImagePath : "Image/PuzzleLake";
  }
}

void PuzzleFaces::Register(engine::Resources& resources, int size) {
  resources.RegisterPainter(QuestionAsset::kImagePath, [size] { return PaintPuzzlePicture(size); });
  // Path gives the same lake for every side above the standard one, so this one painter serves
  // sides 4 and 5.
  resources.RegisterPainter(Path(kLake, PuzzleChoice::kLargestSide), [size] { return PaintDetailedLake(size); });
  resources.RegisterPainter(Path(kNight, PuzzleChoice::kStandardSide), [size] { return PaintNightTown(size); });
  for (int side = PuzzleChoice::kStandardSide; side <= PuzzleChoice::kLargestSide; ++side)
    resources.RegisterPainter(Path(kNumbers, side), [size, side] { return PaintNumberTiles(size, side); });
}

}  // namespace slide
