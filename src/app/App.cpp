#include "app/App.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/AssetFolder.h"
#include "app/Automation.h"
#include "app/InputLines.h"
#include "app/RecordingOptions.h"
#include "app/ReplayFile.h"
#include "app/layout/AppLayout.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/media/SdlAssetLoader.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/Replayer.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FixedStepLoop.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/services/QuitSignals.h"
#include "frame/RoundRecorder.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "sound/Sound.h"

#ifndef NUMBROOK_ICON_DIR
#define NUMBROOK_ICON_DIR "icons/hicolor"
#endif

namespace app {

namespace {

// The window's icon: the installed one beside the binary, else the one this build drew; SDL reports a
// missing file and the window keeps the desktop's default.
std::string FindWindowIcon() {
  const std::filesystem::path icon = "64x64/apps/numbrook.png";
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  auto installed = exe.parent_path().parent_path() / "share" / "icons" / "hicolor" / icon;
  if (!ec && std::filesystem::exists(installed, ec)) return installed.string();
  return (std::filesystem::path(NUMBROOK_ICON_DIR) / icon).string();
}

std::unique_ptr<engine::Backend> MakeBackend(const CommandLine& line) {
  if (line.headless) return std::make_unique<engine::HeadlessBackend>(line.dt, line.windowWidth, line.windowHeight);
  engine::SdlWindowOptions window;
  if (line.windowGiven) {
    window.width = line.windowWidth;
    window.height = line.windowHeight;
  }
  window.fullscreen = line.fullscreen;
  window.title = "Numbrook";
  window.iconPath = FindWindowIcon();
  window.stepSeconds = line.dt;
  return std::make_unique<engine::SdlBackend>(window);
}

int RunAutomation(engine::Engine& engine, Automation& automation) {
  if (auto* sound = gamelib::Sound::GetInstance()) sound->Journal().Enable();
  automation.SetSoundSource([] {
    Automation::SoundReport report;
    if (auto* sound = gamelib::Sound::GetInstance()) {
      report.dropped = sound->Journal().TakeDropped();
      for (auto& entry : sound->Journal().Take()) report.starts.push_back({entry.key, entry.volume});
    }
    return report;
  });
  InputLines input(STDIN_FILENO, engine::QuitSignals::WakeFd());
  bool answersLost = false;
  while (!automation.QuitRequested() && !engine.QuitRequested()) {
    InputLines::Next next = input.Read();
    // A line cut off by the end of the input may be half a command: better none than the wrong one.
    if (next.status == InputLines::Status::Cut)
      engine::Log::Warning("automation: ignored a last command without its line end: " + next.text);
    if (next.status != InputLines::Status::Line) break;
    const std::string answer = automation.Execute(next.text);
    errno = 0;
    std::cout << answer << std::endl;
    if (std::cout) continue;
    if (!answersLost) std::cerr << "numbrook: could not write the automation answers to standard output\n";
    answersLost = true;
    // Nobody reads the answers any more, and a closed pipe never opens again.
    if (errno == EPIPE) break;
  }
  return answersLost ? 1 : 0;
}

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a run of steps stops at besides the window closing: a count, a replay's end; and whether a headless
// run keeps to the wall clock.
struct StepPlan {
  std::optional<long> steps;
  std::function<bool()> stop;
  bool paced = false;
};

// Headless, every frame is one step; a window draws as often as the display does and steps as real time asks.
void RunSteps(engine::Engine& engine, const StepPlan& plan) {
  auto more = [&](long done) {
    return !engine.QuitRequested() && (!plan.steps || done < *plan.steps) && !(plan.stop && plan.stop());
  };
  if (engine.backend().IsHeadless()) {
    const auto start = std::chrono::steady_clock::now();
    const std::chrono::duration<double> step(engine.backend().FrameSeconds());
    for (long done = 0; more(done); ++done) {
      if (plan.paced)
        std::this_thread::sleep_until(start +
                                      std::chrono::duration_cast<std::chrono::steady_clock::duration>(step * done));
      engine.Step();
    }
    return;
  }
  engine::FixedStepLoop loop(engine, SecondsNow);
  constexpr long kMost = engine::FixedStepLoop::kMaxStepsPerFrame;
  for (long done = 0; more(done);)
    done += loop.RunFrame(static_cast<int>(plan.steps ? std::min(*plan.steps - done, kMost) : kMost));
}

int WriteScreenshot(engine::Engine& engine, const CommandLine& line) {
  if (line.screenshot.empty()) return 0;
  engine::WriteResult written = engine.Screenshot(line.screenshot);
  if (written) return 0;
  std::cerr << "numbrook: could not write the screenshot " << line.screenshot << ": " << written.problem << "\n";
  return 1;
}

int RunFrames(engine::Engine& engine, const CommandLine& line) {
  RunSteps(engine, {line.frames, {}, false});
  return WriteScreenshot(engine, line);
}

// A window replays at the speed it was played; headless, as fast as it runs unless --realtime.
int RunReplay(engine::Engine& engine, const engine::Replayer& replayer, const CommandLine& line) {
  RunSteps(engine, {replayer.TotalSteps(), [&] { return replayer.Done(); }, line.realtime});
  if (auto step = replayer.MismatchStep()) {
    const std::string& version = replayer.Header().programVersion;
    std::cerr << "numbrook: the replay of " << line.replay << " stopped matching its recording at step " << *step
              << " (it last matched at step " << replayer.LastMatch() << "): "
              << (version == NUMBROOK_VERSION
                      ? "the assets or the stored scores are not those it was recorded with"
                      : "it was recorded by numbrook " + version + ", this is " NUMBROOK_VERSION)
              << "\n";
    return 1;
  }
  return WriteScreenshot(engine, line);
}

int SaveRecording(engine::Recorder& recorder, const std::string& path, int code) {
  engine::WriteResult written = recorder.Save(path);
  if (written) return code;
  std::cerr << "numbrook: could not write the recording " << path << ": " << written.problem << "\n";
  return 1;
}

// What keeps a file the command line names from being used, in one line, or empty.
std::string FileProblems(const CommandLine& line) {
  if (std::string p = line.config.empty() ? "" : engine::RegularFile::Problem(line.config); !p.empty())
    return "cannot use the configuration " + line.config + ": " + p;
  if (std::string p = line.record.empty() ? "" : engine::RegularFile::Problem(line.record); !p.empty())
    return "cannot write the recording " + line.record + ": " + p;
  if (std::string p = line.log.empty() ? "" : engine::Log::SetFile(line.log); !p.empty())
    return "cannot use the log file " + line.log + ": " + p;
  return {};
}

}  // namespace

int Run(const CommandLine& given) {
  // Before the backend starts: SDL leaves signals alone that already have a handler.
  engine::QuitSignals::Install();
  CommandLine line = given;
  ReplaySandbox sandbox;
  std::optional<engine::Recording> recording;
  if (!line.replay.empty()) {
    if (std::string problem = ReplayFile::Prepare(line, sandbox, recording); !problem.empty()) {
      std::cerr << "numbrook: cannot replay " << line.replay << ": " << problem << "\n";
      return 2;
    }
  }
  if (std::string problem = FileProblems(line); !problem.empty()) {
    std::cerr << "numbrook: " << problem << "\n";
    return 2;
  }
  AssetFolder assets = FindAssetFolder(line.assets);
  if (!assets.error.empty()) {
    std::cerr << "numbrook: " << assets.error << "\n";
    return line.assets.empty() ? 1 : 2;
  }
  // Automation owns stdout; the log goes to stderr and the log file only.
  engine::Log::SetVerbose(line.verbose);
  std::unique_ptr<engine::Backend> backend;
  try {
    backend = MakeBackend(line);
  } catch (const std::exception& e) {
    std::cerr << "numbrook: " << e.what() << "\n";
    return 1;
  }
  engine::EngineOptions options;
  options.appName = "numbrook";
  options.assetRoot = assets.path;
  options.settingsPath = line.prefs;
  options.seed = line.seedGiven ? line.seed : static_cast<std::uint64_t>(::getpid()) * 2654435761u;
  options.deviceLanguage = line.deviceLang;
  engine::Engine engine(std::move(backend), std::make_unique<engine::SdlAssetLoader>(), options);
  // Made before the screens so that what they log while being built reaches the automation log too.
  std::optional<Automation> automation;
  if (line.automation) automation.emplace(engine);
  // Both begin before the screens are built, whose building already draws from the random generator.
  std::optional<engine::Recorder> recorder;
  if (!line.record.empty()) recorder.emplace(engine, RecordingOptions::Header(line, engine));
  std::optional<engine::Replayer> replayer;
  if (recording) replayer.emplace(engine, std::move(*recording));
  layout::BuildApp(engine.world(), {line.game, line.config, line.stage, line.puzzleSize, line.practice, line.scores,
                                    !line.replay.empty()});
  // A best round's replay tells which program made it, on what command line.
  if (auto* rounds = gamelib::InstanceHolder<game::RoundRecorder>::Instance())
    rounds->header = RecordingOptions::Header(line, engine);
  // The store's answers reach a replay, which is headless, in the step that asked; a window that records
  // waits for them the same way, or what follows an answer (a result's mark, a pick of stages) would come
  // steps later than in its replay.
  if (auto* games = gamelib::InstanceHolder<platform::GamesService>::Instance(); games && recorder)
    games->settleEachFrame = true;
  int code = automation ? RunAutomation(engine, *automation)
             : replayer ? RunReplay(engine, *replayer, line)
                        : RunFrames(engine, line);
  if (recorder) code = SaveRecording(*recorder, line.record, code);
  if (int signal = engine::QuitSignals::Caught())
    engine::Log::InfoFormat("quit on signal {0} ({1})", signal, ::strsignal(signal));
  engine.Close();
  // Every store is saved by now: the desktop need not wait for SDL's audio threads on the way out.
  if (auto* desktop = dynamic_cast<engine::SdlBackend*>(&engine.backend())) desktop->LeaveToExit();
  const bool failed = engine::Log::FileFailed() || engine.services().ExitFailed();
  return failed && code == 0 ? 1 : code;
}

}  // namespace app
