#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "script/ScriptResult.h"

namespace SYS::ScriptSystem {

class IScriptPlayer;
class LuaPlayer;

// What command implementations use to suspend the script that called them and to make their results.
class LuaEngineHelper {
 public:
  enum class eType { EVENT = 0, SKILL = 1 };
  using ResumeCallback = std::function<bool()>;

  static LuaEngineHelper Build(eType buildType) { return LuaEngineHelper(buildType); }

  // Keeps the player only if it is a Lua one; a player that is gone later reads as none.
  LuaEngineHelper& SetPlayerInstance(IScriptPlayer* playerInstance);
  LuaPlayer* GetPlayerInstance() const { return m_playerInstance.Get(); }

  static float Ms2Sec(int ms) { return static_cast<float>(ms) / 1000.0f; }

  // Suspends the calling script thread; its player resumes it in the first frame the callback answers true.
  ScriptResult Yield(double returnNumber, ResumeCallback resumeCallback);
  ScriptResult Yield(const ScriptValue& returnValue, ResumeCallback resumeCallback);
  ScriptResult Yield(std::vector<ScriptValue> returnValues, ResumeCallback resumeCallback);

  // A command's ordinary result.
  static ScriptResult Return() { return ScriptResult::Values({std::int64_t{0}}); }
  // Command failures are not shown to scripts.
  static void Error(const std::string& /*msg*/) {}
  static void Log(const std::string& str);

 private:
  explicit LuaEngineHelper(eType buildType) : m_buildType(buildType) {}

  [[maybe_unused]] eType m_buildType;
  engine::Ref<LuaPlayer> m_playerInstance;
};

}  // namespace SYS::ScriptSystem
