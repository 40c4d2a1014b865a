#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/layout/AppLayout.h"
#include "engine/core/PointerTarget.h"
#include "engine/media/FontLibrary.h"
#include "engine/media/LineBreaker.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "frame/SceneManager.h"
#include "frame/ui/Dialog.h"
#include "library/DebugConsoleHook.h"
#include "library/InstanceHolder.h"
#include "shooter/Catsle.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyManager.h"
#include "shooter/MyShip.h"
#include "shooter/ObjectManager.h"
#include "shooter/SceneGameShooter.h"
#include "support/ShooterScreenFixture.h"

namespace {

using gamelib::InstanceHolder;
using stg01::SceneGameShooter;

class StageScreenTest : public shooter_test::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    Start("");
  }
  // Starts the program afresh on a stage writer's file that holds `script`; the log keeps only what it writes.
  std::string StartWithFile(const std::string& script) {
    std::string path = (dir / "trial.lua").string();
    std::ofstream(path) << script;
    MakeEngine();
    ClearLog();
    Start(path);
    return path;
  }
  engine::Vec3 FirstEnemyAt() { return Find("Zako03").Position(); }
  // The one icon the range switch shows.
  std::string ShownRangeIcon() {
    std::string shown;
    for (const auto& icon : Find("SwitchButton/RangeIcon").Children())
      if (icon->ActiveInHierarchy()) shown += (shown.empty() ? "" : "+") + icon->Name();
    return shown;
  }
  void PressKey(engine::Key key) {
    Key(key);
    Step();
  }
  // Adds to `overflows` each shown label below `root` whose text runs past its box.
  void CheckFit(engine::FontLibrary& fonts, const engine::GameObject& root, const std::string& moment,
                std::vector<std::string>& overflows) {
    int checked = 0;
    Walk(root, [&](const engine::GameObject& o) {
      const auto* label = o.GetComponent<engine::Text>();
      if (!label || !o.ActiveInHierarchy() || label->text.empty()) return;
      ++checked;
      const engine::RectF box = o.WorldRect();
      TTF_Font* font = fonts.Get(static_cast<int>(std::lround(label->style.size)), label->style.bold);
      ASSERT_NE(font, nullptr);
      const auto lines = engine::LineBreaker::Break(font, label->text, label->style.wrap ? static_cast<int>(box.w) : 0);
      int widest = 0;
      for (const std::string& line : lines) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
      }
      const int tall = static_cast<int>(lines.size()) * TTF_FontLineSkip(font);
      if (static_cast<float>(widest) > box.w || static_cast<float>(tall) > box.h)
        overflows.push_back(moment + " " + o.Name() + ": " + std::to_string(widest) + "x" + std::to_string(tall) +
                            " in " + std::to_string(static_cast<int>(box.w)) + "x" +
                            std::to_string(static_cast<int>(box.h)));
    });
    EXPECT_GT(checked, 0) << moment;
  }
  static void Walk(const engine::GameObject& o, const std::function<void(const engine::GameObject&)>& visit) {
    visit(o);
    for (const auto& child : o.Children()) Walk(*child, visit);
  }
  static bool IsFocused(const engine::FocusNavigator& navigator, const std::string& name) {
    const engine::PointerTarget* focused = navigator.Focused();
    return navigator.RingShown() && focused && focused->gameObject().Name() == name;
  }
};

TEST_F(StageScreenTest, Stage1sScriptPlacesItsEnemiesBesideTheDirectorsOwn) {
  EXPECT_TRUE(Logged("enemy:spawn 1 -18 104"));  // its first pack, at once
  EXPECT_FALSE(Logged("enemy:spawn 1 18 104"));
  Step(125);
  EXPECT_TRUE(Logged("enemy:spawn 1 18 104"));  // the next, a second and a half on
  EXPECT_TRUE(Shown("Zako02"));
  EXPECT_TRUE(Shown("Zako03"));  // the director's first, after 2 s
}

TEST_F(StageScreenTest, AStageWritersScriptPlaysInsteadOfTheStagesOwn) {
  StartWithFile("function main()\n  STG.CreateEnemy(0, 7, 50)\n  STG.Wait(500)\n  STG.CreateEnemy(0, -7, 50)\nend\n");
  EXPECT_TRUE(Logged("enemy:spawn 0 7 50"));
  EXPECT_FALSE(Logged("enemy:spawn 1 -18 104"));
  const engine::Vec3 at = Find("Zako01").Position();
  EXPECT_FLOAT_EQ(at.x, 7);
  Step(40);
  EXPECT_TRUE(Logged("enemy:spawn 0 -7 50"));
  EXPECT_LT(Find("Zako01").Position().z, at.z);  // on its way to the castle
}

// The field stands still from the very frame the pause is asked for, not one frame later.
TEST_F(StageScreenTest, PauseByButtonKeyOrBackgroundStopsTheFieldInTheFrameItIsAskedFor) {
  Step(150);  // an enemy is on the field and shots are flying
  enum class How { Button, Key, Background };
  for (How how : {How::Button, How::Key, How::Background}) {
    SCOPED_TRACE(static_cast<int>(how));
    const engine::Vec3 enemy = FirstEnemyAt();
    const engine::Vec3 ship = Ship().gameObject().Position();
    const float playTime = scene->PlayTime();
    if (how == How::Button) Tap(Find("SceneGameShooter/PauseButton"));
    if (how == How::Key) Key(engine::Key::P);
    if (how == How::Background) eng->services().SetBackground(true);
    Step();
    ASSERT_EQ(scene->GameState(), State::PAUSE);
    EXPECT_TRUE(Shown("SceneGameShooter/PauseObj"));
    Step(60);
    EXPECT_EQ(FirstEnemyAt(), enemy);
    EXPECT_EQ(Ship().gameObject().Position(), ship);
    EXPECT_EQ(scene->PlayTime(), playTime);

    if (how == How::Background) eng->services().SetBackground(false);
    if (how == How::Key)
      Key(engine::Key::P);
    else
      Tap(Find("PauseObj/ResumeButton"));
    Step(2);
    EXPECT_EQ(scene->GameState(), State::PLAY);
    EXPECT_NE(FirstEnemyAt(), enemy);
    Step(30);
  }
}

// P acts as a tap on the pause control would: behind the help or the exit question it neither resumes the
// round nor pauses it.
TEST_F(StageScreenTest, PauseKeyDoesNothingBehindTheHelpOrTheExitQuestion) {
  Step(150);
  struct Case {
    engine::Key open, close;
    std::string panel;
  } cases[] = {{engine::Key::F1, engine::Key::F1, "HowToPlayPanel"},
               {engine::Key::Escape, engine::Key::N, "Dialog/Window"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    Key(c.open);
    Step();
    ASSERT_TRUE(Shown(c.panel));
    ASSERT_EQ(scene->GameState(), State::PAUSE);
    const engine::Vec3 enemy = FirstEnemyAt();
    Key(engine::Key::P);
    Step(30);
    EXPECT_EQ(scene->GameState(), State::PAUSE);
    EXPECT_EQ(FirstEnemyAt(), enemy) << "the round does not run behind the panel";
    if (c.panel == "Dialog/Window") {
      EXPECT_EQ(InstanceHolder<game::Dialog>::Instance()->bg->color.a, 1) << "it fades in over the stopped field";
    }
    Key(c.close);
    Step(30);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_EQ(scene->GameState(), State::PLAY);
    Step(30);
  }
  // A pause the player made stays through the help, whatever P does behind it.
  for (engine::Key key : {engine::Key::P, engine::Key::F1, engine::Key::P, engine::Key::F1}) {
    Key(key);
    Step();
  }
  EXPECT_EQ(scene->GameState(), State::PAUSE);
  EXPECT_FALSE(Shown("HowToPlayPanel"));
  Key(engine::Key::P);
  Step();
  EXPECT_EQ(scene->GameState(), State::PLAY);
}

TEST_F(StageScreenTest, NormaOrCastleEndsTheStageWithItsResult) {
  struct Case {
    std::function<void(StageScreenTest&)> end;
    std::string log, title;
    bool best;  // the first stage played is a best; the second, with as many enemies destroyed, is not
  } cases[] = {
      {[](StageScreenTest& t) {
         for (int i = 0; i < stg01::MyShip::kNorma; ++i) t.Ship().HealShoRemaining();
       },
       "stage:end cleared", "STAGE CLEAR", true},
      {[](StageScreenTest& t) { t.Castle().OnDamage(stg01::Catsle::kMaxHP); }, "stage:end lost", "CASTLE LOST", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.log);
    Step(30);
    c.end(*this);
    Step();
    EXPECT_EQ(scene->GameState(), State::FINISH);
    EXPECT_EQ(LoggedCount(c.log), 1);
    EXPECT_EQ(TextOf("ResultTitle"), c.title);
    EXPECT_NEAR(scene->PlayTime(), 31.0 / 60, 1.5 / 60);
    EXPECT_EQ(TextOf("ResultTime").rfind("00:00:5", 0), 0u) << TextOf("ResultTime");
    EXPECT_TRUE(Shown("RetryButton"));
    EXPECT_EQ(Shown("NextButton"), c.log == "stage:end cleared");  // the shipped series goes on after 1-1
    EXPECT_FALSE(Shown("SceneGameShooter/PauseButton"));
    // The field stands still behind the result, asleep so that it costs nothing; the footer follows a second
    // later.
    const engine::Vec3 ship = Ship().gameObject().Position();
    Step(70);
    EXPECT_EQ(Ship().gameObject().Position(), ship);
    EXPECT_TRUE(scene->Field()->Asleep());
    EXPECT_TRUE(Shown("UIFotter"));
    EXPECT_EQ(Shown("ResultObj/NewBestLabel"), c.best);
    c.end(*this);  // further hits or norma do not end it again
    Step();
    EXPECT_EQ(LoggedCount(c.log), 1);

    if (c.best) {
      Tap(Find("RetryButton"));
    } else {
      Key(engine::Key::R);  // R is RETRY too
    }
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
    EXPECT_FALSE(Shown("ResultObj"));
    EXPECT_EQ(TextOf("StageLabel"), "1-1");  // the same stage again
    EXPECT_EQ(LoggedCount("stage:start 1-1"), c.best ? 2 : 3);
    EXPECT_EQ(Castle().HP, stg01::Catsle::kMaxHP);
    EXPECT_EQ(Ship().NormaCount(), stg01::MyShip::kNorma);
    EXPECT_EQ(TextOf("Norma"), "100");
  }
}

// Once the stage has ended nothing on the field acts, not even in the rest of the frame that ended it: no
// move, hit, spawn or line of the script.
TEST_F(StageScreenTest, NothingOnTheFieldActsAfterTheStageEnds) {
  // A column of enemies that reach the castle a frame or less apart, more than it can take, and a script that
  // writes a line in every frame it runs.
  const std::string path = (dir / "siege.lua").string();
  std::ofstream(path) << "function main()\n"
                         "  for i = 0, 15 do STG.CreateEnemy(0, 30, 3 + i * 0.15) end\n"
                         "  while true do STG.Wait(0) print('tick') end\n"
                         "end\n";
  MakeEngine();
  Start(path);
  ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::FINISH; }));
  Step(60);
  std::vector<std::string> afterEnd;
  bool ended = false;
  {
    std::lock_guard lock(logMutex);
    for (const auto& line : logLines) {
      const bool field = line.text == "tick" || line.text.starts_with("enemy:") || line.text.starts_with("castle:");
      if (ended && field) afterEnd.push_back(line.text);
      ended = ended || line.text == "stage:end lost";
    }
  }
  ASSERT_TRUE(ended);
  EXPECT_EQ(afterEnd, std::vector<std::string>{});
  EXPECT_EQ(Castle().HP, 0);
  EXPECT_EQ(TextOf("CastleHP"), "0");
}

TEST_F(StageScreenTest, RangeSwitchCyclesTheExplosionShapeAndItsFaceOnTheButtonAndTheKey) {
  using R = stg01::Explosion::ERangeType;
  Step(30);
  EXPECT_EQ(ShownRangeIcon(), "Sphere");
  const std::pair<R, std::string> expected[] = {
      {R::BoxHolizontal, "BoxHolizontal"}, {R::BoxVirtical, "BoxVirtical"}, {R::Sphere, "Sphere"}};
  for (const auto& [range, icon] : expected) {
    Tap(Find("SwitchButton"));
    Step(21);  // one click per 20 frames
    EXPECT_EQ(Ship().ExplosionType, range);
    EXPECT_EQ(ShownRangeIcon(), icon);
  }
  Key(engine::Key::X);
  Step();
  EXPECT_EQ(Ship().ExplosionType, R::BoxHolizontal);
  EXPECT_EQ(ShownRangeIcon(), "BoxHolizontal");
  eng->QueuePad(engine::PadButtonEvent{engine::PadButton::X, true});  // and the pad's X
  eng->QueuePad(engine::PadButtonEvent{engine::PadButton::X, false});
  Step();
  EXPECT_EQ(Ship().ExplosionType, R::BoxVirtical);
}

// Hits are what the norma counts; a kill takes an enemy's 20 of them. Enemies placed far up the field, where
// no shot of the ship reaches them yet, take exactly the hits the test lands.
TEST_F(StageScreenTest, TheResultShowsTheStagesHitsAndKills) {
  struct Case {
    std::vector<int> hitsPerEnemy;
    bool castleFalls;
    std::string title, hits, kills;
  } cases[] = {
      {{20, 20, 20, 20, 20}, false, "STAGE CLEAR", "100", "5"},
      {{20, 7}, true, "CASTLE LOST", "27", "1"},
  };
  engine::GameObject& burst = world().CreateObject("Burst");
  burst.tag = "Explosion";
  burst.SetActive(false);  // no contact of its own: only the hits the test hands over
  auto& burstCollider = burst.AddComponent<engine::Collider>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Step(30);
    auto& objects = *InstanceHolder<stg01::ObjectManager>::Instance();
    auto& enemies = *InstanceHolder<stg01::EnemyManager>::Instance();
    for (size_t i = 0; i < c.hitsPerEnemy.size(); ++i) {
      objects.CreateEnemy(0, -30 + 12.f * static_cast<float>(i), 90);
      stg01::Enemy* enemy = enemies.ActiveEnemies().back().Get();
      for (int hit = 0; hit < c.hitsPerEnemy[i]; ++hit) enemy->OnTriggerEnter(burstCollider);
    }
    if (c.castleFalls) Castle().OnDamage(stg01::Catsle::kMaxHP);
    Step();
    ASSERT_EQ(scene->GameState(), State::FINISH);
    EXPECT_EQ(TextOf("ResultTitle"), c.title);
    EXPECT_EQ(TextOf("ResultObj/ResultHits"), c.hits);
    EXPECT_EQ(TextOf("ResultObj/ResultDestroyed"), c.kills);
    Tap(Find("RetryButton"));
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
  }
}

// Enter presses RETRY on the result, whether the keyboard's focus was nowhere or on the range switch, which the
// result takes away.
TEST_F(StageScreenTest, TheFocusRingRetriesFromTheResult) {
  auto* navigator = world().Root().GetComponentInChildren<engine::FocusNavigator>();
  ASSERT_NE(navigator, nullptr);
  for (bool ringOnSwitch : {false, true}) {
    SCOPED_TRACE(ringOnSwitch ? "ring on RANGE" : "no ring");
    Step(30);
    for (int i = 0; ringOnSwitch && i < 10 && !IsFocused(*navigator, "SwitchButton"); ++i) PressKey(engine::Key::Tab);
    ASSERT_EQ(IsFocused(*navigator, "SwitchButton"), ringOnSwitch);
    Castle().OnDamage(stg01::Catsle::kMaxHP);
    Step(2);
    ASSERT_EQ(scene->GameState(), State::FINISH);
    EXPECT_FALSE(Shown("SwitchButton"));
    if (ringOnSwitch) {
      EXPECT_TRUE(IsFocused(*navigator, "RetryButton"));
    }
    PressKey(engine::Key::Return);
    ASSERT_TRUE(StepUntil([&] { return scene->GameState() == State::PLAY; }));
    EXPECT_TRUE(Shown("SwitchButton"));
    EXPECT_EQ(Castle().HP, stg01::Catsle::kMaxHP);
  }
}

TEST_F(StageScreenTest, LabelsShowTheCastleTheGaugeAndTheNorma) {
  Step(5);
  EXPECT_EQ(TextOf("CastleHP"), "100");
  EXPECT_EQ(TextOf("ShotGauge"), "100");
  EXPECT_EQ(TextOf("Norma"), "100");
  Ship().HealShoRemaining();
  Step();
  EXPECT_EQ(TextOf("Norma"), "99");
}

// Every label the shooter shows, in play, on its result and in its how-to-play, in both languages: each line
// as wide as its box at most, and all its lines as tall.
TEST_F(StageScreenTest, EveryTextFitsItsBoxInBothLanguages) {
  engine::FontLibrary fonts;
  std::vector<std::string> overflows;
  auto check = [&](const std::string& root, const std::string& moment) {
    CheckFit(fonts, Find(root), moment, overflows);
  };
  for (int lang : {10, 22}) {
    SCOPED_TRACE(lang);
    if (lang != 10) {
      MakeEngine(lang);
      Start("");
    }
    Step(30);
    check("SceneGameShooter", "play");
    PressKey(engine::Key::F1);
    ASSERT_TRUE(Shown("HowToPlayPanel"));
    check("HowToPlay", "help");
    PressKey(engine::Key::Escape);
    Castle().OnDamage(stg01::Catsle::kMaxHP);
    Step();
    ASSERT_EQ(scene->GameState(), State::FINISH);
    check("ResultObj", "result");
  }
  EXPECT_TRUE(overflows.empty()) << testing::PrintToString(overflows);
}

// The stage writer's loop: each saved version restarts the stage within a second of the engine's time, the
// watch looking a few times a second.
TEST_F(StageScreenTest, AStageWritersFileRestartsTheStageWithEachSavedVersion) {
  const std::string path = StartWithFile("function main() STG.CreateEnemy(0, 7, 50) end\n");
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 1);
  Step(30);
  std::ofstream(path) << "function main() STG.CreateEnemy(1, -7, 60) end\n";
  EXPECT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 2; }, 60));
  EXPECT_TRUE(Logged("enemy:spawn 1 -7 60"));
  EXPECT_EQ(scene->GameState(), State::PLAY);
  // A paused round waits for its player; play going on brings the saved version.
  scene->PauseOn();
  std::ofstream(path) << "function main() STG.CreateEnemy(2, 3, 70) end\n";
  Step(120);
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 2);
  scene->PauseOff();
  EXPECT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 3; }, 60));
  EXPECT_TRUE(Logged("enemy:spawn 2 3 70"));
  // A finished stage starts again as well.
  Castle().OnDamage(stg01::Catsle::kMaxHP);
  Step();
  ASSERT_EQ(scene->GameState(), State::FINISH);
  std::ofstream(path) << "function main() STG.CreateEnemy(0, 1, 80) end\n";
  EXPECT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 4; }, 60));
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_FALSE(Shown("ResultObj"));
}

TEST_F(StageScreenTest, ASavedErrorShowsOnScreenWhileTheGamePlaysOnAndTheFixRestartsCleanly) {
  const std::string path = StartWithFile("function main() STG.CreateEnemy(0, 7, 50) end\n");
  auto& console = *Find("SceneGameShooter/DebugConsole").GetComponent<gamelib::DebugConsoleHook>();
  std::ofstream(path) << "function main()\n  STG.CreateEnemy(0, 7 50)\nend\n";
  ASSERT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 2; }, 60));
  const std::string error = "trial.lua:2: ')' expected near '50'";
  ASSERT_EQ(console.Messages().size(), 1u);
  EXPECT_EQ(console.Messages()[0].rfind(error, 0), 0u) << console.Messages()[0];
  EXPECT_TRUE(Shown("ScriptNotice"));
  EXPECT_EQ(TextOf("ScriptNotice"), "The stage script did not load:\n" + error);
  Step(150);  // the director's enemies keep coming
  EXPECT_EQ(scene->GameState(), State::PLAY);
  EXPECT_TRUE(Shown("Zako03"));

  std::ofstream(path) << "function main() STG.CreateEnemy(2, 3, 70) end\n";
  ASSERT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 3; }, 60));
  EXPECT_TRUE(console.Messages().empty());
  EXPECT_FALSE(Shown("ScriptNotice"));
  EXPECT_TRUE(Logged("enemy:spawn 2 3 70"));
}

// An editor may delete the file, or leave something unreadable in its place, for a while: one line each, and
// the stage plays on until a version that reads is back.
TEST_F(StageScreenTest, AStageFileGoneOrUnreadableIsOneLineAndTheStagePlaysOn) {
  const std::string path = StartWithFile("function main() STG.CreateEnemy(0, 7, 50) end\n");
  std::filesystem::remove(path);
  Step(300);
  EXPECT_EQ(LoggedCount(path + " is gone: the stage plays on, and starts again when the file is back"), 1);
  std::filesystem::create_directory(path);
  Step(300);
  EXPECT_EQ(LoggedCount("cannot read the stage script " + path + ": is a folder"), 1);
  EXPECT_TRUE(Shown("ScriptNotice"));
  EXPECT_EQ(LoggedCount("stage:start 1-1"), 1);
  EXPECT_EQ(scene->GameState(), State::PLAY);

  std::filesystem::remove(path);
  std::ofstream(path) << "function main() STG.CreateEnemy(2, 3, 70) end\n";
  EXPECT_TRUE(StepUntil([&] { return LoggedCount("stage:start 1-1") == 2; }, 60));
  EXPECT_TRUE(Logged("enemy:spawn 2 3 70"));
}

}  // namespace
