/*
 * Covers the life of game objects and two services. The object tests build small trees in the
 * fixture's world and check ownership by engine, destruction, lookup by name, rectangles, press
 * targets, active flags and update order. Destroy only marks an object and the end of the frame
 * carries it out, so checks on destroyed objects come after a Step. The AppServices tests need no
 * world: they call static checks, or a service built around an opener function that the test
 * supplies.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/AppServices.h"
#include "engine/streams/Observable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

class Probe : public engine::Component {};

class ObjectTest : public testing_support::EngineFixture {};

// Destroys the first child of its object when it is itself destroyed.
class ChildDestroyer : public engine::Component {
 public:
  // Runs while the parent is being taken down and needs at least one child to be there still.
  void OnDestroy() override { gameObject().Children().front()->Destroy(); }
};

// Reaches its engine as every component does.
class EngineProbe : public engine::Component {
 public:
  engine::Engine& Owner() const { return engine(); }
};

// Two engines side by side: each object answers to the engine of its own world, and a stream counts the
// frames of the engine it was given, whichever engine was made last.
TEST_F(ObjectTest, TwoEnginesSideBySideEachServeTheirOwnObjectsAndStreams) {
  engine::EngineOptions options;
  options.assetRoot = NUMBROOK_TEST_ASSETS;
  options.settingsPath = (dir / "second-settings").string();
  engine::Engine second(std::make_unique<engine::HeadlessBackend>(), std::make_unique<engine::SdlAssetLoader>(),
                        options);
  auto& mine = world().CreateObject("Mine").AddComponent<EngineProbe>();
  auto& theirs = second.world().CreateObject("Theirs").AddComponent<EngineProbe>();
  EXPECT_EQ(&mine.Owner(), eng.get());
  EXPECT_EQ(&theirs.Owner(), &second);
  int counted = 0;
  // The stream is bound to the second engine, so the three frames of the first add nothing and the
  // one frame of the second makes the count 1.
  auto subscription = engine::streams::EveryUpdate(second).Subscribe([&](const engine::Unit&) { ++counted; });
  Step(3);
  second.Step();
  EXPECT_EQ(counted, 1);
}

TEST_F(ObjectTest, DestroyingAnObjectBelowOneThatIsBeingDestroyedIsHarmless) {
  engine::GameObject& parent = world().CreateObject("Parent");
  engine::Ref<engine::GameObject> child = &parent.AddChild("Child");
  parent.AddComponent<ChildDestroyer>();
  parent.Destroy();
  Step(2);  // the child must not be queued again after it has gone with its parent
  EXPECT_FALSE(child);
  EXPECT_EQ(world().Find("Parent"), nullptr);
}

TEST_F(ObjectTest, ARefTestsAsGoneOnceItsTargetIsDestroyed) {
  engine::GameObject& o = world().CreateObject("Doomed");
  // One ref to a component and one to its object: both have to notice when the object goes.
  engine::Ref<Probe> probe = &o.AddComponent<Probe>();
  engine::Ref<engine::GameObject> object = &o;
  o.Destroy();
  EXPECT_TRUE(probe) << "still there until the end of the frame";
  Step(1);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(object);
  EXPECT_EQ(world().Find("Doomed"), nullptr);
}

TEST_F(ObjectTest, QueriesMatchTheFirstNameDepthFirstBelowThePreviousMatch) {
  engine::GameObject& a = world().CreateObject("A");
  engine::GameObject& x1 = a.AddChild("Box").AddChild("X");
  engine::GameObject& b = a.AddChild("B");
  engine::GameObject& x2 = b.AddChild("Holder").AddChild("X");
  // There are two objects named X; the one under Box comes first in depth-first order.
  EXPECT_EQ(world().Find("X"), &x1);
  // Each part of the path may lie at any depth below the match before it, so X is found although
  // Holder stands between it and B.
  EXPECT_EQ(world().Find("A/B/X"), &x2);
  // Box is a sibling of B, not below it.
  EXPECT_EQ(world().Find("B/Box"), nullptr);
  EXPECT_EQ(world().Find(""), nullptr);
  // An empty part matches nothing; the path is not read as "A/X".
  EXPECT_EQ(world().Find("A//X"), nullptr);
}

TEST_F(ObjectTest, RectanglesFollowAnchorsPivotAndScale) {
  engine::GameObject& panel = world().CreateObject("Panel");
  // The anchor is the middle of the canvas, (540, 960). The offset moves the panel's centre to
  // (540, 1060), and half of 400 x 200 taken off gives the corner (340, 960).
  panel.rect = engine::RectTransform::Box({0.5f, 0.5f}, {0, 100}, {400, 200});
  engine::GameObject& child = panel.AddChild("Child");
  // Anchor and pivot are both the lower corner, so the child starts 10 units in from the panel's
  // corner: (350, 970).
  child.rect = engine::RectTransform::Box({0, 0}, {10, 10}, {50, 50}, {0, 0});
  EXPECT_EQ(panel.WorldRect(), (engine::RectF{340, 960, 400, 200}));
  EXPECT_EQ(child.WorldRect(), (engine::RectF{350, 970, 50, 50}));
  // Scaling works around the panel's pivot, its centre at (540, 1060): 800 x 400 puts the corner
  // at (140, 860). The child's offset and size double as well, so it starts at (140 + 20, 860 +
  // 20) and measures 100 x 100.
  panel.SetLocalScale({2, 2, 1});
  EXPECT_EQ(panel.WorldRect(), (engine::RectF{140, 860, 800, 400}));
  EXPECT_EQ(child.WorldRect(), (engine::RectF{160, 880, 100, 100}));
}

// A press finds the topmost graphic; HitTest names only a control, TopmostAt also a plain panel that swallows it.
TEST_F(ObjectTest, ThePressReachesTheTopmostGraphicWhetherOrNotItIsAControl) {
  // The button covers 0 to 100 on both axes and the glass 300 to 400, with bare panel around them.
  // The points tried below fall on each of these in turn, then outside the panel.
  engine::GameObject& panel = world().CreateObject("Panel");
  panel.rect = engine::RectTransform::Box({0, 0}, {0, 0}, {400, 400}, {0, 0});
  panel.AddComponent<engine::Image>();
  engine::GameObject& button = panel.AddChild("Button");
  button.rect = engine::RectTransform::Box({0, 0}, {0, 0}, {100, 100}, {0, 0});
  button.AddComponent<engine::Image>();
  auto& control = button.AddComponent<engine::Button>();
  engine::GameObject& glass = panel.AddChild("Glass");
  glass.rect = engine::RectTransform::Box({0, 0}, {300, 300}, {100, 100}, {0, 0});
  glass.AddComponent<engine::Image>().raycastTarget = false;

  EXPECT_EQ(world().TopmostAt({50, 50}), &button);
  EXPECT_EQ(world().HitTest({50, 50}), &control);
  EXPECT_EQ(world().TopmostAt({200, 200}), &panel);
  EXPECT_EQ(world().HitTest({200, 200}), nullptr) << "a plain panel swallows the press";
  EXPECT_EQ(world().TopmostAt({350, 350}), &panel) << "a graphic that takes no presses is passed through";
  EXPECT_EQ(world().TopmostAt({500, 500}), nullptr);
  // The button's own flag is still on, but an inactive parent takes its children out of the
  // search.
  panel.SetActive(false);
  EXPECT_EQ(world().TopmostAt({50, 50}), nullptr);
}

TEST_F(ObjectTest, DeactivatingAParentDisablesTheSubtreeButKeepsChildFlags) {
  engine::GameObject& parent = world().CreateObject("P");
  engine::GameObject& child = parent.AddChild("C");
  // Switched off by its own flag before the parent goes, so the parent coming back must not switch
  // it on.
  child.SetActive(false);
  // Sits directly below P, as C does; the two differ only in their own flags.
  engine::GameObject& grandchild = parent.AddChild("G");
  parent.SetActive(false);
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(grandchild.ActiveInHierarchy());
  EXPECT_FALSE(child.ActiveInHierarchy());
}

// Writes its object's name to a shared record on each update, then runs what the test gives it.
class UpdateRecorder : public engine::Component {
 public:
  // The record is held by reference, so it has to exist for as long as the component is updated.
  UpdateRecorder(std::vector<std::string>& record, std::function<void()> then = {})
      : record_(record), then_(std::move(then)) {}
  void Update() override {
    record_.push_back(gameObject().Name());
    // Emptied before it is called, so it runs once. Otherwise A would give B another recorder on
    // every pass.
    if (then_) std::exchange(then_, {})();
  }

 private:
  std::vector<std::string>& record_;
  std::function<void()> then_;
};

TEST_F(ObjectTest, ObjectsSwitchedDuringAnUpdatePassKeepTheOrderTheirComponentsWereAdded) {
  std::vector<std::string> record;
  engine::GameObject& hidden = world().CreateObject("Hidden");
  hidden.SetActive(false);
  // Added first but hidden, so these hold the earliest places in the order without updating until
  // their parent is shown.
  for (int i = 0; i < 100; ++i) hidden.AddChild("Idle").AddComponent<UpdateRecorder>(record);
  engine::GameObject& a = world().CreateObject("A");
  engine::GameObject& b = world().CreateObject("B");
  engine::GameObject& c = world().CreateObject("C");
  engine::GameObject& d = world().CreateObject("D");
  // Added first of the four, so it updates first and switches the others while the pass runs.
  a.AddComponent<UpdateRecorder>(record, [&] {
    c.SetActive(false);                      // not reached yet: skipped
    d.SetActive(true);                       // later in the order: starts and updates in this pass
    b.AddComponent<UpdateRecorder>(record);  // added during the pass: waits for the next one
  });
  b.AddComponent<UpdateRecorder>(record);
  c.AddComponent<UpdateRecorder>(record);
  d.AddComponent<UpdateRecorder>(record);
  // Switched off only after its component was added, so D has its place in the order before the
  // pass begins.
  d.SetActive(false);

  Step();
  EXPECT_EQ(record, (std::vector<std::string>{"A", "B", "D"}));
  record.clear();
  Step();
  // B's second recorder now takes part and comes last, as it was added last. C is still off.
  EXPECT_EQ(record, (std::vector<std::string>{"A", "B", "D", "B"}));
  record.clear();
  hidden.SetActive(true);
  Step();
  // The hundred children of Hidden plus A, D and the two recorders on B. The children come first
  // because they were added first, not because they were shown last.
  EXPECT_EQ(record.size(), 104u) << "the subtree rejoins the pass when it is shown";
  EXPECT_EQ(record.front(), "Idle");
}

TEST(AppServicesTest, LocaleNamesMapToLanguageNumbers) {
  // An encoding after the dot makes no difference, and in a list such as "de:en" the first entry
  // decides. For Chinese the region counts too: CN and TW give different numbers. Names that stand
  // for no known language share the number 42.
  struct Case {
    const char* locale;
    int language;
  } cases[] = {{"fr_FR.UTF-8", 14}, {"ja_JP.UTF-8", 22}, {"en_US", 10}, {"C", 42}, {"POSIX", 42},
               {"zh_CN.UTF-8", 40}, {"zh_TW", 41},       {"de:en", 15}, {"", 42},  {"xx_YY", 42}};
  for (auto& c : cases) EXPECT_EQ(engine::AppServices::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(AppServicesTest, OnlyExpectedSchemesAreOpened) {
  EXPECT_TRUE(engine::AppServices::AllowedUrl("https://twitter.com/intent/tweet?text=a%20b"));
  EXPECT_TRUE(engine::AppServices::AllowedUrl("line://msg/text/hello"));
  EXPECT_FALSE(engine::AppServices::AllowedUrl("file:///etc/passwd"));
  EXPECT_FALSE(engine::AppServices::AllowedUrl("javascript:alert(1)"));
  // An expected scheme is not enough: a raw space is refused, while the escaped one in the first
  // address passes.
  EXPECT_FALSE(engine::AppServices::AllowedUrl("https://x.com/a b"));
  EXPECT_FALSE(engine::AppServices::AllowedUrl("--help"));
}

TEST(AppServicesTest, CheckedLinksGoToTheOpenerAndOneItCannotOpenIsLoggedAndReported) {
  std::vector<std::string> lines;
  auto id = engine::Log::AddListener([&](engine::LogLevel, const std::string& text) { lines.push_back(text); });
  std::vector<std::string> handed;
  bool opens = true;
  // The opener reads the flag by reference, so changing it later changes the answer for the links
  // that follow.
  engine::AppServices services([&](const std::string& url) {
    handed.push_back(url);
    return opens;
  });
  std::vector<std::string> failed;
  auto subscription = services.OpenFailed().Subscribe([&](const std::string& url) { failed.push_back(url); });
  services.OpenUrl("https://example.org/review");
  // Refused before the opener is asked. It is missing from the failed list too, which reports only
  // links that the opener was given and could not open.
  services.OpenUrl("file:///etc/passwd");
  opens = false;
  services.OpenUrl("https://example.org/privacy");
  // The listener writes to a local vector, so it is removed before that vector goes out of scope.
  engine::Log::RemoveListener(id);
  EXPECT_EQ(handed, (std::vector<std::string>{"https://example.org/review", "https://example.org/privacy"}));
  EXPECT_EQ(services.TakeOpenedUrls(), handed) << "both are recorded, opened or not";
  EXPECT_EQ(failed, (std::vector<std::string>{"https://example.org/privacy"}));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("https://example.org/privacy"), std::string::npos) << lines.back();
}

}  // namespace
