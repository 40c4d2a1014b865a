/*
 * Pins down the order of one engine frame. Components append the name of each step they run to a
 * shared vector, and the tests compare that vector with the expected list after calling Step. The
 * components reach the vector through a global pointer that SetUp aims at the fixture's own
 * member, while click subscribers write to the member directly. Thrower stays outside this scheme
 * and keeps its own count of updates. Some tests clear the trace between frames and others let it
 * grow, so an expected list may hold entries of earlier frames.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/streams/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

// Set anew by SetUp for each test. The components dereference it unchecked, so none of them may
// run a step before that.
std::vector<std::string>* g_trace = nullptr;

class Recorder : public engine::Component {
 public:
  void Awake() override { g_trace->push_back("awake"); }
  void OnEnable() override { g_trace->push_back("enable"); }
  void Start() override {
    g_trace->push_back("start");
    // The routine runs only as far as its first wait here and records nothing yet, which is why
    // the first frame shows no "routine" entry.
    StartRoutine(Loop());
  }
  void Update() override { g_trace->push_back("update"); }
  void LateUpdate() override { g_trace->push_back("late"); }
  void OnDisable() override { g_trace->push_back("disable"); }
  void OnDestroy() override { g_trace->push_back("destroy"); }

 private:
  // One round spans one frame: NextFrame resumes between Update and LateUpdate, EndOfFrame after
  // LateUpdate. The loop has no exit of its own, so it goes on until its object is destroyed.
  engine::Routine Loop() {
    for (;;) {
      co_await engine::NextFrame();
      g_trace->push_back("routine");
      co_await engine::EndOfFrame();
      g_trace->push_back("end of frame");
    }
  }
};

class FrameOrderTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    g_trace = &trace;
  }
  std::vector<std::string> trace;
};

TEST_F(FrameOrderTest, EachFrameRunsInputUpdateRoutinesLateUpdateThenEndOfFrame) {
  engine::GameObject& o = world().CreateObject("Recorder");
  o.rect = engine::RectTransform::Box({0.5f, 0.5f}, {0, 0}, {200, 200});
  // Presses are matched against graphics, so the button needs an Image to be hit.
  o.AddComponent<engine::Image>();
  o.AddComponent<engine::Button>()
      .OnClick()
      .Subscribe([this](const engine::Unit&) { trace.push_back("click"); })
      .AddTo(o.GetComponent<engine::Button>()->Owned());
  o.AddComponent<Recorder>();
  // Both run inside AddComponent, before any frame. Start waits for the first step.
  EXPECT_EQ(trace, (std::vector<std::string>{"awake", "enable"}));
  trace.clear();
  Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "update", "late"}));
  trace.clear();
  Tap(o);
  Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"click", "update", "routine", "late", "end of frame"}));
  trace.clear();
  o.Destroy();
  EXPECT_TRUE(trace.empty()) << "destruction waits for the end of the frame";
  Step(1);
  // A destroyed object still gets one complete frame, its routine included. Only then is it
  // disabled, and destroyed after that.
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "routine", "late", "end of frame", "disable", "destroy"}));
}

TEST_F(FrameOrderTest, TapsReachTheTopmostTargetAndABlockerSwallowsThem) {
  auto makeButton = [&](const std::string& name) -> engine::Button& {
    engine::GameObject& o = world().CreateObject(name);
    o.rect = engine::RectTransform::Box({0.5f, 0.5f}, {0, 0}, {400, 400});
    o.AddComponent<engine::Image>();
    auto& b = o.AddComponent<engine::Button>();
    // The name is captured by value because the subscriber outlives this call and the string
    // behind the parameter does not.
    b.OnClick().Subscribe([this, name](const engine::Unit&) { trace.push_back(name); }).AddTo(b.Owned());
    return b;
  };
  engine::Button& below = makeButton("below");
  engine::Button& above = makeButton("above");
  // Both buttons have the same rectangle, so a tap aimed at the centre of "below" also lies on
  // "above", which was created later and is therefore on top.
  Tap(below.gameObject());
  Step(1);
  EXPECT_EQ(trace, std::vector<std::string>{"above"});

  above.gameObject().SetActive(false);
  Tap(below.gameObject());
  Step(1);
  // The trace is not cleared in this test: the first entry is from the earlier tap. The later
  // checks for a size of 2 mean that nothing was added.
  EXPECT_EQ(trace, (std::vector<std::string>{"above", "below"}));

  engine::GameObject& blocker = world().CreateObject("blocker");
  // A fully transparent image still takes presses; the colour plays no part in what a tap hits.
  blocker.AddComponent<engine::Image>().color = engine::Color::Clear();
  Tap(below.gameObject());
  Step(1);
  EXPECT_EQ(trace.size(), 2u) << "a plain full-screen graphic on top swallows the tap";

  blocker.SetActive(false);
  // With the blocker off the button is pressed again, at its centre. The release at (10, 10) is
  // outside its 400 x 400 box, and a click needs both on the button.
  eng->QueuePointer({engine::PointerPhase::Down, below.gameObject().WorldRect().Center()});
  eng->QueuePointer({engine::PointerPhase::Up, {10, 10}});
  Step(1);
  EXPECT_EQ(trace.size(), 2u) << "released off the button: no click";
}

// Components with some of the steps of a frame, each writing its object's name and the step.
class Named : public engine::Component {
 protected:
  void Note(const char* step) const { g_trace->push_back(gameObject().Name() + " " + step); }
};
class UpdateOnly : public Named {
 public:
  std::function<void()> then;
  void Update() override {
    Note("update");
    // The member is emptied before the callback runs, so a callback runs in one update only, and
    // one that sets a new callback does not have it wiped afterwards.
    if (then) std::exchange(then, {})();
  }
};
// Has an update only by inheritance, so it is stepped only if the engine also finds overrides made
// in a base class.
class UpdateFromItsBase : public UpdateOnly {};
class LateOnly : public Named {
 public:
  void LateUpdate() override { Note("late"); }
};
class StartOnly : public Named {
 public:
  void Start() override { Note("start"); }
};
class Idle : public engine::Component {};

// Only components with an update or a late update are stepped each frame, but each still starts before its
// first one, in the order the components were added.
TEST_F(FrameOrderTest, ComponentsAreSteppedOnlyInTheStepsTheyHaveInTheOrderTheyWereAdded) {
  auto& first = world().CreateObject("U").AddComponent<UpdateOnly>();
  world().CreateObject("L").AddComponent<LateOnly>();
  world().CreateObject("I").AddComponent<UpdateFromItsBase>();
  world().CreateObject("S").AddComponent<StartOnly>();
  world().CreateObject("Idle").AddComponent<Idle>();
  auto& later = world().CreateObject("Later").AddComponent<LateOnly>();
  later.SetEnabled(false);
  Step(1);
  // The update pass finishes before the late pass begins, so L comes last although it was added
  // second. S has no update but still starts in its place in the order.
  EXPECT_EQ(trace, (std::vector<std::string>{"U update", "I update", "S start", "L late"}));
  trace.clear();
  first.then = [&] { later.SetEnabled(true); };  // ahead of it in the pass: it starts in this frame
  Step(1);
  // Later follows L because it was added after it; the moment of enabling does not change the
  // order.
  EXPECT_EQ(trace, (std::vector<std::string>{"U update", "I update", "L late", "Later late"}));
  trace.clear();
  later.gameObject().SetActive(false);
  Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"U update", "I update", "L late"}));
}

class Thrower : public engine::Component {
 public:
  bool throwInStart = false;
  int throwAtUpdate = 0;  // 0: never
  int updates = 0;
  void Start() override {
    if (throwInStart) throw std::runtime_error("broken start");
  }
  void Update() override {
    // The count goes up before the comparison, so the update that throws is included, and 0 can
    // never match because the first value compared is 1.
    if (++updates == throwAtUpdate) throw std::runtime_error("broken update");
  }
};

TEST_F(FrameOrderTest, ComponentThatThrowsIsLoggedByNameAndDisabledWhileTheGameGoesOn) {
  auto& a = world().CreateObject("Wave").AddComponent<Thrower>();
  a.throwAtUpdate = 2;
  auto& b = world().CreateObject("Boss").AddComponent<Thrower>();
  b.throwInStart = true;
  auto& after = world().CreateObject("After").AddComponent<Thrower>();
  // Boss fails in frame 1 before it has updated, so its count stays 0. Wave fails in frame 2 and
  // is skipped in frames 3 and 4, which leaves its count at 2 and a single log entry.
  Step(4);
  EXPECT_TRUE(Logged("Boss: broken start (component disabled)"));
  EXPECT_TRUE(Logged("Wave: broken update (component disabled)"));
  EXPECT_FALSE(a.Enabled());
  EXPECT_FALSE(b.Enabled());
  EXPECT_EQ(a.updates, 2);
  EXPECT_EQ(b.updates, 0);
  EXPECT_EQ(LoggedCount("Wave: broken update (component disabled)"), 1);
  EXPECT_EQ(after.updates, 4) << "the others go on, in the same frames";
}

}  // namespace
