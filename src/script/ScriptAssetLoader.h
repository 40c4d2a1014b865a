#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class Resources;
}

namespace SYS::ScriptSystem {

// The module loader of a Lua engine's script contexts: script texts by bare file name, read from one resource
// folder.
class ScriptAssetLoader {
 public:
  static constexpr const char* DEFAULT_PATH = "event/efl_common";

  // Reads every script of the folder (DEFAULT_PATH when none is given) from the resources of the executer's
  // engine into the table; ends in its first step.
  engine::Routine Load(engine::Ref<engine::Component> executer, std::optional<std::string> assetsPath);
  bool IsLoadEnd() const { return !m_Loading; }
  void Unload() { m_Resources.clear(); }

  // The part after the last '/' or '\'; a name whose only separator leads it comes back whole.
  static std::string GetFileName(const std::string& filename);
  // The script's text; throws std::runtime_error when the table does not hold it.
  std::string LoadFile(const std::string& file) const;
  bool ScriptFileExists(const std::string& file) const;
  std::vector<std::string> GetLoadedScripts() const;
  const std::string& ResourcePath() const { return m_ResoucePath; }

  // Patterns a required module's name is put into ('?' stands for the name).
  std::vector<std::string> ModulePaths;

 private:
  void ReadFolder(engine::Resources& resources, const std::string& folder);

  std::map<std::string, std::string> m_Resources;
  std::string m_ResoucePath;
  bool m_Loading = false;
};

}  // namespace SYS::ScriptSystem
