/*
 * Turns a command's wait into a yield request: the single-value Yield overloads wrap their value
 * and end in the vector one, which hands the predicate to the player and the values to the result.
 */
#include "script/LuaEngineHelper.h"

#include "engine/core/Log.h"
#include "script/LuaPlayer.h"

namespace SYS::ScriptSystem {

LuaEngineHelper& LuaEngineHelper::SetPlayerInstance(IScriptPlayer* playerInstance) {
  // A null argument casts to null too, and Yield then takes its logging branch.
  m_playerInstance = dynamic_cast<LuaPlayer*>(playerInstance);
  return *this;
}

ScriptResult LuaEngineHelper::Yield(double returnNumber, ResumeCallback resumeCallback) {
  return Yield(ScriptValue(returnNumber), std::move(resumeCallback));
}

ScriptResult LuaEngineHelper::Yield(const ScriptValue& returnValue, ResumeCallback resumeCallback) {
  return Yield(std::vector<ScriptValue>{returnValue}, std::move(resumeCallback));
}

ScriptResult LuaEngineHelper::Yield(std::vector<ScriptValue> returnValues, ResumeCallback resumeCallback) {
  if (LuaPlayer* player = m_playerInstance.Get())
    player->SetResumeCallback(std::move(resumeCallback));
  else
    engine::Log::Error("DynValue Yield (m_playerInstance == null)");
  return ScriptResult::YieldRequest(std::move(returnValues));
}

void LuaEngineHelper::Log(const std::string& str) { engine::Log::Error(str); }

}  // namespace SYS::ScriptSystem
