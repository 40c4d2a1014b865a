#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "script/IScriptPlayer.h"
#include "script/LuaContext.h"
#include "script/LuaEngineHelper.h"
#include "script/ScriptObject.h"

namespace engine {
struct Time;
}

namespace stg01 {

// The shooter's script commands, the global STG of a stage script: STG.Wait(ms), STG.Fade(act, ms),
// STG.CreateEnemy(id, x, y). A failing command gives the script the number 0; only a call with a wrong
// argument is the script's error.
class LuaCommandSTG : public SYS::ScriptSystem::ScriptObject, public std::enable_shared_from_this<LuaCommandSTG> {
 public:
  // Waits count down the frame time of `clock`, the engine's time.
  LuaCommandSTG(SYS::ScriptSystem::IScriptPlayer& player, const engine::Time& clock);

  // A command set of its own for the context, so each player has its own wait.
  static void RegisterCommand(SYS::ScriptSystem::LuaContext& l, SYS::ScriptSystem::IScriptPlayer& player,
                              const engine::Time& clock);
  std::vector<SYS::ScriptSystem::ScriptMethod> Methods() override;

 private:
  using ScriptArgs = SYS::ScriptSystem::ScriptArgs;
  using ScriptResult = SYS::ScriptSystem::ScriptResult;

  ScriptResult Wait(const ScriptArgs& args);
  ScriptResult Fade(const ScriptArgs& args);
  ScriptResult CreateEnemy(const ScriptArgs& args);
  ScriptResult Guarded(const std::function<ScriptResult()>& body);

  SYS::ScriptSystem::LuaEngineHelper helper;
  const engine::Time& m_clock;
  double m_waitTime = 0;  // seconds left of the current Wait
};

}  // namespace stg01
