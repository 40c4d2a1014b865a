/*
 * Checks how common scripts are read from a resource folder into a table and how require finds
 * them there. Loading fills the table and makes the engine ready; unloading empties the table but
 * leaves the engine ready. A module must therefore be in the table when a script asks for it, or
 * require raises an error in that script.
 */
#include <stdexcept>

#include "script/ScriptFixture.h"

namespace script_test {
namespace {

class ScriptAssetLoaderTest : public ScriptFixture {
 protected:
  ScriptAssetLoader& Loader() { return *luaEngine->ScriptLoader(); }
  // Returns the text of the exception that Run throws, or an empty string if it throws none.
  std::string RunError(const std::string& text) {
    try {
      MakePlayer()->Run(text);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
};

TEST(ScriptAssetLoaderNames, FileNameIsThePartAfterTheLastSeparator) {
  // A separator in first place does not count, so "/x" comes back whole, and both kinds of slash
  // are accepted.
  for (auto [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"a/b\\c.txt", "c.txt"}, {"a\\b/c", "c"}, {"/x", "/x"}, {"x", "x"}, {"", ""}})
    EXPECT_EQ(ScriptAssetLoader::GetFileName(in), out) << in;
}

TEST_F(ScriptAssetLoaderTest, LoadReadsTheFolderAndMakesTheEngineReady) {
  EXPECT_TRUE(luaEngine->LoadCommonScript("Script/test"));
  EXPECT_TRUE(luaEngine->IsReady());
  EXPECT_TRUE(luaEngine->IsCommonScriptLoaded());
  EXPECT_EQ(Loader().ResourcePath(), "Script/test");
  EXPECT_EQ(Loader().GetLoadedScripts(), std::vector<std::string>{"script_func"});
  // The folder part is ignored; the lookup uses the name after the last separator.
  EXPECT_TRUE(Loader().ScriptFileExists("any/folder\\script_func"));
  luaEngine->UnloadCommonScript();
  EXPECT_TRUE(Loader().GetLoadedScripts().empty());
  EXPECT_TRUE(luaEngine->IsReady());
}

TEST_F(ScriptAssetLoaderTest, DefaultFolderWhenNoneIsGiven) {
  luaEngine->LoadCommonScript(std::nullopt);
  EXPECT_EQ(Loader().ResourcePath(), ScriptAssetLoader::DEFAULT_PATH);
  EXPECT_TRUE(luaEngine->IsReady());
}

TEST_F(ScriptAssetLoaderTest, GoneExecuterChangesNothing) {
  engine::Component& gone = world().CreateObject("Gone").AddComponent<LuaEngine>();
  engine::Ref<engine::Component> ref(&gone);
  gone.gameObject().Destroy();
  // Lets a frame pass so that the destroyed object is gone and the reference no longer leads to a
  // component.
  Step();
  auto load = Loader().Load(ref, "Script/test");
  // Creating the load does not finish it; the work happens once StartRoutine runs it, and it must
  // then end without touching the table or the path.
  EXPECT_FALSE(load.GetHandle().done());
  luaEngine->StartRoutine(std::move(load));
  EXPECT_TRUE(Loader().GetLoadedScripts().empty());
  EXPECT_EQ(Loader().ResourcePath(), "");
}

TEST_F(ScriptAssetLoaderTest, RequireLoadsTheModuleOfThatNameOnce) {
  MakeReady();
  // The module is required once by the chunk and again inside main. Getting the same table back
  // shows that it was not run a second time, and Twice(21) gives 42.
  MakePlayer()->Run(
      "local f = require('script_func')\n"
      "function main() T.Note(f.Twice(21), require('script_func') == f and 1 or 0) end");
  EXPECT_EQ(Notes(), (std::vector<double>{42, 1}));
}

TEST_F(ScriptAssetLoaderTest, ModuleMissingFromTheTableIsAScriptError) {
  std::string error = RunError("require('m')");
  EXPECT_NE(error.find("Cannot load script 'm'."), std::string::npos) << error;
  EXPECT_NE(error.find("event/efl_common"), std::string::npos) << error;
  // A script can catch it like any error.
  MakeReady();
  // The engine is ready but its table is empty, so the failure comes from the missing module, and
  // pcall turns it into false.
  luaEngine->UnloadCommonScript();
  MakePlayer("Q")->Run("function main() T.Note(pcall(require, 'm') and 1 or 0) end");
  EXPECT_EQ(Notes(), std::vector<double>{0});
}

}  // namespace
}  // namespace script_test
