#include "script/LuaPlayer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "script/LuaEngine.h"

namespace SYS::ScriptSystem {

template <class Body>
void LuaPlayer::WhileRunning(Body&& body) {
  auto keepAlive = weak_from_this().lock();  // a command may drop the player's last owner
  m_running = true;
  try {
    body();
  } catch (...) {
    m_running = false;
    RunDeferred();
    throw;
  }
  m_running = false;
  RunDeferred();
}

LuaPlayer::LuaPlayer(LuaEngine& engine)
    : m_commandregister(engine.CommandRegister),
      m_loader(engine.ScriptLoader()),
      m_limits(engine.Limits),
      m_clock(engine.gameObject().world().engine().time()) {
  Create();
}

void LuaPlayer::Create() {
  m_player = std::make_unique<LuaContext>(m_limits);
  m_coroutine.reset();
  m_state = eState::IDLE;
  CustomSettings();
  BindCustomCommand();
}

void LuaPlayer::CustomSettings() {
  m_player->SetModuleLoader(m_loader);
  m_player->SetPrintHandler([](const std::string& text) { engine::Log::Info(text); });
  // Output is counted per second of the game's own time, so that a headless run repeats.
  m_player->SetClock([&clock = m_clock] { return clock.realtimeSinceStartup; });
}

bool LuaPlayer::BindCustomCommand() {
  if (!m_player) return false;
  if (m_commandregister) m_commandregister->Register(*m_player, *this);
  return true;
}

void LuaPlayer::Run(std::span<const std::uint8_t> luaScriptBinary) {
  if (luaScriptBinary.empty()) {
    engine::Log::Info("luaScriptBinary not found.");
    return;
  }
  Run(std::string_view(reinterpret_cast<const char*>(luaScriptBinary.data()), luaScriptBinary.size()));
}

void LuaPlayer::Run(std::string_view luaScriptText, const std::string& scriptName) {
  if (luaScriptText.empty()) {
    engine::Log::Info("luaScriptText not found.");
    return;
  }
  if (Defer([this, text = std::string(luaScriptText), scriptName] { Run(text, scriptName); })) return;
  if (!m_player) {
    engine::Log::Info("script player not found.");
    return;
  }
  m_scriptName = scriptName;
  WhileRunning([&] {
    m_player->Execute(luaScriptText, scriptName);
    auto thread = m_player->NewThread("main");
    if (!thread) {
      engine::Log::Info("main func not found.");
      return;
    }
    m_coroutine = std::move(thread);
    m_coroutine->Resume();
    m_state = eState::PLAY;
    ReportStall();
  });
}

void LuaPlayer::Update() {
  if (m_state != eState::PLAY) return;
  WhileRunning([this] { CheckResumeCoroutine(); });
  if (m_state == eState::PLAY && (!m_coroutine || m_coroutine->IsDead())) Stop();
}

void LuaPlayer::CheckResumeCoroutine() {
  if (!m_resumeCallback || !AskResume()) return;
  m_resumeCallback = nullptr;
  if (!m_coroutine) return;
  m_coroutine->Resume();
  ReportStall();
}

// A thread suspended with no wait pending yielded through Lua's own coroutine.yield: nothing resumes it, and
// the stage writer is told so once, where it stopped.
void LuaPlayer::ReportStall() const {
  if (!m_coroutine || m_coroutine->IsDead() || m_resumeCallback) return;
  std::string where = m_coroutine->Where();
  engine::Log::Error(
      (where.empty() ? m_scriptName : where) +
      ": main yielded with no command waiting (as a bare coroutine.yield does), so nothing will resume it");
}

// A predicate that throws would throw again every frame: it stops the player instead.
bool LuaPlayer::AskResume() {
  try {
    return m_resumeCallback();
  } catch (const std::exception& e) {
    m_resumeCallback = nullptr;
    Stop();
    throw std::runtime_error(m_scriptName + ": the wait condition failed: " + e.what());
  }
}

void LuaPlayer::Stop() {
  m_state = eState::STOP;
  m_coroutine.reset();
}

void LuaPlayer::Reset() {
  if (Defer([this] { Reset(); })) return;
  Stop();
  m_player.reset();
  Create();
  m_state = eState::IDLE;
}

bool LuaPlayer::Destroy() {
  if (Defer([this] { Destroy(); })) return true;
  Stop();
  m_player.reset();
  return true;
}

bool LuaPlayer::Defer(std::function<void()> request) {
  if (!m_running) return false;
  m_deferred.push_back(std::move(request));
  return true;
}

// Nobody waits for a deferred request's outcome, so its failure goes to the log.
void LuaPlayer::RunDeferred() {
  if (m_deferred.empty()) return;
  auto requests = std::move(m_deferred);
  m_deferred.clear();
  for (auto& request : requests) {
    try {
      request();
    } catch (const std::exception& e) {
      engine::Log::Error(e.what());
    }
  }
}

}  // namespace SYS::ScriptSystem
