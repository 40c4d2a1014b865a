/*
 * Steps the whole program through 300 untimed frames, then times one engine step per iteration.
 */
#include "support/TitleFrames.h"

#include "app/layout/AppLayout.h"
#include "support/BenchEngine.h"

namespace bench {

void TitleFrames(benchmark::State& state) {
  auto eng = MakeHeadlessEngine("numbrook-bench-settings");
  app::layout::BuildApp(eng->world(), {});
  for (int i = 0; i < 300; ++i) eng->Step();
  for (auto _ : state) eng->Step();
}

}  // namespace bench
