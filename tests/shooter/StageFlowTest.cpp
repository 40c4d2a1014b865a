#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "library/InstanceHolder.h"
#include "script/LuaEngine.h"
#include "script/LuaPlayer.h"
#include "shooter/LuaCommandRegisterStg01.h"
#include "shooter/ObjectManager.h"
#include "shooter/StageManager.h"
#include "support/EngineFixture.h"

namespace {

using gamelib::InstanceHolder;
using stg01::ObjectManager;
using stg01::StageManager;
using stg01::StageScript;
using SYS::ScriptSystem::LuaEngine;
using SYS::ScriptSystem::LuaPlayer;

// A stage object with its stage and object managers; enemies 1 to 3 are plain objects named "Enemy".
class StageFlowTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    stageObject = &world().CreateObject("Stage");
    objects = &stageObject->AddComponent<ObjectManager>();
    stage = &stageObject->AddComponent<StageManager>();
    stage->m_objectManager = objects;
    for (int id = 1; id <= 3; ++id)
      objects->Creator().SetEnemyBuilder(id, [this] {
        engine::GameObject& enemy = stageObject->AddChild("Enemy");
        enemies.push_back(&enemy);
        return &enemy;
      });
  }
  void Init(int stageNo, int stagePhase) { stage->StartRoutine(stage->Init(stageNo, stagePhase)); }
  // Plays the text as every stage's script.
  void Play(const std::string& text) {
    stage->Script().SetOverride("trial", text);
    Init(1, 1);
  }
  LuaEngine& Engine() { return *dynamic_cast<LuaEngine*>(stage->Script().Engine()); }
  bool StageRunning() { return stage->Script().Player().IsRunning(); }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    for (const auto& line : logLines)
      if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
  }
  int Spawned() const { return static_cast<int>(enemies.size()); }

  engine::GameObject* stageObject = nullptr;
  ObjectManager* objects = nullptr;
  StageManager* stage = nullptr;
  std::vector<engine::GameObject*> enemies;
};

TEST(StageScriptNames, StageAndPhaseHaveAtLeastTwoDigits) {
  for (auto [stageNo, phase, name] : std::vector<std::tuple<int, int, std::string>>{
           {1, 2, "stg0102"}, {0, 0, "stg0000"}, {12, 3, "stg1203"}, {123, 4, "stg12304"}, {-1, 5, "stg-0105"}})
    EXPECT_EQ(StageScript::MakeStageScrName(stageNo, phase), name);
}

TEST_F(StageFlowTest, ManagersRegisterThemselves) {
  EXPECT_EQ(InstanceHolder<StageManager>::Instance(), stage);
  EXPECT_EQ(InstanceHolder<ObjectManager>::Instance(), objects);
  EXPECT_NE(stageObject->FindDescendant("ScriptEngine"), nullptr);
  EXPECT_FALSE(StageRunning());
}

TEST_F(StageFlowTest, StageScriptFromTheAssetsPlacesItsWavesOnTime) {
  constexpr int kPack = 6, kPacks = 22;  // stage 1's packs, one every second and a half
  Init(1, 1);
  ASSERT_EQ(Spawned(), kPack);  // the first pack at once
  EXPECT_TRUE(Logged("enemy:spawn 1 -18 104"));
  engine::Vec3 at = enemies[0]->Position();
  EXPECT_FLOAT_EQ(at.x, -18);
  EXPECT_FLOAT_EQ(at.y, 0);
  EXPECT_FLOAT_EQ(at.z, 104);
  EXPECT_FLOAT_EQ(enemies[1]->Position().x, -20.5f);  // fractions kept
  engine::Vec3 forward = enemies[0]->Forward();       // turned about the vertical to face the player
  EXPECT_NEAR(forward.x, 0, 1e-5);
  EXPECT_NEAR(forward.z, -1, 1e-5);
  // Wait(1500) at 1/60 s a frame: the summed frame times reach 1.5 s in the 90th step.
  Step(89);
  EXPECT_EQ(Spawned(), kPack);
  Step();
  EXPECT_EQ(Spawned(), 2 * kPack);
  EXPECT_TRUE(StageRunning());
  Step(90 * kPacks);
  EXPECT_EQ(Spawned(), kPacks * kPack);
  EXPECT_FALSE(StageRunning());
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StageFlowTest, StageWithoutItsOwnScriptPlaysTheBuiltInOne) {
  Init(9, 9);
  EXPECT_TRUE(Logged("hello world."));
  ASSERT_EQ(Spawned(), 1);
  EXPECT_TRUE(Logged("enemy:spawn 1 -3 4"));
  // No enemy from the creator: the command still gives 0 and the script goes on.
  objects->Creator().SetEnemyBuilder(1, [] { return nullptr; });
  Play("function main() T = STG.CreateEnemy(1, 0, 0) print('after', T, math.type(T)) end");
  EXPECT_TRUE(Logged("after\t0\tinteger"));
  EXPECT_THROW(objects->CreateEnemy(1, 0, 0), std::runtime_error);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StageFlowTest, WaitResumesInTheFirstStepAtWhichTheFrameTimesReachIt) {
  // A fraction of a millisecond goes toward zero: 1000/3 waits 333 ms, reached in the 20th step.
  for (auto [ms, steps] : std::vector<std::pair<std::string, int>>{
           {"0", 1}, {"-5", 1}, {"16", 1}, {"17", 2}, {"1000", 60}, {"1000/3", 20}, {"16.9", 1}, {"-0.5", 1}}) {
    Play("function main() STG.Wait(" + ms + ") STG.CreateEnemy(1, 0, 0) end");
    Step(steps - 1);
    EXPECT_EQ(Spawned(), 0) << ms;
    Step();
    EXPECT_EQ(Spawned(), 1) << ms;
    enemies.clear();
  }
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StageFlowTest, EveryPlayerOfTheEngineWaitsOnItsOwn) {
  Play("function main() STG.Wait(100) STG.CreateEnemy(1, 1, 0) end");
  auto other = Engine().CreatePlayer("Other");
  other->Run("function main() STG.Wait(50) STG.CreateEnemy(2, 2, 0) end");
  Step(3);
  ASSERT_EQ(Spawned(), 1);
  EXPECT_TRUE(Logged("enemy:spawn 2 2 0"));
  Step(3);
  EXPECT_EQ(Spawned(), 2);
  // A reset player has a fresh command set that knows it.
  stage->Script().Player().Reset();
  stage->Script().Player().Run("function main() STG.Wait(20) STG.CreateEnemy(3, 3, 0) end");
  Step(2);
  EXPECT_EQ(Spawned(), 3);
  EXPECT_FALSE(Logged("DynValue Yield (m_playerInstance == null)"));
}

TEST_F(StageFlowTest, FadeAnswersAtOnceAndWrongArgumentsAreTheScriptsError) {
  Play("function main() print('fade', STG.Fade(1, 500)) STG.Wait('soon') print('never') end");
  EXPECT_TRUE(Logged("fade\t0"));
  EXPECT_FALSE(Logged("never"));
  auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("trial:1: STG.Wait: argument 1 must be a 32-bit integer, got string"), std::string::npos)
      << errors[0];
  Play("function main() STG.CreateEnemy(1, 2) end");
  EXPECT_NE(
      ErrorLines().back().find("STG.CreateEnemy: argument 3 must be a finite number within ±3.4e38, got no value"),
      std::string::npos);
  Play("function main() STG.CreateEnemy(1, 0, 0) STG.Wait(math.huge) print('never') end");
  EXPECT_NE(ErrorLines().back().find("trial:1: STG.Wait: argument 1 must be a 32-bit integer, got number inf"),
            std::string::npos);
  EXPECT_EQ(Spawned(), 1);
  EXPECT_FALSE(Logged("never"));
}

TEST_F(StageFlowTest, AnEnemyIdWithAFractionIsTheEnemyOfItsWholePart) {
  Play("function main() STG.CreateEnemy(1.5, -2.25, 6) STG.CreateEnemy(2.99, 0, 0) end");
  EXPECT_TRUE(Logged("enemy:spawn 1 -2.25 6"));
  EXPECT_TRUE(Logged("enemy:spawn 2 0 0"));
  EXPECT_EQ(Spawned(), 2);
  EXPECT_TRUE(ErrorLines().empty());
}

// Whatever the stage script does, the game goes on and the log has one line that says what went wrong.
TEST_F(StageFlowTest, HostileStageScriptsLeaveTheGameRunning) {
  struct Case {
    std::string script;
    std::string error;
  };
  for (const Case& c : std::vector<Case>{
           {"function main() STG.Wait(10) while true do end end", "trial:1: script ran too long"},
           // Large pieces reach the memory cap within the step's time even in a sanitizer build.
           {"function main() STG.Wait(10) local t = {} while true do t[#t + 1] = ('x'):rep(1 << 20) .. #t end end",
            "not enough memory"},
           {"function main() STG.Wait(10) load(string.dump(main))() end", "attempt to call a nil value (field 'dump')"},
           // A finalizer would bring STG.Wait back after its command set was freed.
           {"function main() STG.Wait(10) local h = setmetatable({w = STG.Wait}, {__gc = function(o) KEEP = o.w end}) "
            "h = nil STG = nil collectgarbage() collectgarbage() KEEP(100) end",
            "trial:1: setmetatable: finalizers (__gc) are not available to scripts"},
       }) {
    logLines.clear();
    Play(c.script);
    Step(3);
    auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << c.script;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    EXPECT_FALSE(StageRunning());
  }
  // An enemy whose arrival ends the stage: the stage ends once the script's step is over.
  objects->Creator().SetEnemyBuilder(3, [this] {
    stage->Script().Player().Destroy();
    return &stageObject->AddChild("Enemy");
  });
  logLines.clear();
  Play("function main() STG.Wait(10) STG.CreateEnemy(3, 0, 0) print('still here') STG.Wait(10) end");
  Step(3);
  EXPECT_TRUE(Logged("still here"));
  EXPECT_FALSE(StageRunning());
  EXPECT_TRUE(ErrorLines().empty());
  // The next stage plays as usual.
  stage->Script().Player().Reset();
  Play("function main() STG.Wait(10) STG.CreateEnemy(1, 0, 0) end");
  Step(2);
  EXPECT_EQ(Spawned(), 1);
}

TEST_F(StageFlowTest, StageWritersFileReplacesEveryStagesScript) {
  const std::string missing = (dir / "missing.lua").string(), huge = (dir / "huge.lua").string();
  std::ofstream(huge) << "function main() end\n";
  std::filesystem::resize_file(huge, std::uintmax_t{1} << 30);  // sparse, and never read
  EXPECT_FALSE(stage->Script().SetOverrideFile(missing));
  EXPECT_TRUE(Logged("cannot read the stage script " + missing + ": No such file or directory"));
  EXPECT_FALSE(stage->Script().SetOverrideFile(huge));
  EXPECT_TRUE(Logged("cannot read the stage script " + huge + ": is 1.0 GiB, over the 8.0 MiB allowed"));
  std::ofstream(dir / "mine.lua")
      << "function main()\n  STG.CreateEnemy(2, 1.5, 6)\n  STG.Wait(10)\n  error('oops')\nend\n";
  ASSERT_TRUE(stage->Script().SetOverrideFile((dir / "mine.lua").string()));
  Init(1, 1);
  EXPECT_TRUE(Logged("enemy:spawn 2 1.5 6"));
  Step(2);
  auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[2].rfind("mine.lua:4: oops\nstack traceback:", 0), 0u) << errors[2];
}

// A stage writer's wrong id is told once a stage however often the script asks for it; an enemy that has a
// template but found no room is no mistake of the script's.
TEST_F(StageFlowTest, AnEnemyIdWithoutATemplateIsOneWarningAStage) {
  objects->Creator().SetEnemyBuilder(4, [] { return nullptr; });
  const std::string script =
      "function main() for i = 1, 50 do STG.CreateEnemy(9, 0, 0) STG.CreateEnemy(4, 0, 0) end "
      "STG.CreateEnemy(1, 0, 0) end";
  const std::string warning = "STG.CreateEnemy: no enemy has the id 9, so nothing is placed (the ids are 1, 2, 3, 4)";
  for (int stageNo = 1; stageNo <= 2; ++stageNo) {
    logLines.clear();
    stage->Script().SetOverride("trial", script);
    Init(stageNo, 1);
    std::vector<std::string> warnings;
    for (const auto& line : logLines)
      if (line.level == engine::LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, std::vector<std::string>{warning}) << "stage " << stageNo;
    EXPECT_TRUE(ErrorLines().empty());
  }
  EXPECT_EQ(Spawned(), 2);
}

TEST_F(StageFlowTest, AnEmptyStageFileIsAStageWithNoScriptOfItsOwn) {
  std::ofstream(dir / "empty.lua").flush();
  ASSERT_TRUE(stage->Script().SetOverrideFile((dir / "empty.lua").string()));
  Init(1, 1);
  Step(3);
  EXPECT_EQ(LoggedCount("empty.lua is empty: the stage has no script of its own, only the director sends enemies"), 1);
  EXPECT_FALSE(Logged("luaScriptText not found."));
  EXPECT_FALSE(Logged("hello world.")) << "not the built-in script either";
  EXPECT_EQ(Spawned(), 0);
  EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(StageFlowTest, StageWithoutObjectManagerEndsAtItsFirstStep) {
  stage->m_objectManager = nullptr;
  Init(1, 1);
  EXPECT_TRUE(Logged("StageManager: the stage has no object manager"));
  EXPECT_FALSE(StageRunning());
}

}  // namespace
