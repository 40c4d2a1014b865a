/*
 * Checks how an engine is built onto a game object and how it handles the players it holds by tag.
 * The fixture puts a Lua engine on `root`; the tests then create players, run script text in them
 * and read the outcome from IsRunning, the notes and the log. The kind given to BuildEngine is
 * kept in a static, so building another kind also changes what an existing engine does.
 */
#include <stdexcept>

#include "script/ScriptFixture.h"

namespace script_test {
namespace {

class ScriptEngineTest : public ScriptFixture {};

TEST_F(ScriptEngineTest, BuildsALuaEngineOnAChildObject) {
  engine::GameObject* holder = root->FindDescendant("ScriptEngine");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Parent(), root);
  EXPECT_EQ(holder->GetComponent<LuaEngine>(), luaEngine);
  EXPECT_EQ(ScriptEngine::Builder::EngineType, eEngineType::LUA);
  EXPECT_FALSE(luaEngine->IsReady());
}

TEST_F(ScriptEngineTest, KindWithoutEngineLeavesAnEmptyObjectAndBuildsNoPlayers) {
  engine::GameObject& other = world().CreateObject("Other");
  EXPECT_EQ(ScriptEngine::Builder::BuildEngine(&other, eEngineType::LUA_ALT), nullptr);
  ASSERT_EQ(other.Children().size(), 1u);
  EXPECT_EQ(other.Children()[0]->Name(), "ScriptEngine");
  EXPECT_TRUE(other.Children()[0]->Components().empty());
  EXPECT_EQ(ScriptEngine::Builder::EngineType, eEngineType::LUA_ALT);
  // The kind is process-wide, so an existing Lua engine builds no player now; nothing is registered.
  EXPECT_THROW(luaEngine->CreatePlayer("P"), std::logic_error);
  EXPECT_FALSE(luaEngine->DestroyPlayer("P"));
}

TEST_F(ScriptEngineTest, MissingOrDestroyedParentGetsNothing) {
  engine::GameObject& gone = world().CreateObject("Gone");
  gone.Destroy();
  // Both parents are turned down before the kind is stored: EngineType still reads LUA from SetUp
  // although LUA_ALT was asked for.
  for (engine::GameObject* parent : {static_cast<engine::GameObject*>(nullptr), &gone}) {
    EXPECT_EQ(ScriptEngine::Builder::BuildEngine(parent, eEngineType::LUA_ALT), nullptr);
    EXPECT_EQ(ScriptEngine::Builder::EngineType, eEngineType::LUA);
  }
  EXPECT_TRUE(gone.Children().empty());
}

TEST_F(ScriptEngineTest, TagsAreUniqueUntilThePlayerIsForgotten) {
  auto first = luaEngine->CreatePlayer("P");
  EXPECT_THROW(luaEngine->CreatePlayer("P"), std::invalid_argument);
  EXPECT_TRUE(luaEngine->DestroyPlayer("P"));
  EXPECT_FALSE(luaEngine->DestroyPlayer("P"));
  auto second = luaEngine->CreatePlayer("P");
  // `first` still holds the forgotten player, so the new one cannot sit at the same address and
  // the comparison is meaningful.
  EXPECT_NE(first, second);
}

TEST_F(ScriptEngineTest, UnknownTagRunsNothing) {
  MakePlayer("P");
  luaEngine->Run("Q", "function main() T.Note(1) end");
  EXPECT_FALSE(luaEngine->IsRunning("Q"));
  EXPECT_TRUE(Notes().empty());
  luaEngine->Run("P", "function main() T.Note(1) end");
  EXPECT_TRUE(luaEngine->IsRunning("P"));
}

TEST_F(ScriptEngineTest, DestroyAndResetReachEveryPlayer) {
  auto a = MakePlayer("A");
  auto b = MakePlayer("B");
  luaEngine->Run("A", "function main() coroutine.yield() end");
  luaEngine->Reset();
  EXPECT_FALSE(luaEngine->IsRunning("A"));
  EXPECT_EQ(reg->registered, 4);
  luaEngine->Destroy();
  luaEngine->Run("B", "function main() end");
  EXPECT_TRUE(Logged("script player not found."));
  EXPECT_TRUE(luaEngine->DestroyPlayer("B"));  // the entries stay
}

TEST_F(ScriptEngineTest, ErrorOnResumeStopsTheStepAndTheFrameLogsIt) {
  MakeReady();
  auto a = MakePlayer("A");
  // MakePlayer would point the shared helper at B, but it has to stay with A, whose script calls
  // T.Wait.
  luaEngine->CreatePlayer("B");
  // With the gate open the wait ends at its first poll, so the error comes on the resume and not
  // out of Run.
  reg->commands->gate = [] { return true; };
  luaEngine->Run("A", "function main() T.Wait() error('boom') end");
  luaEngine->Run("B", "function main() end");
  EXPECT_THROW(luaEngine->UpdatePlayers(), std::runtime_error);
  EXPECT_TRUE(luaEngine->IsRunning("B"));  // not stepped after the failing player
  // A has stopped by now, so this frame gets past it and B can finish.
  Step();
  EXPECT_FALSE(luaEngine->IsRunning("A"));
  EXPECT_FALSE(luaEngine->IsRunning("B"));
  luaEngine->Run("A", "function main() T.Wait() error('boom again') end");
  Step();
  bool logged = false;
  for (const auto& line : logLines)
    logged |= line.level == engine::LogLevel::Error && line.text.find("boom again") != std::string::npos;
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace script_test
