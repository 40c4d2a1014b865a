#include <benchmark/benchmark.h>

#include <lua.hpp>
#include <memory>
#include <string>

#include "shooter/StageScript.h"
#include "support/BenchEngine.h"

namespace {

// A stage's script engine, ready, on a headless engine.
struct Stage {
  std::unique_ptr<engine::Engine> eng = bench::MakeHeadlessEngine("numbrook-bench-script");
  stg01::StageScript script{eng->world().CreateObject("Stage")};
  Stage() { script.LoadCommonScripts(); }
};

// The yardstick: a Lua coroutine that yields and is resumed, with nothing of ours around it.
void BM_BareLuaYieldResume(benchmark::State& state) {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  luaL_dostring(L, "function main() while true do coroutine.yield() end end");
  lua_State* co = lua_newthread(L);
  lua_getglobal(co, "main");
  int results = 0;
  for (auto _ : state) {
    lua_resume(co, L, 0, &results);
    lua_pop(co, results);
  }
  lua_close(L);
}
BENCHMARK(BM_BareLuaYieldResume);

// One frame's step of a stage player whose script waits 0 ms in a loop: the predicate is asked, answers
// true, the thread resumes, and STG.Wait suspends it again.
void BM_StgWaitRoundTrip(benchmark::State& state) {
  Stage stage;
  stage.script.Player().Run("function main() while true do STG.Wait(0) end end");
  for (auto _ : state) stage.script.Player().Update();
}
BENCHMARK(BM_StgWaitRoundTrip);

// One frame of an engine with 1,000 players, each waiting in STG.Wait: every predicate is asked once.
void BM_ThousandWaitingPlayers(benchmark::State& state) {
  Stage stage;
  auto* scriptEngine = stage.script.Engine();
  for (int i = 0; i < 1000; ++i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'P');  // not "P" + …: GCC 12's -Wrestrict misfires on it in a Release build
    scriptEngine->CreatePlayer(name)->Run("function main() STG.Wait(1000000000) end");
  }
  for (auto _ : state) scriptEngine->Update();
}
BENCHMARK(BM_ThousandWaitingPlayers)->Unit(benchmark::kMicrosecond);

// The step at which a stage script turns hostile, after its first wait, until a limit stops it: what one
// frame costs at most. The goal is 50 ms whatever the script does.
void BM_HostileStep(benchmark::State& state, const char* body) {
  for (auto _ : state) {
    state.PauseTiming();
    auto stage = std::make_unique<Stage>();
    stage->script.Player().Run(std::string("function main() STG.Wait(0) ") + body + " end");
    state.ResumeTiming();
    stage->script.Engine()->Update();
    state.PauseTiming();
    stage.reset();
    state.ResumeTiming();
  }
}
struct Hostile {
  const char* name;
  const char* body;
};
constexpr Hostile kHostile[] = {
    {"endless_loop", "while true do end"},
    {"xpcall_handler_loop", "xpcall(function() while true do end end, function(e) while true do end end)"},
    {"rep_of_nothing", "for i = 1, 1e9 do string.rep('', math.maxinteger) end"},
    {"backtracking_find", "string.find(string.rep('a', 1e5), '.-.-.-.-b')"},
    {"backtracking_gsub", "string.gsub(string.rep('a', 1e5), '.-.-.-.-b', '')"},
    {"table_move", "table.move({}, 1, math.maxinteger, 1)"},
    {"collect_over_live_tables",
     "local t = {} for i = 1, 200000 do t[i] = {} end for i = 1, 1e6 do collectgarbage() end"},
    {"upper_of_10_mb", "local s = ('x'):rep(10 * 1024 * 1024) for i = 1, 1e6 do s:upper() end"},
    {"pcall_nil_loop", "while true do pcall(nil) end"},
    {"recursion_through_pcall", "local function f() pcall(error) f() end f()"},
    {"concat_of_10_mb", "local s = ('x'):rep(10 * 1024 * 1024) while true do local t = s .. 'x' end"},
    {"print_of_10_mb", "local s = ('x'):rep(10 * 1024 * 1024) while true do print(s) end"},
    {"allocate_to_the_cap", "local t = {} while true do t[#t + 1] = {} end"},
};
// Named as BENCHMARK_CAPTURE names them, so that --benchmark_filter=BM_HostileStep/... still picks one.
const bool kHostileRegistered = [] {
  for (const Hostile& hostile : kHostile)
    benchmark::RegisterBenchmark((std::string("BM_HostileStep/") + hostile.name).c_str(), BM_HostileStep, hostile.body)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
  return true;
}();

}  // namespace
