/*
 * Checks what cameras tell the objects they draw: a call for each camera about to draw the object,
 * and a call when it comes into view or leaves it. Tests build a scene from `Drawn` and
 * `MakeCamera`, and the recorders on the drawn objects write to one list in the fixture.
 * `StepEvents` empties that list, runs one step and returns what was added, so the expected lists
 * check the order as well as the content. The last tests cover the choice of the main camera and
 * the mapping of screen points.
 */
#include <string>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectMask.h"
#include "engine/render/Camera.h"
#include "engine/runtime/FixedStepLoop.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using Events = std::vector<std::string>;

// Writes what the cameras tell its object, tagged with the object's name.
class DrawRecorder : public engine::Component {
 public:
  explicit DrawRecorder(Events& events) : events_(events) {}
  void OnWillDraw(const Camera& camera) override { events_.push_back(gameObject().Name() + "<" + camera.Name()); }
  void OnBecameVisible() override { events_.push_back(gameObject().Name() + " visible"); }
  void OnBecameInvisible() override { events_.push_back(gameObject().Name() + " invisible"); }

 private:
  // Shared by all recorders of a test, which is what makes the order across objects and cameras
  // visible.
  Events& events_;
};

class CameraTest : public testing_support::EngineFixture {
 protected:
  // A 100 x 100 image with a recorder, its centre at `at` on the canvas.
  GameObject& Drawn(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject& o = parent ? parent->AddChild(name) : world().CreateObject(name);
    // `at` counts from the parent's corner when there is a parent, otherwise from the canvas
    // corner.
    o.rect = RectTransform::Box({0, 0}, at, {100, 100});
    o.AddComponent<engine::Image>();
    o.AddComponent<DrawRecorder>(events);
    return o;
  }
  Camera& MakeCamera(const std::string& name, float depth) {
    auto& camera = world().CreateObject(name).AddComponent<Camera>();
    camera.depth = depth;
    return camera;
  }
  Events StepEvents() {
    events.clear();
    Step();
    return events;
  }
  Events events;
};

TEST_F(CameraTest, WithoutCamerasNothingIsTold) {
  Drawn("Box", {500, 500});
  Step(3);
  EXPECT_TRUE(events.empty());
}

// A window's frame that catches up on a stall runs steps it does not draw; each still hears what it would draw,
// as a headless step does, so that nothing seen leaves as unseen.
TEST_F(CameraTest, EveryStepOfAFrameThatCatchesUpIsToldWhatItWouldDraw) {
  MakeCamera("Cam", 0);
  Drawn("Box", {500, 500});
  double now = 0;
  // The loop reads its time through the lambda, so raising `now` is all it takes to stage a stall.
  engine::FixedStepLoop loop(*eng, [&] { return now; });
  loop.RunFrame();
  // Drops the "Box visible" of the first frame; the steps that catch up must then add nothing but
  // one draw call each.
  events.clear();
  now += 1.0;  // a stall: the next frame runs the most steps it may
  ASSERT_EQ(loop.RunFrame(), engine::FixedStepLoop::kMaxStepsPerFrame);
  EXPECT_EQ(events, Events(engine::FixedStepLoop::kMaxStepsPerFrame, "Box<Cam"));
}

TEST_F(CameraTest, ActiveCamerasTakeTurnsByDepthThenReportVisibilityOnce) {
  // Created in the order 5, -1, 0, so the order of creation cannot pass for the order of depth.
  // Two cameras draw the box, yet it becomes visible once, after both have had their turn.
  Drawn("Box", {500, 500});
  MakeCamera("Late", 5);
  MakeCamera("Early", -1);
  MakeCamera("Off", 0).gameObject().SetActive(false);
  EXPECT_EQ(StepEvents(), (Events{"Box<Early", "Box<Late", "Box visible"}));
  EXPECT_EQ(StepEvents(), (Events{"Box<Early", "Box<Late"}));
}

TEST_F(CameraTest, ObjectsTheDrawingWouldNotShowAreNotTold) {
  MakeCamera("Cam", 0);
  // The image reaches from -350 to -250 across, wholly left of the canvas.
  Drawn("OffCanvas", {-300, 500});
  Drawn("Hidden", {500, 500}).SetActive(false);
  Drawn("NoGraphic", {500, 500}).GetComponent<engine::Image>()->SetEnabled(false);
  GameObject& faded = world().CreateObject("Faded");
  faded.AddComponent<engine::CanvasGroup>().alpha = 0;
  Drawn("UnderFaded", {500, 500}, &faded);
  GameObject& mask = world().CreateObject("Mask");
  // The mask covers 0 to 200 both ways. "Clipped" spans 850 to 950 and falls outside it though it
  // is on the canvas, while "InsideMask" spans 0 to 100.
  mask.rect = RectTransform::Box({0, 0}, {100, 100}, {200, 200});
  mask.AddComponent<engine::RectMask>();
  Drawn("Clipped", {900, 900}, &mask);
  Drawn("InsideMask", {50, 50}, &mask);
  EXPECT_EQ(StepEvents(), (Events{"InsideMask<Cam", "InsideMask visible"}));
}

TEST_F(CameraTest, LeavingAndReturningToViewReportsEachChangeOnce) {
  Camera& camera = MakeCamera("Cam", 0);
  GameObject& box = Drawn("Box", {500, 500});
  Step();
  box.rect.anchoredPosition = {2000, 500};
  EXPECT_EQ(StepEvents(), (Events{"Box invisible"}));
  EXPECT_EQ(StepEvents(), Events{});
  box.rect.anchoredPosition = {500, 500};
  EXPECT_EQ(StepEvents(), (Events{"Box<Cam", "Box visible"}));
  // The box stays where it is; losing its last camera is enough to make it invisible.
  camera.gameObject().Destroy();
  Step();  // the camera goes at the end of this frame
  EXPECT_EQ(StepEvents(), (Events{"Box invisible"}));
}

TEST_F(CameraTest, ACameraSeesOnlyItsOwnRectangle) {
  Camera& camera = MakeCamera("Left", 0);
  // The camera's view is the rectangle of its own object, here 0 to 540 across. "InLeft" ends at
  // 150 and "InRight" starts at 750.
  camera.gameObject().rect = RectTransform::Box({0, 0}, {270, 960}, {540, 1920});
  Drawn("InLeft", {100, 100});
  Drawn("InRight", {800, 100});
  EXPECT_EQ(StepEvents(), (Events{"InLeft<Left", "InLeft visible"}));
}

TEST_F(CameraTest, MainCameraIsTheFirstActiveOneTaggedSo) {
  EXPECT_EQ(world().Cameras().Main(), nullptr);
  // Both cameras made before the right one fail one condition each: the first has no tag, the
  // second is tagged but inactive.
  MakeCamera("Plain", 0);
  Camera& off = MakeCamera("Off", 0);
  off.gameObject().tag = "MainCamera";
  off.gameObject().SetActive(false);
  Camera& main = MakeCamera("Main", 0);
  main.gameObject().tag = "MainCamera";
  EXPECT_EQ(world().Cameras().Main(), &main);
}

TEST_F(CameraTest, ScreenPointsMapToTheAreaFromItsPivotInItsOwnUnits) {
  Camera& camera = MakeCamera("Cam", 0);
  GameObject& area = world().CreateObject("Area");
  // With the pivot in its corner the area's origin lies at (500, 500). The point (600, 540) is
  // (100, 40) away from it, and the scale of 2 halves that to (50, 20).
  area.rect = RectTransform::Box({0, 0}, {500, 500}, {400, 400}, {0, 0});
  area.localScale = {2, 2, 1};
  Vec2 local;
  ASSERT_TRUE(camera.ScreenPointToLocalPoint(area, {600, 540}, local));
  EXPECT_FLOAT_EQ(local.x, 50);
  EXPECT_FLOAT_EQ(local.y, 20);

  EXPECT_FALSE(camera.ScreenPointToLocalPoint(area, {-10, 540}, local)) << "outside the camera's view";
  // A width scaled to zero cannot be divided out again, so there is no local point to give.
  area.localScale = {0, 2, 1};
  EXPECT_FALSE(camera.ScreenPointToLocalPoint(area, {600, 540}, local)) << "the area is scaled flat";
}

}  // namespace
