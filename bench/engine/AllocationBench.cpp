// Heap allocations per steady frame of the title and of the quiz, counted by replacing the global
// allocation functions in this binary. A steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "app/layout/AppLayout.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "support/BenchEngine.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// The replaced operator new takes its memory from malloc, so free() is the matching release; GCC only sees
// the names and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kWarmUpFrames = 180;  // past the screens' begin routines, the banners' loads and the first question

std::unique_ptr<engine::Engine> StartedOn(game::eSceneType scene) {
  engine::Log::Reset();
  auto eng = bench::MakeHeadlessEngine("numbrook-bench-alloc-settings");
  app::layout::BuildApp(eng->world(), {});
  gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath =
      (std::filesystem::temp_directory_path() / "numbrook-bench-alloc-scores.db").string();
  gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = scene;
  for (int i = 0; i < kWarmUpFrames; ++i) eng->Step();
  return eng;
}

void BM_SteadyFrameAllocations(benchmark::State& state, game::eSceneType scene) {
  auto eng = StartedOn(scene);
  long counted = 0;
  for (auto _ : state) {
    const long before = allocations.load(std::memory_order_relaxed);
    eng->Step();
    counted += allocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocations/frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
  engine::Log::Reset();
}

}  // namespace

// A fixed count keeps the quiz inside its 60-second round.
BENCHMARK_CAPTURE(BM_SteadyFrameAllocations, title, game::eSceneType::TITLE)->Iterations(1000);
BENCHMARK_CAPTURE(BM_SteadyFrameAllocations, quiz, game::eSceneType::GAME)->Iterations(1000);
