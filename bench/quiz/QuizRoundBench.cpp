#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/layout/AppLayout.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/media/SdlRenderer.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"

namespace {

constexpr int kRoundFrames = 3600;  // 60 s at 1/60 s

// The program on the headless backend, started on the quiz, with a player who answers every question right
// from the round's own log line, `thinkFrames` frames after it is asked.
struct QuizRun {
  std::unique_ptr<engine::Engine> eng;
  int pendingOp = -1;
  int thinkFrames = 0;
  int thought = 0;

  explicit QuizRun(game::eSceneType firstScene = game::eSceneType::GAME, int think = 0) : thinkFrames(think) {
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
    if (pendingOp >= 0 && thought++ >= thinkFrames) {
      eng->world().Find(buttons[pendingOp])->GetComponent<engine::Button>()->Click();
      pendingOp = -1;
      thought = 0;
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

// A hidden window of the default size with the desktop's renderer (OpenGL where there is one, so on a
// display without a GPU the rasterizer's threads count too: the time is the whole process's CPU). Each frame
// is read back, so all of its drawing is done before the next one starts.
class HiddenWindow {
 public:
  HiddenWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window_ = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    if (window_) target_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (target_) renderer_ = std::make_unique<engine::SdlRenderer>(target_);
  }
  ~HiddenWindow() {
    renderer_.reset();
    if (target_) SDL_DestroyRenderer(target_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  bool Ok() const { return renderer_ != nullptr; }
  std::string Driver() const {
    SDL_RendererInfo info{};
    return target_ && SDL_GetRendererInfo(target_, &info) == 0 ? info.name : "none";
  }
  void Draw(engine::Engine& eng) {
    renderer_->BeginFrame();
    eng.Draw(*renderer_);
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(target_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderPresent(target_);
  }
  const engine::SdlRenderer& Drawer() const { return *renderer_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer_;
};

// The quiz is timed twice: with a player who answers within the frame (a new question, its texts and the
// answer's ring nearly every frame) and with one who takes a second over each.
void BM_FrameWindowDrawn(benchmark::State& state, game::eSceneType screen, int thinkFrames) {
  QuizRun run(screen, thinkFrames);
  HiddenWindow window;
  if (!window.Ok()) {
    state.SkipWithError(("no window to draw in: " + std::string(SDL_GetError())).c_str());
    return;
  }
  for (auto _ : state) {
    run.Frame();
    window.Draw(*run.eng);
  }
  state.SetLabel(window.Driver());
  state.counters["text textures"] = static_cast<double>(window.Drawer().Text().CachedCount());
}
BENCHMARK_CAPTURE(BM_FrameWindowDrawn, title, game::eSceneType::TITLE, 0)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_FrameWindowDrawn, quiz_answer_at_once, game::eSceneType::GAME, 0)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_FrameWindowDrawn, quiz_answer_each_second, game::eSceneType::GAME, 60)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
