#include "script/LuaEngine.h"

namespace SYS::ScriptSystem {

LuaEngine::LuaEngine() : m_scriptLoader(std::make_shared<ScriptAssetLoader>()) {
  m_scriptLoader->ModulePaths = {"script_func"};
}

bool LuaEngine::LoadCommonScript(std::optional<std::string> assetPath) {
  StartRoutine(LoadCommonScriptRoutine(std::move(assetPath)));
  return true;
}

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
