/*
 * Plays particle bursts and checks how long they live, how a parent system passes calls on to its
 * children, how they follow game time and what they look like when drawn. Every test takes its
 * systems from MakeSystem, whose lifetime and particle count are the basis of the frame numbers
 * used below. Time moves through Step, or through Simulate where a test ages a system without
 * running frames.
 */
#include <filesystem>
#include <optional>

#include "../backends/CanvasProbe.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

class ParticleSystemTest : public testing_support::EngineFixture {
 protected:
  // A white burst in a 200 x 200 box centred on (540, 960), 30 frames long.
  engine::ParticleSystem& MakeSystem(engine::GameObject& parent, const char* name) {
    engine::GameObject& o = parent.AddChild(name);
    // With both anchors at one point, sizeDelta is the size itself.
    o.rect.anchorMin = o.rect.anchorMax = {0.5f, 0.5f};
    o.rect.sizeDelta = {200, 200};
    auto& s = o.AddComponent<engine::ParticleSystem>();
    // A step is 1/60 s, so half a second is 30 steps.
    s.lifetime = 0.5f;
    s.burstCount = 12;
    return s;
  }
};

TEST_F(ParticleSystemTest, ABurstLivesForItsLifetimeThenDies) {
  auto& s = MakeSystem(world().Root(), "Burst");
  EXPECT_FALSE(s.IsAlive()) << "nothing before Play";
  s.Play();
  EXPECT_EQ(s.ParticleCount(), 12u);
  // One frame short of the lifetime; the next step completes it.
  Step(29);
  EXPECT_TRUE(s.IsAlive());
  Step(1);
  EXPECT_FALSE(s.IsAlive());
  s.Play();
  s.Stop();
  EXPECT_FALSE(s.IsAlive()) << "Stop clears the particles";
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheirParentOnlyWhenAsked) {
  auto& parent = MakeSystem(world().Root(), "Parent");
  auto& child = MakeSystem(parent.gameObject(), "Child");
  // False leaves the children out; the default takes the whole tree along.
  parent.Play(false);
  EXPECT_EQ(child.ParticleCount(), 0u);
  parent.Play();
  EXPECT_EQ(child.ParticleCount(), 12u);
  // Clears the parent's particles only. IsAlive without an argument still answers yes because it
  // also asks the child.
  parent.Stop(false);
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive()) << "the child still has particles";
  parent.Simulate(0.5f, false);
  EXPECT_TRUE(child.IsAlive());
  // Covers the full lifetime in one go, this time for the child as well.
  parent.Simulate(0.5f);
  EXPECT_FALSE(child.IsAlive());
  EXPECT_EQ(engine::ParticleSystem::InTree(parent.gameObject()),
            (std::vector<engine::ParticleSystem*>{&parent, &child}));
}

TEST_F(ParticleSystemTest, StoppedGameTimeFreezesTheBurst) {
  auto& s = MakeSystem(world().Root(), "Burst");
  s.Play();
  eng->SetTimeScale(0);
  // Twice the lifetime in frames, but none of it in game time, so the burst still has all its 30
  // frames left afterwards.
  Step(60);
  EXPECT_EQ(s.ParticleCount(), 12u);
  eng->SetTimeScale(1);
  Step(30);
  EXPECT_FALSE(s.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAroundTheCentreAndFadeOut) {
  auto& s = MakeSystem(world().Root(), "Burst");
  // One speed for all particles and no gravity, so after 0.1 s they lie on a ring at 200 * 0.1 =
  // 20 units.
  s.speedMin = s.speedMax = 200;
  s.gravity = {};
  s.Play();
  Step(6);  // 0.1 s: every particle 20 units from the centre
  engine::SoftwareCanvas canvas(engine::test::kTargetWidth, engine::test::kTargetHeight);
  canvas.Draw([&](engine::Renderer& r) { eng->Draw(r); });
  auto lit = engine::test::LitBounds(canvas);
  ASSERT_TRUE(lit);
  // Canvas (540, 960) is target (270, 600); particles of ~25 units reach ~33 units out, 17 target pixels.
  EXPECT_NEAR(lit->x0, 270 - 16, 4);
  EXPECT_NEAR(lit->x1, 270 + 16, 4);
  EXPECT_NEAR(lit->y0, 600 - 16, 4);
  EXPECT_NEAR(lit->y1, 600 + 16, 4);
  // At 20 units out, half a particle's width of about 12.5 still leaves the middle uncovered.
  EXPECT_EQ(engine::test::CanvasPixel(canvas, 540, 960), engine::test::kBlack) << "the burst has left its centre";
  // Saves a picture to the given path when the variable is set; the other checks do not depend on
  // it.
  if (const char* out = std::getenv("NUMBROOK_PARTICLE_PNG")) {
    EXPECT_TRUE(eng->Screenshot(out));
  }

  // This makes 28 of 30 frames: the particles still exist, so it is the fading that leaves nothing
  // lit.
  Step(22);  // near the end of the lifetime: faded below half brightness
  // A fresh canvas, so that nothing from the first drawing can count as lit.
  engine::SoftwareCanvas late(engine::test::kTargetWidth, engine::test::kTargetHeight);
  late.Draw([&](engine::Renderer& r) { eng->Draw(r); });
  EXPECT_FALSE(engine::test::LitBounds(late));
}

}  // namespace
