#include "script/LuaPlayer.h"

#include "engine/core/Log.h"
#include "script/LuaEngine.h"

namespace SYS::ScriptSystem {

LuaPlayer::LuaPlayer(LuaEngine& engine)
    : m_commandregister(engine.CommandRegister), m_loader(engine.ScriptLoader()) {
  Create();
}

void LuaPlayer::Create() {
  m_player = std::make_unique<LuaContext>();
  m_coroutine.reset();
  m_state = eState::IDLE;
  CustomSettings();
  BindCustomCommand();
}

void LuaPlayer::CustomSettings() {
  m_player->SetModuleLoader(m_loader);
  m_player->SetPrintHandler([](const std::string& text) { engine::Log::Info(text); });
}

bool LuaPlayer::BindCustomCommand() {
  if (!m_player) return false;
  if (m_commandregister) m_commandregister->Register(*m_player);
  return true;
}

void LuaPlayer::Run(std::span<const std::uint8_t> luaScriptBinary) {
  if (luaScriptBinary.empty()) {
    engine::Log::Info("luaScriptBinary not found.");
    return;
  }
  Run(std::string_view(reinterpret_cast<const char*>(luaScriptBinary.data()), luaScriptBinary.size()));
}

void LuaPlayer::Run(std::string_view luaScriptText) {
  if (luaScriptText.empty()) {
    engine::Log::Info("luaScriptText not found.");
    return;
  }
  if (!m_player) {
    engine::Log::Info("script player not found.");
    return;
  }
  m_player->Execute(luaScriptText);
  auto thread = m_player->NewThread("main");
  if (!thread) {
    engine::Log::Info("main func not found.");
    return;
  }
  m_coroutine = std::move(thread);
  m_coroutine->Resume();
  m_state = eState::PLAY;
}

void LuaPlayer::Update() {
  if (m_state != eState::PLAY) return;
  CheckResumeCoroutine();
  if (!m_coroutine || m_coroutine->IsDead()) {
    m_state = eState::STOP;
    m_coroutine.reset();
  }
}

void LuaPlayer::CheckResumeCoroutine() {
  if (!m_resumeCallback || !m_resumeCallback()) return;
  m_resumeCallback = nullptr;
  if (m_coroutine) m_coroutine->Resume();
}

void LuaPlayer::Reset() {
  m_coroutine.reset();
  m_state = eState::STOP;
  m_player.reset();
  Create();
  m_state = eState::IDLE;
}

bool LuaPlayer::Destroy() {
  m_coroutine.reset();
  m_state = eState::STOP;
  m_player.reset();
  return true;
}

}  // namespace SYS::ScriptSystem
