#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Engine.h"
#include "platform/games/GamesService.h"
#include "support/BenchEngine.h"
#include "support/PgServer.h"
#include "support/ScratchDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::duration;

constexpr int kCopies = 50;
constexpr int kScores = 1000;
constexpr int kScoresPerFrame = 1;
constexpr auto kFrame = std::chrono::microseconds(16667);

std::int64_t MicrosecondsSinceEpoch() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// A headless copy of the games service, signed in, sending to `url` through its own score database.
struct Copy {
  std::unique_ptr<engine::Engine> engine;
  platform::GamesService* games = nullptr;
  double longestFrame = 0;  // seconds

  Copy(const std::filesystem::path& folder, const std::string& url, const std::string& name) {
    engine = bench::MakeHeadlessEngine("numbrook-bench-server-" + name);
    games = &engine->world().CreateObject("GamesService").AddComponent<platform::GamesService>();
    games->databasePath = (folder / (name + ".db")).string();
    games->scoresUrl = url;
    games->playerName = [name] { return name; };
    games->InitializeInstance({});
    games->Activate();
    games->Authenticate(nullptr);
    for (int i = 0; i < 40; ++i) engine->Step();
  }
  // One frame at the display's pace; its own time counted in the longest.
  void Frame() {
    const auto start = Clock::now();
    engine->Step();
    const auto spent = Clock::now() - start;
    longestFrame = std::max(longestFrame, duration<double>(spent).count());
    std::this_thread::sleep_until(start + kFrame);
  }
};

// One copy of the game in a process of its own: reports kScores scores, kScoresPerFrame a frame (60 a second,
// far above a player's pace, so that the pipeline is what is measured), each score
// unique (copy * 1,000,000 + i), and writes when it sent each, in microseconds since 1970, to `times`.
[[noreturn]] void RunCopy(int index, const std::filesystem::path& folder, const std::string& url) {
  std::ofstream times(folder / ("copy" + std::to_string(index) + ".times"));
  {
    Copy copy(folder, url, "pupil" + std::to_string(index));
    for (int sent = 0; sent < kScores;) {
      for (int i = 0; i < kScoresPerFrame && sent < kScores; ++i, ++sent) {
        const std::int64_t score = index * 1000000LL + sent;
        times << score << ' ' << MicrosecondsSinceEpoch() << '\n';
        copy.games->ReportScore(score, "numbrook_ranking.quiz", nullptr);
      }
      copy.Frame();
    }
    // On, as a running game would be, until the server has every copy's scores (the benchmark leaves a
    // file then), at most two minutes.
    for (int i = 0; i < 120 * 60 && !std::filesystem::exists(folder / "done"); ++i) copy.Frame();
    times << "longest " << copy.longestFrame << '\n';
  }
  times.close();
  ::_exit(0);
}

// When each score was sent, by score, and the longest frame of any copy (seconds).
std::map<std::int64_t, std::int64_t> ReadTimes(const std::filesystem::path& folder, double& longest) {
  std::map<std::int64_t, std::int64_t> sentAt;
  for (int i = 0; i < kCopies; ++i) {
    std::ifstream in(folder / ("copy" + std::to_string(i) + ".times"));
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string first;
      fields >> first;
      if (first == "longest") {
        double seconds = 0;
        fields >> seconds;
        longest = std::max(longest, seconds);
      } else {
        fields >> sentAt[std::stoll(first)];
      }
    }
  }
  return sentAt;
}

// 50 headless copies, each a process of its own with its own score database, sending 1,000 scores each to
// one local server: the rows a second from the first send to the last row's arrival, and the time from a
// score's report on the frame thread to its row on the server (received_at), at the median and the 99th
// percentile.
void BM_FiftyCopiesSendAThousandScoresEach(benchmark::State& state) {
  testing_support::PgServer server;
  testing_support::ScratchDir folder("server-bench");
  for (auto _ : state) {
    std::vector<pid_t> copies;
    for (int i = 0; i < kCopies; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) RunCopy(i, folder.path(), server.Url());
      copies.push_back(pid);
    }
    const auto giveUp = Clock::now() + std::chrono::minutes(2);
    while (server.Count("scores") < kCopies * kScores && Clock::now() < giveUp)
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::ofstream(folder.path() / "done") << "done\n";
    for (pid_t pid : copies) ::waitpid(pid, nullptr, 0);
  }
  double longest = 0;
  std::map<std::int64_t, std::int64_t> sentAt = ReadTimes(folder.path(), longest);
  const std::string rows = server.Admin(
      "SELECT string_agg(score || ' ' || (extract(epoch FROM received_at) * 1000000)::bigint, ' ') FROM scores");
  std::istringstream in(rows);
  std::vector<double> latencies;
  std::int64_t firstSent = INT64_MAX, lastArrived = 0;
  for (std::int64_t score = 0, arrived = 0; in >> score >> arrived;) {
    const auto sent = sentAt.find(score);
    if (sent == sentAt.end()) continue;
    latencies.push_back(static_cast<double>(arrived - sent->second) / 1000.0);
    firstSent = std::min(firstSent, sent->second);
    lastArrived = std::max(lastArrived, arrived);
  }
  std::sort(latencies.begin(), latencies.end());
  auto at = [&](double q) {
    return latencies.empty() ? 0 : latencies[static_cast<std::size_t>(q * (latencies.size() - 1))];
  };
  state.counters["rows"] = static_cast<double>(latencies.size());
  state.counters["lost"] = static_cast<double>(kCopies * kScores) - static_cast<double>(latencies.size());
  state.counters["rows_per_s"] =
      latencies.empty() ? 0
                        : static_cast<double>(latencies.size()) / (static_cast<double>(lastArrived - firstSent) / 1e6);
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = latencies.empty() ? 0 : latencies.back();
  state.counters["longest_frame_ms"] = longest * 1000;
}
BENCHMARK(BM_FiftyCopiesSendAThousandScoresEach)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// One copy reporting a score every tenth frame for 8 s while the server is stopped at 2 s and started again
// at 5 s: the longest frame, which no wait on the network may stretch.
void BM_LongestFrameWhileTheServerStopsAndStarts(benchmark::State& state) {
  testing_support::PgServer server;
  testing_support::ScratchDir folder("server-bench-stop");
  double longest = 0;
  for (auto _ : state) {
    Copy copy(folder.path(), server.Url(), "pupil");
    std::thread outage([&] {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      server.Stop();
      std::this_thread::sleep_for(std::chrono::seconds(3));
      server.Start();
    });
    for (int frame = 0; frame < 8 * 60; ++frame) {
      if (frame % 10 == 0) copy.games->ReportScore(frame, "numbrook_ranking.quiz", nullptr);
      copy.Frame();
    }
    outage.join();
    for (int frame = 0; frame < 5 * 60 && server.Count("scores") < 48; ++frame) copy.Frame();
    longest = copy.longestFrame;
  }
  state.counters["longest_frame_ms"] = longest * 1000;
  state.counters["rows"] = static_cast<double>(server.Count("scores"));
}
BENCHMARK(BM_LongestFrameWhileTheServerStopsAndStarts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
