#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ShooterScreenFixture.h"

namespace {

using stg01::MyShip;

// A stage writer's folder of stages that say which file plays; the test clears them by the norma.
class StageSeriesScreenTest : public shooter_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    folder = dir / "stages";
    std::filesystem::create_directory(folder);
    for (const char* name : {"stg0201", "stg0101", "stg0102"}) AddStage(name);
  }
  void AddStage(const std::string& name) {
    std::ofstream(folder / (name + ".lua")) << "function main()\n  print(\"playing " << name << "\")\nend\n";
  }
  // Stops the program and starts it again on the same settings and play history.
  void Restart() {
    MakeEngine();
    ClearLog();
    Start(folder.string());
  }
  void ClearStage() {
    for (int i = 0; i < MyShip::kNorma; ++i) Ship().HealShoRemaining();
    Step();
    ASSERT_EQ(scene->GameState(), State::FINISH);
    ASSERT_TRUE(Shown("ResultObj"));
  }
  // The stage that began: its line, its label and its own script.
  void ExpectPlaying(const std::string& stage, const std::string& script) {
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
    EXPECT_FALSE(Shown("StagePick"));
    EXPECT_TRUE(Logged("stage:start " + stage));
    EXPECT_TRUE(Logged("playing " + script));
    EXPECT_EQ(TextOf("StageLabel"), stage);
  }
  bool LoggedStarting(const std::string& prefix) {
    std::lock_guard lock(logMutex);
    for (const Line& line : logLines)
      if (line.text.starts_with(prefix)) return true;
    return false;
  }
  std::vector<std::string> PickButtons() {
    std::vector<std::string> labels;
    for (int i = 0; world().Find("StagePick/StageButtons" + std::to_string(i)); ++i)
      labels.push_back(TextOf("StagePick/StageButtons" + std::to_string(i)));
    return labels;
  }

  std::filesystem::path folder;
};

TEST_F(StageSeriesScreenTest, NextPlaysTheFolderInOrderUntilEveryStageIsCleared) {
  Start(folder.string());
  ExpectPlaying("1-1", "stg0101");  // a first start has nothing to pick
  ClearStage();
  EXPECT_EQ(TextOf("ResultTitle"), "STAGE CLEAR");
  Tap(Find("NextButton"));
  ExpectPlaying("1-2", "stg0102");
  ClearStage();
  EXPECT_TRUE(Shown("NextButton"));
  Key(engine::Key::Return);  // Enter presses NEXT
  ExpectPlaying("2-1", "stg0201");

  ClearStage();
  EXPECT_EQ(TextOf("ResultTitle"), "ALL STAGES CLEARED");
  EXPECT_FALSE(Shown("NextButton"));
  Key(engine::Key::Return);  // RETRY now
  ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
  EXPECT_EQ(LoggedCount("stage:start 2-1"), 2);

  // A file added during play is the next stage.
  Step(5);
  AddStage("stg0202");
  ClearStage();
  EXPECT_TRUE(Shown("NextButton"));
  Tap(Find("NextButton"));
  ExpectPlaying("2-2", "stg0202");
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 1);
}

TEST_F(StageSeriesScreenTest, TheFurthestStageIsKeptAcrossRunsAndTheStartPicksAnyStageReached) {
  Start(folder.string());
  ExpectPlaying("1-1", "stg0101");
  ClearStage();
  Step(5);  // the play history stores the round

  // Each run: what it picks with, the stages it offers and the one it plays; it then clears that stage.
  const struct {
    std::vector<engine::Key> keys;
    int tap;  // the button tapped, or -1
    std::vector<std::string> offered;
    std::string plays, script;
  } runs[] = {
      {{engine::Key::Return}, -1, {"1-1", "1-2"}, "1-2", "stg0102"},  // Enter plays the furthest
      // The first arrow shows the ring on the furthest, the next moves it.
      {{engine::Key::Left, engine::Key::Left, engine::Key::Return}, -1, {"1-1", "1-2", "2-1"}, "1-2", "stg0102"},
      {{}, 0, {"1-1", "1-2", "2-1"}, "1-1", "stg0101"},
  };
  for (const auto& run : runs) {
    SCOPED_TRACE(run.plays);
    Restart();
    ASSERT_TRUE(Shown("StagePick"));
    EXPECT_EQ(scene->GameState(), State::INIT);
    EXPECT_EQ(PickButtons(), run.offered);
    const engine::Vec3 ship = Ship().gameObject().Position();
    Step(30);
    EXPECT_EQ(Ship().gameObject().Position(), ship);  // the field waits for the pick
    EXPECT_FALSE(LoggedStarting("stage:start") || LoggedStarting("enemy:spawn"));
    for (engine::Key key : run.keys) {
      Key(key);
      Step();
    }
    if (run.tap >= 0) Tap(Find("StagePick/StageButtons" + std::to_string(run.tap)));
    ExpectPlaying(run.plays, run.script);
    ClearStage();
    Step(5);
  }
}

TEST_F(StageSeriesScreenTest, AStageThatIsLostOffersNoNextAndIsRetried) {
  Start(folder.string());
  ExpectPlaying("1-1", "stg0101");
  Castle().OnDamage(stg01::Catsle::kMaxHP);
  Step();
  ASSERT_EQ(scene->GameState(), State::FINISH);
  EXPECT_EQ(TextOf("ResultTitle"), "CASTLE LOST");
  EXPECT_FALSE(Shown("NextButton"));
  Key(engine::Key::Return);
  ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 2);
  Step(5);
  Restart();  // a stage lost is reached, the one after it is not
  EXPECT_FALSE(Shown("StagePick"));
  ExpectPlaying("1-1", "stg0101");
}

}  // namespace
