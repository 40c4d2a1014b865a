#include "shooter/StageScript.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/backend/AssetLimits.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "shooter/LuaCommandRegisterStg01.h"

namespace stg01 {

using SYS::ScriptSystem::eEngineType;
using SYS::ScriptSystem::ScriptEngine;

// The register must be set before the player is made: a player copies it when it is built.
StageScript::StageScript(engine::GameObject& parent) {
  ScriptEngine* scriptEngine = ScriptEngine::Builder::BuildEngine(&parent, eEngineType::LUA);
  if (!scriptEngine) throw std::logic_error("the stage has no script engine");
  m_scriptEngine = scriptEngine;
  scriptEngine->CommandRegister = std::make_shared<LuaCommandRegisterStg01>(parent.world().engine().time());
  m_stageScriptPlayer = scriptEngine->CreatePlayer("StageScript");
}

namespace {

// At least two digits after the sign, as a "D2" format gives them.
std::string TwoDigits(int n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
  // Characters, not string literals, go in front: GCC 12's -Wrestrict misfires on those in a Release build.
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  if (n < 0) digits.insert(digits.begin(), '-');
  return digits;
}

}  // namespace

std::string StageScript::MakeStageScrName(int stageNo, int stagePhase) {
  return "stg" + TwoDigits(stageNo) + TwoDigits(stagePhase);
}

void StageScript::LoadCommonScripts() {
  if (auto* scriptEngine = m_scriptEngine.Get()) scriptEngine->LoadCommonScript(kScriptFolder);
}

void StageScript::Load(int stageNo, int stagePhase) { Load(MakeStageScrName(stageNo, stagePhase)); }

void StageScript::Load(const std::string& fileName) {
  Script script = Find(fileName);
  // A stage writer's empty file is a stage of the director's enemies alone, not a missing script.
  if (script.text.empty()) {
    engine::Log::Info(script.name + " is empty: the stage has no script of its own, only the director sends enemies");
    return;
  }
  try {
    m_stageScriptPlayer->Run(script.text, script.name);
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

void StageScript::SetOverride(std::string name, std::string text) {
  m_override = Script{std::move(name), std::move(text)};
}

bool StageScript::SetOverrideFile(const std::string& path) {
  engine::RegularFile::Read read = engine::RegularFile::ReadAll(path, engine::AssetLimits::kTextBytes);
  if (!read.ok) {
    Fail("cannot read the stage script " + path + ": " + read.problem);
    return false;
  }
  SetOverride(std::filesystem::path(path).filename().string(), std::move(read.text));
  return true;
}

StageScript::Script StageScript::Find(const std::string& fileName) const {
  if (m_override) return *m_override;
  auto* scriptEngine = m_scriptEngine.Get();
  if (auto binary = scriptEngine ? scriptEngine->GetCommonScriptBinary(fileName) : std::nullopt)
    return {fileName, std::string(binary->begin(), binary->end())};
  return {fileName, kBuiltInScript};
}

void StageScript::Fail(const std::string& error) const {
  engine::Log::Error(error);
  if (OnLoadFailed) OnLoadFailed(error);
}

}  // namespace stg01
