#include <benchmark/benchmark.h>

#include <filesystem>
#include <lua.hpp>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlAssetLoader.h"
#include "frame/InstanceHolder.h"
#include "shooter/StageScript.h"

namespace {

std::unique_ptr<engine::Engine> MakeEngine() {
  engine::Log::SetStderr(false);
  gamelib::InstanceRegistry::ResetAll();
  engine::EngineOptions options;
  options.assetRoot = NUMBROOK_TEST_ASSETS;
  options.settingsPath = (std::filesystem::temp_directory_path() / "numbrook-bench-settings").string();
  return std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(),
                                          std::make_unique<engine::SdlAssetLoader>(), options);
}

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
  auto eng = MakeEngine();
  engine::GameObject& stage = eng->world().CreateObject("Stage");
  stg01::StageScript script(stage);
  script.LoadCommonScripts();
  script.Player().Run("function main() while true do STG.Wait(0) end end");
  for (auto _ : state) script.Player().Update();
}
BENCHMARK(BM_StgWaitRoundTrip);

// One frame of an engine with 1,000 players, each waiting in STG.Wait: every predicate is asked once.
void BM_ThousandWaitingPlayers(benchmark::State& state) {
  auto eng = MakeEngine();
  engine::GameObject& stage = eng->world().CreateObject("Stage");
  stg01::StageScript script(stage);
  script.LoadCommonScripts();
  auto* scriptEngine = script.Engine();
  for (int i = 0; i < 1000; ++i)
    scriptEngine->CreatePlayer("P" + std::to_string(i))->Run("function main() STG.Wait(1000000000) end");
  for (auto _ : state) scriptEngine->Update();
  state.counters["players"] = 1000;
}
BENCHMARK(BM_ThousandWaitingPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace
