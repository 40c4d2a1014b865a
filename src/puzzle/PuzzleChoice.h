#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace slide {

// The board a player picked: its side and the face on its pieces, kept in the settings between runs.
struct PuzzleChoice {
  static constexpr int kStandardSide = 3;
  static constexpr int kLargestSide = 5;

  int side = kStandardSide;
  int face = 0;

  static bool IsSide(int side) { return side >= kStandardSide && side <= kLargestSide; }
  // The stored choice; what is missing or out of range reads as the standard board's.
  static PuzzleChoice Stored(const engine::SettingsStore& settings);
  void Store(engine::SettingsStore& settings) const;
  // The choice of this run, as the mode-select screen or the command line left it; the standard board without
  // one.
  static PuzzleChoice OfRun();
  void MakeRun() const;
  // The play history's mode of a board of `side`: the standard board keeps the mode it always had.
  static std::string ModeName(int side);
};

}  // namespace slide
