/*
 * Loads the common scripts in a routine spread over frames and holds back the base engine's update
 * until that load has ended.
 */
#include "script/LuaEngine.h"

#include "engine/runtime/Engine.h"

namespace SYS::ScriptSystem {

LuaEngine::LuaEngine() : m_scriptLoader(std::make_shared<ScriptAssetLoader>()) { m_scriptLoader->ModulePaths = {"?"}; }

// A player built before this runs keeps the earlier seed, since its constructor copies Limits.
void LuaEngine::Awake() { Limits.randomSeed = engine().Seed(); }

std::optional<std::vector<std::uint8_t>> LuaEngine::GetCommonScriptBinary(const std::string& FileName) {
  if (!m_scriptLoader->ScriptFileExists(FileName)) return std::nullopt;
  std::string text = m_scriptLoader->LoadFile(FileName);
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

bool LuaEngine::LoadCommonScript(std::optional<std::string> assetPath) {
  StartRoutine(LoadCommonScriptRoutine(std::move(assetPath)));
  return true;
}

// The path is taken by value because the routine can still be suspended after LoadCommonScript has
// returned.
engine::Routine LuaEngine::LoadCommonScriptRoutine(std::optional<std::string> assetPath) {
  co_await m_scriptLoader->Load(this, std::move(assetPath));
  if (m_scriptLoader->IsLoadEnd()) m_isReady = true;
}

bool LuaEngine::UnloadCommonScript() {
  m_scriptLoader->Unload();
  return true;
}

void LuaEngine::Update() {
  if (m_isReady) ScriptEngine::Update();
}

}  // namespace SYS::ScriptSystem
