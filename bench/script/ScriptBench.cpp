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

}  // namespace
