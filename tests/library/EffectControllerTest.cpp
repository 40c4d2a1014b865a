/*
 * Covers two components that depend on cameras: one reports when its object comes into or leaves
 * view, the other turns a press into a short particle effect under an area. Changes and queued
 * presses take effect in the next Step(), so the tests change something, step, and then look. The
 * fixtures make no camera themselves, because some tests need to run without one or with a certain
 * name or tag.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "library/RendererController.h"
#include "library/TouchEffect.h"
#include "library/TouchEffectController.h"
#include "support/EngineFixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::RectTransform;
using gamelib::RendererController;

class EffectControllerTest : public testing_support::EngineFixture {
 protected:
  // Name and tag both matter here: a camera called SceneCamera does not count for visibility, and
  // the MainCamera tag marks the one used for touches when the controller has none of its own.
  Camera& MakeCamera(const std::string& name, const std::string& tag = "") {
    GameObject& o = world().CreateObject(name);
    o.tag = tag;
    return o.AddComponent<Camera>();
  }
  // The press is only queued and nothing happens until the next Step().
  void Press(engine::Vec2 at) { eng->QueuePointer({engine::PointerPhase::Down, at}); }
};

class RendererControllerTest : public EffectControllerTest {
 protected:
  void SetUp() override {
    EffectControllerTest::SetUp();
    shot = &world().CreateObject("Shot");
    shot->rect = RectTransform::Box({0, 0}, {500, 500}, {50, 50});
    shot->AddComponent<engine::Image>();
    controller = &shot->AddComponent<RendererController>();
    // A call with some other controller is recorded as "?", so comparing the events also checks
    // the argument.
    controller->OnVisible = [this](RendererController* c) { events.push_back(c == controller ? "visible" : "?"); };
    controller->OnInVisible = [this](RendererController* c) { events.push_back(c == controller ? "invisible" : "?"); };
  }
  GameObject* shot = nullptr;
  RendererController* controller = nullptr;
  std::vector<std::string> events;
};

TEST_F(RendererControllerTest, ReportsEachChangeAtTheEndOfTheFrameItHappens) {
  MakeCamera("GameCamera");
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"visible"});
  EXPECT_EQ(controller->CurrentState(), RendererController::State::Visible);
  Step(2);
  EXPECT_EQ(events.size(), 1u) << "no repeat while it stays in view";
  // At x = -500 a box 50 wide lies wholly to the left of the view, whatever its pivot.
  shot->rect.anchoredPosition = {-500, 500};
  Step();
  EXPECT_EQ(events, (std::vector<std::string>{"visible", "invisible"}));
  EXPECT_EQ(controller->CurrentState(), RendererController::State::Invisible);
}

TEST_F(RendererControllerTest, SceneCameraAloneNeverMakesItVisible) {
  MakeCamera("SceneCamera");
  Step(3);
  EXPECT_TRUE(events.empty());
  MakeCamera("GameCamera");
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"visible"});
}

TEST_F(RendererControllerTest, SwitchedOffItStopsCheckingAndResumesOnceWhenOnAgain) {
  MakeCamera("GameCamera");
  controller->SetEnabled(false);
  Step(2);
  EXPECT_TRUE(events.empty());
  // No frame passes between these three calls, so a routine left from the first switch-on would
  // still be there beside the second and report "visible" twice.
  controller->SetEnabled(true);
  controller->SetEnabled(false);
  controller->SetEnabled(true);
  Step();
  EXPECT_EQ(events, std::vector<std::string>{"visible"}) << "one checking routine, not two";
}

class TouchEffectControllerTest : public EffectControllerTest {
 protected:
  void SetUp() override {
    EffectControllerTest::SetUp();
    area = &world().CreateObject("EffectArea");
    area->rect = RectTransform::Box({0, 0}, {540, 960}, {600, 600});
    GameObject& host = world().CreateObject("Touch");
    controller = &host.AddComponent<gamelib::TouchEffectController>();
    controller->m_effectArea = area;
    // The template counts its calls and gives back a copy that is switched off, so an active
    // effect in a test shows that the controller switched it on. It captures the fixture, which
    // must outlive the controller's use of it.
    controller->m_effectPrefab = [this](GameObject& parent) {
      ++built;
      GameObject& fx = parent.AddChild("Fx");
      fx.rect = RectTransform::Box({0, 0}, {0, 0}, {40, 40});
      fx.AddComponent<engine::ParticleSystem>();
      fx.AddComponent<gamelib::TouchEffect>();
      fx.SetActive(false);
      return &fx;
    };
  }
  GameObject* Effect() const { return area->FindDescendant("Fx"); }

  GameObject* area = nullptr;
  gamelib::TouchEffectController* controller = nullptr;
  int built = 0;
};

TEST_F(TouchEffectControllerTest, APressPutsAPlayingCopyUnderTheAreaWhereItWas) {
  MakeCamera("Main", "MainCamera");
  Step();
  Press({640, 910});
  Step();
  GameObject* fx = Effect();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->ActiveSelf());
  // The area is centred on (540, 960), so the press at (640, 910) lies at (640 - 540, 910 - 960) =
  // (100, -50) within it.
  EXPECT_FLOAT_EQ(fx->LocalPosition().x, 100);
  EXPECT_FLOAT_EQ(fx->LocalPosition().y, -50);
  EXPECT_EQ(fx->WorldRect().Center(), (engine::Vec2{640, 910}));
  Step();
  EXPECT_TRUE(fx->GetComponent<engine::ParticleSystem>()->IsAlive());
  Step(120);
  EXPECT_EQ(Effect(), nullptr) << "the effect removes itself when its particles have died";
}

TEST_F(TouchEffectControllerTest, ItsOwnCameraWinsOverTheMainOne) {
  MakeCamera("Main", "MainCamera");
  Camera& left = MakeCamera("TouchCamera");
  // This view is 540 wide around x = 270 and so spans 0 to 540, while the area spans 240 to 840. A
  // press at 700 is therefore inside the area but outside this view, and one at 500 is inside
  // both. The main camera must not step in for the first.
  left.gameObject().rect = RectTransform::Box({0, 0}, {270, 960}, {540, 1920});
  controller->m_touchAreaCamera = &left;
  Step();
  Press({700, 960});  // inside the area, outside the touch camera's view
  Step();
  EXPECT_EQ(built, 0);
  Press({500, 960});
  Step();
  EXPECT_EQ(built, 1);
}

TEST_F(TouchEffectControllerTest, TouchesThatCannotBeMappedMakeNoEffect) {
  struct Case {
    const char* what;
    bool camera;
    bool flatArea;
    bool press;
  };
  for (Case c : {Case{"no camera", false, false, true}, Case{"area scaled flat", true, true, true},
                 Case{"held, not pressed", true, false, false}}) {
    SCOPED_TRACE(c.what);
    // Rebuilding the fixture by hand gives each case a new world without the last one's camera.
    // SetUp() does not reset built, which works because each case expects 0.
    TearDown();
    SetUp();
    if (c.camera) MakeCamera("Main", "MainCamera");
    // With an x scale of 0 every local x falls on the same world x, so a press cannot be turned
    // back into a place in the area.
    if (c.flatArea) area->SetLocalScale({0, 1, 1});
    Step();
    if (c.press) Press({540, 960});
    Step(2);
    EXPECT_EQ(built, 0);
  }
}

TEST_F(TouchEffectControllerTest, AMissingTemplateOrAreaMakesNothing) {
  MakeCamera("Main", "MainCamera");
  // A camera is there and the press hits the middle of the area, so the empty template alone keeps
  // the effect from being made.
  controller->m_effectPrefab = nullptr;
  Step();
  Press({540, 960});
  Step();
  EXPECT_EQ(Effect(), nullptr);
  area->Destroy();
  Step();
  Press({540, 960});
  EXPECT_NO_THROW(Step());
}

}  // namespace
