#pragma once

#include <memory>

#include "script/ScriptAssetLoader.h"
#include "script/ScriptEngine.h"
#include "script/ScriptLimits.h"

namespace SYS::ScriptSystem {

// The Lua kind of script engine. Its players are stepped only once its common scripts have loaded.
class LuaEngine : public ScriptEngine {
 public:
  LuaEngine();

  // What each player's context may use; players copy it when they are built, so set it before CreatePlayer.
  // The random seed is the program's.
  ScriptLimits Limits;

  void Awake() override;
  // The text of a common script the loader holds, as bytes; none when it holds no such file.
  std::optional<std::vector<std::uint8_t>> GetCommonScriptBinary(const std::string& FileName) override;
  // Starts the load across frames and answers at once.
  bool LoadCommonScript(std::optional<std::string> assetPath) override;
  bool UnloadCommonScript() override;
  bool IsCommonScriptLoaded() override { return m_scriptLoader->IsLoadEnd(); }
  void Reset() override { ResetPlayers(); }
  void Update() override;

  // Shared with the contexts of this engine's players, which may outlive the engine.
  const std::shared_ptr<ScriptAssetLoader>& ScriptLoader() const { return m_scriptLoader; }
  bool IsReady() const { return m_isReady; }

 private:
  engine::Routine LoadCommonScriptRoutine(std::optional<std::string> assetPath);

  std::shared_ptr<ScriptAssetLoader> m_scriptLoader;
  bool m_isReady = false;
};

}  // namespace SYS::ScriptSystem
