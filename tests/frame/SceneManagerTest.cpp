/*
 * Checks the order of a scene change by giving the manager recording scenes in place of real ones.
 * The scenes write to one shared trace, and comparing that trace as a whole pins down when the old
 * scene ends, when its subscriptions go and when the new one begins. Their routines last more than
 * a frame, so a test has to settle before it acts again or reads the result.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/streams/Observable.h"
#include "engine/ui/Image.h"
#include "frame/Scene.h"
#include "frame/SceneManager.h"
#include "frame/TouchBlockFilter.h"
#include "library/InstanceHolder.h"
#include "support/EngineFixture.h"

namespace {

using game::eSceneType;
using gamelib::InstanceHolder;

// Borrowed from the running fixture and set in its SetUp(), so a scene may only write through it
// while that fixture is alive.
std::vector<std::string>* g_trace = nullptr;

// A screen that records its routines, what the blocker was doing then, and a subscription of its own.
class TraceScene : public game::Scene {
 public:
  std::string label;
  engine::Subject<engine::Unit>* ping = nullptr;

  // The first line is written as the routine starts and the last one a frame later, so both appear
  // in order only if the manager lets the routine run on. The subscription belongs to Disposer()
  // and so outlives this routine.
  engine::Routine Begin() override {
    g_trace->push_back(label + " begin, blocked=" + Blocked());
    ping->Subscribe([this](const engine::Unit&) { g_trace->push_back(label + " ping"); }).AddTo(Disposer());
    co_await engine::NextFrame();
    g_trace->push_back(label + " begun");
  }
  // The second line, written after the wait, shows whether the scene is still active at that
  // point. A manager that hid the old scene before End() had finished would turn its "yes" into
  // "no".
  engine::Routine End() override {
    g_trace->push_back(label + " end, blocked=" + Blocked());
    co_await engine::NextFrame();
    g_trace->push_back(label + " ended, active=" + (gameObject().ActiveSelf() ? "yes" : "no"));
  }

 private:
  // Looks the blocker up at the moment of the call and uses it unchecked, so one must be
  // registered before a scene's routine runs.
  static std::string Blocked() {
    return InstanceHolder<game::TouchBlockFilter>::Instance()->gameObject().ActiveSelf() ? "yes" : "no";
  }
};

class SceneManagerTest : public testing_support::EngineFixture {
 protected:
  // No frame is stepped in here, so the scenes, the blocker and the sound hook are all in place
  // before the first Step() of a test.
  void SetUp() override {
    EngineFixture::SetUp();
    g_trace = &trace;
    manager = &world().CreateObject("SceneManager").AddComponent<game::SceneManager>();
    const char* names[] = {"TITLE", "SELECT", "GAME", "CONFIG"};
    // The index is also the scene's slot in the manager, so the names must stand in slot order:
    // ChangeScene(SELECT) is expected to begin the scene labelled SELECT.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject& o = world().CreateObject(names[i]);
      auto& s = o.AddComponent<TraceScene>();
      s.label = names[i];
      s.ping = &ping;
      manager->m_scenes[i] = &s;
      // All four start hidden, so a scene found active later was shown by the manager.
      o.SetActive(false);
    }
    engine::GameObject& blocker = world().CreateObject("TouchBlockFilter");
    blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
    blocker.AddComponent<game::TouchBlockFilter>();
    manager->soundSetup = [this] { trace.push_back("sound setup"); };
  }
  // Runs frames until the manager's change routines are done.
  void Settle() { Step(4); }

  std::vector<std::string> trace;
  engine::Subject<engine::Unit> ping;
  game::SceneManager* manager = nullptr;
};

TEST_F(SceneManagerTest, StartUpWaitsAFrameThenBeginsTheFirstSceneWithoutEndingAny) {
  Step(1);
  EXPECT_EQ(trace, std::vector<std::string>{"sound setup"});
  Settle();
  EXPECT_EQ(trace, (std::vector<std::string>{"sound setup", "TITLE begin, blocked=no", "TITLE begun"}));
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
  EXPECT_EQ(manager->PrevScene, eSceneType::NONE);
  EXPECT_TRUE(world().Find("TITLE")->ActiveSelf());
}

TEST_F(SceneManagerTest, AChangeEndsBlockedDropsTheOldSubscriptionsThenBeginsUnblocked) {
  Settle();
  trace.clear();
  bool called = false;
  manager->ChangeScene(eSceneType::SELECT, [&] { called = true; });
  // No frame has passed since ChangeScene(), yet the trace puts this ping after "TITLE end": the
  // old routine starts inside the call, and the old subscription is still live while it waits. The
  // second ping comes after the change and reaches SELECT alone.
  ping.OnNext({});
  Settle();
  ping.OnNext({});
  EXPECT_EQ(trace, (std::vector<std::string>{"TITLE end, blocked=yes", "TITLE ping", "TITLE ended, active=yes",
                                             "SELECT begin, blocked=no", "SELECT begun", "SELECT ping"}));
  EXPECT_TRUE(called);
  EXPECT_FALSE(world().Find("TITLE")->ActiveSelf());
  EXPECT_EQ(manager->PrevScene, eSceneType::TITLE);
}

TEST_F(SceneManagerTest, ChangingToTheCurrentSceneRunsTheWholeSequence) {
  Settle();
  manager->ChangeScene(eSceneType::GAME);
  Settle();
  trace.clear();
  manager->ChangeScene(eSceneType::GAME);
  Settle();
  EXPECT_EQ(trace, (std::vector<std::string>{"GAME end, blocked=yes", "GAME ended, active=yes",
                                             "GAME begin, blocked=no", "GAME begun"}));
  // The repeated change makes GAME its own predecessor, so going back has no other scene to go to
  // and logs a line instead.
  EXPECT_EQ(manager->PrevScene, eSceneType::GAME);
  manager->BackToPrevScene();
  Settle();
  EXPECT_TRUE(Logged("BackToPrevScene() prev secene is same sceneGAME"));
  EXPECT_EQ(manager->CurrentScene, eSceneType::GAME);
}

TEST_F(SceneManagerTest, BackToPrevSceneAlternatesBetweenTheLastTwo) {
  Settle();
  manager->ChangeScene(eSceneType::SELECT);
  Settle();
  // Going back is itself a change and swaps the pair: current SELECT with previous TITLE becomes
  // current TITLE with previous SELECT, so the second call leads to SELECT again.
  manager->BackToPrevScene();
  Settle();
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
  EXPECT_EQ(manager->PrevScene, eSceneType::SELECT);
  manager->BackToPrevScene();
  Settle();
  EXPECT_EQ(manager->CurrentScene, eSceneType::SELECT);
}

TEST_F(SceneManagerTest, InvalidTargetsAreRefusedWithAnErrorLine) {
  Settle();
  trace.clear();
  manager->ChangeScene(eSceneType::NONE);
  manager->ChangeScene(eSceneType::MAX);
  Settle();
  // An empty trace shows that the refusal comes before the current scene's End() is started, so a
  // bad target leaves that scene running.
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(manager->CurrentScene, eSceneType::TITLE);
  EXPECT_TRUE(Logged("ChangeScene() invalid scene type NONE"));
  EXPECT_TRUE(Logged("ChangeScene() invalid scene type MAX"));
}

TEST_F(SceneManagerTest, TheBlockerSwallowsTapsAndRunsItsActionIfSet) {
  Settle();
  auto* blocker = InstanceHolder<game::TouchBlockFilter>::Instance();
  // Switched on by hand, since no scene change is under way that would do it.
  blocker->SetActive(true);
  Tap(blocker->gameObject());
  Step(1);  // no action set: nothing happens
  int taps = 0;
  blocker->TouchBlockAction = [&] { ++taps; };
  Tap(blocker->gameObject());
  Step(1);
  EXPECT_EQ(taps, 1);
}

TEST_F(SceneManagerTest, AScreenWithoutAManagerKeepsItsSubscriptionsForItsOwnLifeAndSaysTheManagerIsMissing) {
  // Clears only the registration; the manager object stays in the world. The new scene is in none
  // of its slots, so the test starts Begin() itself.
  InstanceHolder<game::SceneManager>::SetInstance(nullptr);
  engine::GameObject& lone = world().CreateObject("LONE");
  auto& scene = lone.AddComponent<TraceScene>();
  scene.label = "LONE";
  scene.ping = &ping;
  scene.StartRoutine(scene.Begin());
  EXPECT_TRUE(Logged("no game::SceneManager is registered"));
  ping.OnNext({});
  lone.Destroy();
  // Gives the destruction a frame to take effect before the second ping. Only the lines of LONE
  // are counted, because the manager's own scenes may write to the same trace during this step.
  Step(1);
  ping.OnNext({});
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "LONE ping"), 1) << "heard while the screen lived, not after";
}

}  // namespace
