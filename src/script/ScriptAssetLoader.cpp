/*
 * Fills a table of script texts from a resource folder and answers lookups from that table alone,
 * so nothing is found before Load has run. Storing and finding both reduce a path to its bare file
 * name, so files of the same name in different subfolders share one entry, and the last one read
 * wins.
 */
#include "script/ScriptAssetLoader.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"

namespace SYS::ScriptSystem {

engine::Routine ScriptAssetLoader::Load(engine::Ref<engine::Component> executer,
                                        std::optional<std::string> assetsPath) {
  if (!executer) co_return;
  m_Loading = true;
  std::string path = assetsPath.value_or(DEFAULT_PATH);
  ReadFolder(executer->gameObject().world().engine().resources(), path);
  m_Loading = false;
  m_ResoucePath = path;
}

void ScriptAssetLoader::ReadFolder(engine::Resources& resources, const std::string& folder) {
  // A path whose text does not load is skipped without an error. Entries from an earlier load stay
  // unless a file of the same name replaces them.
  for (const auto& path : resources.ListTexts(folder))
    if (auto text = resources.LoadText(path)) m_Resources[GetFileName(path)] = std::move(*text);
}

std::string ScriptAssetLoader::GetFileName(const std::string& filename) {
  size_t slash = filename.find_last_of("/\\");
  // "x/a.lua" gives "a.lua", while "/a.lua" stays whole.
  if (slash == std::string::npos || slash == 0) return filename;
  return filename.substr(slash + 1);
}

// The folder named is the one that was read, so that the stage writer knows where to put the file.
std::string ScriptAssetLoader::LoadFile(const std::string& file) const {
  if (auto it = m_Resources.find(GetFileName(file)); it != m_Resources.end()) return it->second;
  throw std::runtime_error(engine::Format(
      "Cannot load script '{0}'. Scripts are text files read from the resource folder '{1}'; scripts kept "
      "anywhere else need a custom loader.",
      GetFileName(file), m_ResoucePath.empty() ? std::string(DEFAULT_PATH) : m_ResoucePath));
}

bool ScriptAssetLoader::ScriptFileExists(const std::string& file) const {
  return m_Resources.contains(GetFileName(file));
}

// Names come out sorted, as the map keeps its keys.
std::vector<std::string> ScriptAssetLoader::GetLoadedScripts() const {
  std::vector<std::string> names;
  for (const auto& entry : m_Resources) names.push_back(entry.first);
  return names;
}

}  // namespace SYS::ScriptSystem
