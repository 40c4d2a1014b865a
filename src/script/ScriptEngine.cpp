#include "script/ScriptEngine.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "script/LuaEngine.h"
#include "script/LuaPlayer.h"

namespace SYS::ScriptSystem {

ScriptEngine* ScriptEngine::Builder::BuildEngine(engine::GameObject* parent, eEngineType type) {
  if (!parent || parent->IsDestroyed()) return nullptr;
  EngineType = type;
  engine::GameObject& holder = parent->AddChild("ScriptEngine");
  if (type != eEngineType::LUA) return nullptr;
  return &holder.AddComponent<LuaEngine>();
}

std::shared_ptr<IScriptPlayer> ScriptEngine::Builder::BuildPlayer(eEngineType type, ScriptEngine* engine) {
  auto* lua = dynamic_cast<LuaEngine*>(engine);
  if (type != eEngineType::LUA || !lua) return nullptr;
  return std::make_shared<LuaPlayer>(*lua);
}

void ScriptEngine::Destroy() {
  for (auto& [tag, player] : m_scriptPlayers) player->Destroy();
}

IScriptPlayer* ScriptEngine::Find(const std::string& tag) const {
  auto it = m_scriptPlayers.find(tag);
  return it == m_scriptPlayers.end() ? nullptr : it->second.get();
}

bool ScriptEngine::IsRunning(const std::string& tag) {
  auto* player = Find(tag);
  return player && player->IsRunning();
}

void ScriptEngine::Run(const std::string& tag, std::span<const std::uint8_t> luaScriptBinary) {
  if (auto* player = Find(tag)) player->Run(luaScriptBinary);
}

void ScriptEngine::Run(const std::string& tag, std::string_view luaScriptText) {
  if (auto* player = Find(tag)) player->Run(luaScriptText);
}

std::shared_ptr<IScriptPlayer> ScriptEngine::CreatePlayer(const std::string& tag) {
  if (m_scriptPlayers.contains(tag)) throw std::invalid_argument("a script player is already tagged " + tag);
  auto player = Builder::BuildPlayer(this);
  if (!player) throw std::logic_error("no script player of the current engine type for " + tag);
  m_scriptPlayers.emplace(tag, player);
  return player;
}

bool ScriptEngine::DestroyPlayer(const std::string& tag) { return m_scriptPlayers.erase(tag) > 0; }

void ScriptEngine::ResetPlayers() {
  for (auto& [tag, player] : m_scriptPlayers) player->Reset();
}

// A command may create or forget players while its own is stepped: the step goes over the players there were.
void ScriptEngine::UpdatePlayers() {
  std::vector<std::shared_ptr<IScriptPlayer>> players;
  players.reserve(m_scriptPlayers.size());
  for (auto& entry : m_scriptPlayers) players.push_back(entry.second);
  for (auto& player : players) player->Update();
}

// Scripts run on game time: in a frame where none passes (a pause, a finished stage) they stand still too,
// even one that waits no time at all.
void ScriptEngine::Update() {
  if (engine().time().deltaTime <= 0) return;
  try {
    UpdatePlayers();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

}  // namespace SYS::ScriptSystem
