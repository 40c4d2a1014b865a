/*
 * Plays short bursts through the wrappers around ParticleSystem and counts frames until the
 * particles die. A player shows, restarts and stops one system; the behaviour holds a player as a
 * component and can destroy its object at the end; the multi player drives the systems of a whole
 * tree. The one-shot and the touch effect end by themselves, the first by switching off for reuse,
 * the second by removing its object. Removal is checked by name, since plain pointers are dead by
 * then.
 */
#include <string>
#include <vector>

#include "library/OneShotParticle.h"
#include "library/ParticlePlayer.h"
#include "library/ParticlePlayerBehaviour.h"
#include "library/ParticlePlayerMulti.h"
#include "library/TouchEffect.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Bursts last 0.5 s: 30 frames of 1/60 s.
class ParticleEffectTest : public testing_support::EngineFixture {
 protected:
  ParticleSystem& AddSystem(GameObject& o) {
    auto& s = o.AddComponent<ParticleSystem>();
    s.lifetime = 0.5f;
    return s;
  }
  ParticleSystem& MakeSystem(const std::string& name) { return AddSystem(world().CreateObject(name)); }
};

TEST_F(ParticleEffectTest, APlayerStartsStoppedAndHiddenAndPlayShowsAFreshBurst) {
  auto& s = MakeSystem("Effect");
  gamelib::ParticlePlayer player(&s);
  EXPECT_FALSE(s.gameObject().ActiveSelf());
  EXPECT_FALSE(player.IsAlive());
  player.Play(false);
  EXPECT_TRUE(s.gameObject().ActiveSelf());
  Step(20);
  player.Play(false);  // restarts: the new burst outlives the old one's remaining 10 frames
  Step(20);
  EXPECT_TRUE(player.IsAlive());
  // These ten bring the restarted burst to 20 + 10 = 30 frames, its full half second.
  Step(10);
  EXPECT_FALSE(player.IsAlive());
  player.Play(true);
  // Stop() also takes back the ignoreTimeScale that Play(true) has just set, so it does not carry
  // over to a later use.
  player.Stop();
  EXPECT_FALSE(player.ignoreTimeScale);
  EXPECT_FALSE(s.gameObject().ActiveSelf());
  // Term() destroys the object, not only the effect, and the next step carries that out. The
  // player outlives its system here and must then answer false from IsAlive().
  player.Term();
  Step(1);
  EXPECT_EQ(world().Find("Effect"), nullptr);
  EXPECT_FALSE(player.IsAlive());
}

TEST_F(ParticleEffectTest, IgnoringTimeScaleAdvancesByUnscaledTimeOnlyWhileGameTimeIsStopped) {
  struct Case {
    double timeScale;
    bool ignoreTimeScale;
    int framesToDie;  // give or take the last frame's rounding; 0: still alive after two seconds
  };
  const Case cases[] = {
      {0, true, 30},      // advanced by hand
      {0, false, 0},      // frozen with the game
      {0.005, true, 30},  // below the threshold counts as stopped
      {1, true, 30},      // the engine advances it, and only the engine
      {0.5, true, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.timeScale) + (c.ignoreTimeScale ? " ignoring" : ""));
    // A new engine for each case, so neither the time scale nor an earlier object named Effect
    // carries over.
    MakeEngine();
    auto& s = MakeSystem("Effect");
    gamelib::ParticlePlayer player(&s);
    eng->SetTimeScale(c.timeScale);
    player.Play(c.ignoreTimeScale);
    // Update() follows each step, when the engine has already advanced the system by scaled time.
    // At scale 0.5 a frame is worth 1/120 s, so the burst takes 60 frames. If the player added its
    // own time while the game runs, the burst would die too early.
    auto stepPlayer = [&](int frames) {
      for (int i = 0; i < frames; ++i) {
        Step(1);
        player.Update(eng->time());
      }
    };
    if (c.framesToDie == 0) {
      stepPlayer(120);
      EXPECT_TRUE(player.IsAlive());
      continue;
    }
    // Alive one frame before the expected count and dead one frame after it: for 30 that is after
    // 29 and after 31 frames.
    stepPlayer(c.framesToDie - 1);
    EXPECT_TRUE(player.IsAlive());
    stepPlayer(2);
    EXPECT_FALSE(player.IsAlive());
  }
}

TEST_F(ParticleEffectTest, AnAutoDestroyingBehaviourRemovesItsObjectOnceTheEffectHasEnded) {
  for (bool autoDestroy : {true, false}) {
    SCOPED_TRACE(autoDestroy);
    MakeEngine();
    GameObject& holder = world().CreateObject("Holder");
    auto& b = holder.AddComponent<gamelib::ParticlePlayerBehaviour>();
    auto& s = AddSystem(holder.AddChild("Sparks"));
    b.Setup(&s, autoDestroy);
    EXPECT_EQ(b.state, gamelib::ParticlePlayerBehaviour::eState::IDLE);
    b.StartParticle(false);
    EXPECT_EQ(b.state, gamelib::ParticlePlayerBehaviour::eState::ACTIVE);
    // The Ref turns empty when the component is destroyed, so it can be tested after the steps,
    // when b may refer to a dead object.
    engine::Ref<gamelib::ParticlePlayerBehaviour> ref = &b;
    // Thirty frames for the burst and one more for the behaviour to act on its end.
    Step(31);
    if (ref) {
      EXPECT_FALSE(ref->IsAlive());
    }
    EXPECT_EQ(!ref, autoDestroy);
    EXPECT_EQ(world().Find("Holder") == nullptr, autoDestroy);
    EXPECT_EQ(world().Find("Sparks") == nullptr, autoDestroy) << "destroying the behaviour tears down its effect";
  }
}

TEST_F(ParticleEffectTest, EndStopsTheEffectButKeepsTheState) {
  auto& s = MakeSystem("Effect");
  auto& b = s.gameObject().AddComponent<gamelib::ParticlePlayerBehaviour>();
  EXPECT_FALSE(b.IsAlive()) << "no player yet";
  b.Setup(&s, false);
  b.StartParticle(false);
  // The state says that the effect was started, not that particles live; code that wants to know
  // the latter must ask IsAlive().
  b.End();
  EXPECT_FALSE(b.IsAlive());
  EXPECT_EQ(b.state, gamelib::ParticlePlayerBehaviour::eState::ACTIVE);
}

TEST_F(ParticleEffectTest, AMultiPlayerDrivesEverySystemOfATreeInDepthFirstOrder) {
  GameObject& root = world().CreateObject("Root");
  auto& a = AddSystem(root);
  GameObject& hidden = root.AddChild("Hidden");
  // The search goes into inactive objects too, so Deep is found, and before Last because a child's
  // subtree is finished before the next child.
  hidden.SetActive(false);
  auto& b = AddSystem(hidden.AddChild("Deep"));
  auto& c = AddSystem(root.AddChild("Last"));
  gamelib::ParticlePlayerMulti multi(&root);
  ASSERT_EQ(multi.players.size(), 3u);
  EXPECT_EQ(multi.players[0].particle.Get(), &a);
  EXPECT_EQ(multi.players[1].particle.Get(), &b);
  EXPECT_EQ(multi.players[2].particle.Get(), &c);
  EXPECT_EQ(multi.Obj.Get(), &root);

  multi.Play(false);
  for (auto& p : multi.players) EXPECT_TRUE(p.IsAlive());
  multi.Stop();
  for (auto& p : multi.players) EXPECT_FALSE(p.IsAlive());

  // A null root adds nothing and removes nothing. The system in extra already has a player and
  // gets a second one, since duplicates are not filtered: 3 + 0 + 1 = 4.
  multi.Setup(nullptr);
  std::vector<ParticleSystem*> extra{&c};
  multi.Setup(extra);
  EXPECT_EQ(multi.players.size(), 4u) << "later systems are appended";
  multi.Term();
  Step(1);
  EXPECT_EQ(world().Find("Root"), nullptr);
}

TEST_F(ParticleEffectTest, AOneShotSwitchesOffWhenItsParticlesHaveDiedAndPlaysAgainOnReset) {
  GameObject& o = world().CreateObject("Explosion");
  auto& shot = o.AddComponent<gamelib::OneShotParticle>();
  shot._particles = {&AddSystem(o.AddChild("Flash")), &AddSystem(o.AddChild("Smoke"))};
  // Smoke dies after 15 frames and Flash after 30, so the finish has to wait for the longest burst
  // and not the first to end.
  shot._particles[1]->lifetime = 0.25f;
  std::vector<std::string> calls;
  shot.OnResetAction.push_back([&] { calls.push_back("reset 1"); });
  shot.OnResetAction.push_back([&] { calls.push_back("reset 2"); });
  shot.OnFinishAction.push_back([&] { calls.push_back("finish"); });
  EXPECT_TRUE(shot.IsFree());
  EXPECT_EQ(shot.GetTypeID(), 0);
  EXPECT_EQ(&shot.GetObj(), &o);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Switched off by hand so that OnReset() has to switch it on in the first round as well; in
    // the second the effect has done so itself. The calls are cleared so that each round is
    // compared alone.
    o.SetActive(false);
    calls.clear();
    shot.OnReset();
    EXPECT_TRUE(o.ActiveSelf());
    EXPECT_FALSE(shot.IsFree());
    Step(29);
    EXPECT_TRUE(o.ActiveSelf()) << "the longer burst is still alive";
    // The object switches off and the finish action runs in the same frame in which the last
    // particles die.
    Step(1);
    EXPECT_FALSE(o.ActiveSelf());
    EXPECT_TRUE(shot.IsFree());
    EXPECT_EQ(calls, (std::vector<std::string>{"reset 1", "reset 2", "finish"}));
  }
}

TEST_F(ParticleEffectTest, AOneShotWithoutParticleSystemsIsNeverFree) {
  GameObject& o = world().CreateObject("Empty");
  auto& shot = o.AddComponent<gamelib::OneShotParticle>();
  int finished = 0;
  shot.OnFinishAction.push_back([&] { ++finished; });
  shot.OnReset();
  // With an empty list there is no last particle whose death could end the effect. Sixty frames
  // are twice the length of a normal burst, yet the object stays on and in use.
  Step(60);
  EXPECT_FALSE(shot.IsFree());
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_EQ(finished, 0);
}

TEST_F(ParticleEffectTest, ATouchEffectPlaysOnceAndRemovesItself) {
  GameObject& effect = world().CreateObject("Touch");
  auto& s = AddSystem(effect);
  effect.AddComponent<gamelib::TouchEffect>();
  GameObject& bare = world().CreateObject("Bare");
  bare.AddComponent<gamelib::TouchEffect>();
  // The first step starts the burst, and the 30 after it carry the effect past its end.
  Step(1);
  EXPECT_TRUE(s.IsAlive());
  EXPECT_TRUE(effect.ActiveSelf());
  EXPECT_EQ(world().Find("Bare"), nullptr) << "no particle system: removed at once";
  Step(30);
  EXPECT_EQ(world().Find("Touch"), nullptr);
}

}  // namespace
