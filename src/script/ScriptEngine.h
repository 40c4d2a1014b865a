#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "script/ILuaCommandRegister.h"
#include "script/IScriptPlayer.h"

namespace SYS::ScriptSystem {

enum class eEngineType : std::int32_t { INVALID = 0, LUA = 1, LUA_ALT = 2 };

// Script players under string tags, stepped once per frame. Knows no interpreter; LuaEngine is the one kind.
class ScriptEngine : public engine::Component {
 public:
  // Makes engines and players of the kind last asked for.
  class Builder {
   public:
    static inline eEngineType EngineType = eEngineType::INVALID;
    // A child object "ScriptEngine" under the parent holding the engine; null (and for a kind without an
    // engine, the object left empty) otherwise. A missing or destroyed parent changes nothing.
    static ScriptEngine* BuildEngine(engine::GameObject* parent, eEngineType type);
    static std::shared_ptr<IScriptPlayer> BuildPlayer(ScriptEngine* engine) { return BuildPlayer(EngineType, engine); }
    static std::shared_ptr<IScriptPlayer> BuildPlayer(eEngineType type, ScriptEngine* engine);
  };

  // Players copy it when they are built: set it before CreatePlayer.
  std::shared_ptr<ILuaCommandRegister> CommandRegister;

  virtual std::optional<std::vector<std::uint8_t>> GetCommonScriptBinary(const std::string& /*FileName*/) {
    return std::nullopt;
  }
  virtual bool LoadCommonScript(std::optional<std::string> /*assetPath*/) { return true; }
  virtual bool UnloadCommonScript() { return true; }
  virtual bool IsCommonScriptLoaded() { return true; }
  virtual void Destroy();
  virtual void Reset() = 0;
  virtual bool IsRunning(const std::string& tag);
  virtual void Run(const std::string& tag, std::span<const std::uint8_t> luaScriptBinary);
  virtual void Run(const std::string& tag, std::string_view luaScriptText);

  // Throws std::invalid_argument for a tag already present, std::logic_error when no player can be built.
  std::shared_ptr<IScriptPlayer> CreatePlayer(const std::string& tag);
  // Forgets the player without destroying it; whether it was there.
  bool DestroyPlayer(const std::string& tag);
  void ResetPlayers();
  // Steps every player; a script error goes to the caller and the players after it wait for the next frame.
  void UpdatePlayers();

  // The frame's step: a script error is logged and the game goes on.
  void Update() override;

 private:
  IScriptPlayer* Find(const std::string& tag) const;

  std::map<std::string, std::shared_ptr<IScriptPlayer>> m_scriptPlayers;
};

}  // namespace SYS::ScriptSystem
