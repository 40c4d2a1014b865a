// Plays arbitrary bytes as the stage script of the shooter, in the whole headless program with the limits
// the game gives every stage (its instruction budget, deadline, call depth, memory cap and output caps) and
// its real STG commands, for a few seconds of play. A script error is a correct answer; a crash, a sanitizer
// report, a leak, a field with more enemies than it holds, or a step that outlives libFuzzer's timeout is a
// finding. (fuzz/script runs bare contexts under tighter limits, many times faster.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "harness/HeadlessApp.h"
#include "library/InstanceHolder.h"
#include "shooter/EnemyManager.h"
#include "support/ScratchDir.h"

namespace {

constexpr int kFrames = 120;  // two seconds: the opening of a stage, its first waits and waves

std::optional<testing_support::ScratchDir> scratch;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  scratch.emplace("fuzz-stage");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = (scratch->path() / "stage.lua").string();
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  fuzz::HeadlessApp program({"shooter", "", path}, game::eSceneType::GAME);
  for (int frame = 0; frame < kFrames; ++frame) {
    program.Step(1);
    if (auto* enemies = gamelib::InstanceHolder<stg01::EnemyManager>::Instance())
      if (enemies->ActiveEnemies().size() > stg01::EnemyManager::kMaxLiveEnemies) std::abort();
  }
  return 0;
}
