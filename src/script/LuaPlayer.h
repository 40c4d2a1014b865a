#pragma once

#include <functional>
#include <memory>

#include "script/ILuaCommandRegister.h"
#include "script/IScriptPlayer.h"
#include "script/LuaContext.h"
#include "script/LuaThread.h"

namespace SYS::ScriptSystem {

class LuaEngine;
class ScriptAssetLoader;

// One Lua context running the script's global `main` as a thread, resumed when its wait predicate answers true.
class LuaPlayer : public IScriptPlayer {
 public:
  enum class eState { IDLE = 0, PLAY = 1, STOP = 2 };

  explicit LuaPlayer(LuaEngine& engine);

  bool Destroy() override;
  void Reset() override;
  void Run(std::span<const std::uint8_t> luaScriptBinary) override;
  // A chunk or script error is thrown to the caller as std::runtime_error.
  void Run(std::string_view luaScriptText) override;
  bool IsRunning() const override { return m_state == eState::PLAY; }
  void Update() override;
  void SetResumeCallback(std::function<bool()> resumeCallback) { m_resumeCallback = std::move(resumeCallback); }

  eState State() const { return m_state; }

 private:
  void Create();
  void CustomSettings();
  bool BindCustomCommand();
  void CheckResumeCoroutine();

  eState m_state = eState::IDLE;
  std::unique_ptr<LuaContext> m_player;
  std::function<bool()> m_resumeCallback;
  std::unique_ptr<LuaThread> m_coroutine;  // after m_player: a thread goes before its context
  std::shared_ptr<ILuaCommandRegister> m_commandregister;
  std::shared_ptr<ScriptAssetLoader> m_loader;
};

}  // namespace SYS::ScriptSystem
