#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/layout/AppLayout.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"

namespace {

constexpr int kRoundFrames = 3600;  // 60 s at 1/60 s

// The program on the headless backend, started on the quiz, with a player who answers every question right
// from the round's own log line.
struct QuizRun {
  std::unique_ptr<engine::Engine> eng;
  int pendingOp = -1;

  explicit QuizRun(game::eSceneType firstScene = game::eSceneType::GAME) {
    engine::Log::Reset();
    engine::Log::SetStderr(false);
    engine::Log::AddListener([this](engine::LogLevel, const std::string& text) {
      char op = 0;
      int l, r, a;
      if (std::sscanf(text.c_str(), "exp:%d %c %d ans:%d", &l, &op, &r, &a) == 4)
        pendingOp = static_cast<int>(std::string("+-*/").find(op));
    });
    gamelib::InstanceRegistry::ResetAll();
    engine::EngineOptions options;
    options.assetRoot = NUMBROOK_TEST_ASSETS;
    options.settingsPath = (std::filesystem::temp_directory_path() / "numbrook-bench-quiz-settings").string();
    options.deviceLanguage = 10;
    eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                           std::make_unique<engine::SdlAssetLoader>(), options);
    app::layout::BuildApp(eng->world(), {});
    gamelib::InstanceHolder<platform::GamesService>::Instance()->databasePath =
        (std::filesystem::temp_directory_path() / "numbrook-bench-quiz-scores.db").string();
    gamelib::InstanceHolder<game::SceneManager>::Instance()->m_firstScene = firstScene;
    eng->Step();
  }
  ~QuizRun() { engine::Log::Reset(); }

  void Frame() {
    static const char* const buttons[] = {"ButtonPlus", "ButtonMinus", "ButtonMul", "ButtonDiv"};
    if (pendingOp >= 0) {
      eng->world().Find(buttons[pendingOp])->GetComponent<engine::Button>()->Click();
      pendingOp = -1;
    }
    eng->Step();
  }
};

// A whole round of game logic, drawing off.
void BM_QuizRound(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QuizRun run;
    state.ResumeTiming();
    for (int i = 0; i < kRoundFrames; ++i) run.Frame();
  }
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(kRoundFrames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QuizRound)->Unit(benchmark::kMillisecond);

// One frame of the round, or of the title, drawn by the software renderer at the default window size: the
// CPU's share of drawing when no GPU helps. The quiz frame should cost about what the title frame costs,
// and its running clock should not pile up text textures.
void BM_FrameSoftwareDrawn(benchmark::State& state, game::eSceneType screen) {
  QuizRun run(screen);
  engine::SoftwareCanvas canvas(540, 960);
  for (auto _ : state) {
    run.Frame();
    canvas.Draw([&](engine::Renderer& r) { run.eng->Draw(r); });
  }
  state.counters["text textures"] = static_cast<double>(canvas.Drawer().Text().CachedCount());
}
BENCHMARK_CAPTURE(BM_FrameSoftwareDrawn, title, game::eSceneType::TITLE)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameSoftwareDrawn, quiz, game::eSceneType::GAME)->Unit(benchmark::kMicrosecond);

}  // namespace
