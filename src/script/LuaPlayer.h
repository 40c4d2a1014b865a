#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "script/ILuaCommandRegister.h"
#include "script/IScriptPlayer.h"
#include "script/LuaContext.h"
#include "script/LuaThread.h"
#include "script/ScriptLimits.h"

namespace SYS::ScriptSystem {

class LuaEngine;
class ScriptAssetLoader;

// One Lua context running the script's global `main` as a thread, resumed when its wait predicate answers true.
// Reset, Destroy and Run asked for while the player's own script runs (a command ending its stage) take effect
// when that script returns, so the context and thread are never freed under their own resume.
class LuaPlayer : public IScriptPlayer, public std::enable_shared_from_this<LuaPlayer> {
 public:
  enum class eState { IDLE = 0, PLAY = 1, STOP = 2 };

  explicit LuaPlayer(LuaEngine& engine);

  bool Destroy() override;
  void Reset() override;
  void Run(std::span<const std::uint8_t> luaScriptBinary) override;
  // A chunk or script error is thrown to the caller as std::runtime_error.
  void Run(std::string_view luaScriptText) override { Run(luaScriptText, "script"); }
  void Run(std::string_view luaScriptText, const std::string& scriptName) override;
  bool IsRunning() const override { return m_state == eState::PLAY; }
  void Update() override;
  void SetResumeCallback(std::function<bool()> resumeCallback) { m_resumeCallback = std::move(resumeCallback); }

  eState State() const { return m_state; }
  std::weak_ptr<const char> LifetimeToken() const { return m_lifetime.Token(); }

 private:
  void Create();
  void CustomSettings();
  bool BindCustomCommand();
  void CheckResumeCoroutine();
  bool AskResume();
  void ReportStall() const;
  void Stop();
  // Queues the request when the player's script is running; whether it did.
  bool Defer(std::function<void()> request);
  // Runs the body (a player step) with the player kept alive and its requests deferred; a template, since
  // it is on the path of every frame's resume.
  template <class Body>
  void WhileRunning(Body&& body);
  void RunDeferred();

  eState m_state = eState::IDLE;
  std::unique_ptr<LuaContext> m_player;
  std::function<bool()> m_resumeCallback;
  std::unique_ptr<LuaThread> m_coroutine;  // after m_player: a thread goes before its context
  std::shared_ptr<ILuaCommandRegister> m_commandregister;
  std::shared_ptr<ScriptAssetLoader> m_loader;
  ScriptLimits m_limits;
  const engine::Time& m_clock;  // the engine's, of the Lua engine's world
  std::string m_scriptName = "script";
  bool m_running = false;
  std::vector<std::function<void()>> m_deferred;
  engine::Lifetime m_lifetime;
};

}  // namespace SYS::ScriptSystem
