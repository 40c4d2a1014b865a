/*
 * Carries the picked board between the settings store and the GameSharedInfo of the run, in both
 * directions. Both ways of reading pass through Checked.
 */
#include "puzzle/PuzzleChoice.h"

#include "engine/settings/SettingsStore.h"
#include "library/InstanceHolder.h"
#include "puzzle/PuzzleFaces.h"
#include "shared/GameSharedInfo.h"
#include "shared/PrefKeys.h"

namespace slide {

namespace {

PuzzleChoice Checked(int side, int face) {
  // The two values are checked apart, so one bad value does not cost the other: side 7 with face 1
  // gives side 3 with face 1.
  PuzzleChoice choice;
  if (PuzzleChoice::IsSide(side)) choice.side = side;
  if (face >= 0 && face < PuzzleFaces::Count()) choice.face = face;
  return choice;
}

}  // namespace

PuzzleChoice PuzzleChoice::Stored(const engine::SettingsStore& settings) {
  return Checked(settings.GetInt(concent::PrefKeys::PUZZLE_SIDE, kStandardSide),
                 settings.GetInt(concent::PrefKeys::PUZZLE_FACE, 0));
}

// Only sets the values; the caller has to call Save on the settings, as PuzzleSetup does.
void PuzzleChoice::Store(engine::SettingsStore& settings) const {
  settings.SetInt(concent::PrefKeys::PUZZLE_SIDE, side);
  settings.SetInt(concent::PrefKeys::PUZZLE_FACE, face);
}

PuzzleChoice PuzzleChoice::OfRun() {
  const auto* info = gamelib::InstanceHolder<concent::GameSharedInfo>::Instance();
  return info ? Checked(info->PuzzleSide, info->PuzzleFace) : PuzzleChoice{};
}

void PuzzleChoice::MakeRun() const {
  if (auto* info = gamelib::InstanceHolder<concent::GameSharedInfo>::Instance()) {
    info->PuzzleSide = side;
    info->PuzzleFace = face;
  }
}

std::string PuzzleChoice::ModeName(int side) {
  // Side 3 gives "NORMAL", side 4 gives "4x4".
  if (side == kStandardSide) return "NORMAL";
  return std::to_string(side) + "x" + std::to_string(side);
}

}  // namespace slide
