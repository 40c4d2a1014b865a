#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "script/IScriptPlayer.h"
#include "script/ScriptEngine.h"

namespace stg01 {

// The stage's script engine and its player "StageScript". A stage's script is the common script named after
// the stage (stg0102 for stage 1 phase 2), read from the script folder; a built-in one plays where none is.
class StageScript {
 public:
  static constexpr const char* kScriptFolder = "Script";
  static constexpr const char* kBuiltInScript =
      "function main()\n    print(\"hello world.\")   \n    STG.CreateEnemy(1, -3, 4)\nend";

  explicit StageScript(engine::GameObject& parent);

  static std::string MakeStageScrName(int stageNo, int stagePhase);
  // Reads the script folder into the engine, which from then on steps the stage player.
  void LoadCommonScripts();
  void Load(int stageNo, int stagePhase);
  // A script's error goes to the log and to OnLoadFailed; the game goes on. An empty script plays nothing,
  // which the log says.
  void Load(const std::string& fileName);
  // Plays this script for every stage instead of the stage's own (a stage writer's file).
  void SetOverride(std::string name, std::string text);
  // The same with a script file (a stage writer's --stage), named by its file name in errors; false, with the
  // reason logged and told to OnLoadFailed, when it cannot be read.
  bool SetOverrideFile(const std::string& path);

  // Told the error when the stage's script cannot be read, does not load or fails in its first step.
  std::function<void(const std::string& error)> OnLoadFailed;

  SYS::ScriptSystem::ScriptEngine* Engine() const { return m_scriptEngine.Get(); }
  SYS::ScriptSystem::IScriptPlayer& Player() const { return *m_stageScriptPlayer; }

 private:
  struct Script {
    std::string name;
    std::string text;
  };
  Script Find(const std::string& fileName) const;
  void Fail(const std::string& error) const;

  engine::Ref<SYS::ScriptSystem::ScriptEngine> m_scriptEngine;
  std::shared_ptr<SYS::ScriptSystem::IScriptPlayer> m_stageScriptPlayer;
  std::optional<Script> m_override;
};

}  // namespace stg01
