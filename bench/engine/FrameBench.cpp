#include <benchmark/benchmark.h>

#include <memory>

#include "app/layout/AppLayout.h"
#include "engine/runtime/Engine.h"
#include "support/BenchEngine.h"
#include "support/TitleFrames.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;
  void Update() override { angle += 1.0f; }
};

engine::Routine Forever() {
  for (;;) co_await engine::NextFrame();
}

std::unique_ptr<engine::Engine> MakeEngine() { return bench::MakeHeadlessEngine("numbrook-bench-settings"); }

// One headless frame of a scene with 1,000 objects, a component each, and 100 running routines.
void BM_HeadlessFrame(benchmark::State& state) {
  auto eng = MakeEngine();
  engine::GameObject& root = eng->world().CreateObject("Root");
  for (int i = 0; i < 1000; ++i) {
    auto& spinner = root.AddChild("Object" + std::to_string(i)).AddComponent<Spinner>();
    if (i < 100) spinner.StartRoutine(Forever());
  }
  eng->Step();
  for (auto _ : state) eng->Step();
  state.counters["routines"] = static_cast<double>(eng->scheduler().Count());
}
BENCHMARK(BM_HeadlessFrame);

// One frame of 100 active objects beside an inactive subtree of state.range(0) objects with a component each:
// the inactive ones should cost nothing.
void BM_FrameWithInactiveObjects(benchmark::State& state) {
  auto eng = MakeEngine();
  engine::GameObject& root = eng->world().CreateObject("Root");
  for (int i = 0; i < 100; ++i) root.AddChild("Active" + std::to_string(i)).AddComponent<Spinner>();
  engine::GameObject& hidden = eng->world().CreateObject("Hidden");
  for (int i = 0; i < state.range(0); ++i) hidden.AddChild("Inactive" + std::to_string(i)).AddComponent<Spinner>();
  hidden.SetActive(false);
  eng->Step();
  for (auto _ : state) eng->Step();
}
BENCHMARK(BM_FrameWithInactiveObjects)->Arg(0)->Arg(10000);

// From nothing to the first frame of the program: the engine, every object of every screen, one frame.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto eng = MakeEngine();
    app::layout::BuildApp(eng->world(), {});
    eng->Step();
    benchmark::DoNotOptimize(eng->time().frameCount);
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_TitleFrame(benchmark::State& state) { bench::TitleFrames(state); }
BENCHMARK(BM_TitleFrame);

}  // namespace
