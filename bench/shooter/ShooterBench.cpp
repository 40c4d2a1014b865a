#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/layout/AppLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "frame/SceneManager.h"
#include "library/InstanceHolder.h"
#include "library/OneShotParticle.h"
#include "shooter/Catsle.h"
#include "shooter/Enemy.h"
#include "shooter/EnemyManager.h"
#include "shooter/ExplosionManager.h"
#include "shooter/FieldCamera.h"
#include "shooter/MoveStraight.h"
#include "shooter/MoveStraightWithSinCurve.h"
#include "shooter/MyShip.h"
#include "shooter/SceneGameShooter.h"
#include "shooter/ShooterField.h"
#include "shooter/Shot.h"
#include "shooter/ShotManager.h"
#include "support/BenchEngine.h"
#include "support/TitleFrames.h"

namespace {

using engine::Vec3;
using gamelib::InstanceHolder;

// A stage's field with 300 enemies weaving in place, 500 shots in flight and 100 explosions, laid out so that
// nothing touches (no contact is reported) and with no camera (nothing is drawn or seen): what is left is the
// frame's logic and the physics step's search. An enemy that leaves the field is placed again on its point
// before the next frame, so that every frame measured holds the whole crowd however many are run (the
// "replaced/frame" counter says how often that was needed); the field being full, the director sends none
// of its own.
struct CrowdedField {
  static constexpr int kEnemies = 300, kShots = 500, kExplosions = 100;

  std::unique_ptr<engine::Engine> eng = bench::MakeHeadlessEngine("numbrook-bench-shooter");
  stg01::EnemyManager* enemies = nullptr;
  std::vector<engine::Ref<stg01::Enemy>> placed;  // by point
  std::vector<gamelib::OneShotParticle*> bursts;
  int replaced = 0;

  CrowdedField() {
    engine::GameObject& root = eng->world().CreateObject("FieldRoot");
    root.rect = engine::RectTransform::Box({0, 0}, stg01::FieldCamera::kOrigin, {0, 0});
    engine::GameObject* field = stg01::ShooterFieldTemplate({})(root);
    field->FindDescendant("PlayerCamera")->Destroy();
    auto* ship = InstanceHolder<stg01::MyShip>::Instance();
    ship->m_playerCamera = nullptr;
    eng->Step();
    enemies = InstanceHolder<stg01::EnemyManager>::Instance();
    placed.resize(kEnemies);
    for (int i = 0; i < kEnemies; ++i) Place(i);
    // A new copy sets out again from its first frame's start: it is stopped once more after that frame.
    eng->Step();
    for (const auto& enemy : placed) Stop(*enemy.Get());
    AddShots();
    AddExplosions();
  }

  // A 20 × 15 grid over the far half of the field, narrow enough that a weave of 10 either side stays on it.
  static Vec3 Point(int i) {
    return {-37.5f + 75.0f / 19 * static_cast<float>(i % 20), 0, 35.0f + 5.0f * static_cast<float>(i / 20)};
  }

  // Weaving about its own point, not going forward.
  static void Stop(stg01::Enemy& enemy) { dynamic_cast<stg01::MoveStraightWithSinCurve&>(*enemy.Move).velocity = {}; }

  void Place(int i) {
    stg01::Enemy* enemy = enemies->Spawn(2);
    if (!enemy) return;
    enemy->gameObject().SetLocalPosition(Point(i));
    enemy->OnInit();
    Stop(*enemy);
    placed[static_cast<size_t>(i)] = enemy;
  }

  // A leaver is free for the next spawn, which may put it on another point: the points are found first.
  void Refill() {
    if (enemies->ActiveCount() == kEnemies) return;
    std::vector<int> empty;
    for (int i = 0; i < kEnemies; ++i)
      if (stg01::Enemy* enemy = placed[static_cast<size_t>(i)].Get(); !enemy || enemy->HP <= 0) empty.push_back(i);
    for (int i : empty) Place(i);
    replaced += static_cast<int>(empty.size());
  }

  // A 25 × 20 grid between the castle and the enemies, on the ship's layer, each moving a little.
  void AddShots() {
    auto* shots = InstanceHolder<stg01::ShotManager>::Instance();
    for (int i = 0; i < kShots; ++i) {
      stg01::Shot* shot = shots->Create(nullptr);
      engine::GameObject& o = shot->gameObject();
      o.SetLocalPosition({-45.0f + 3.6f * static_cast<float>(i % 25), 0, 2.0f + 1.3f * static_cast<float>(i / 25)});
      shot->lifeTime = 1e9f;
      shot->move = std::make_unique<stg01::MoveStraight>(o, Vec3{0, 0, 1e-3f});
    }
  }

  // Off to the side of the field, 12 units apart, so that their full ranges never meet anything.
  void AddExplosions() {
    auto* explosions = InstanceHolder<stg01::ExplosionManager>::Instance();
    for (int i = 0; i < kExplosions; ++i)
      explosions->Create({200.0f + 12.0f * static_cast<float>(i % 10), 0, 12.0f * static_cast<float>(i / 10)});
    for (const auto& child : explosions->gameObject().Children())
      if (auto* burst = child->GetComponent<gamelib::OneShotParticle>()) bursts.push_back(burst);
  }

  // Every second the explosions start again, so that 100 are always running.
  void Relight() {
    for (auto* burst : bursts) burst->OnReset();
  }
};

void BM_CrowdedFrame(benchmark::State& state) {
  CrowdedField field;
  int frame = 0;
  size_t fewest = CrowdedField::kEnemies;
  for (auto _ : state) {
    if (++frame % 60 == 0) field.Relight();
    field.Refill();
    fewest = std::min(fewest, field.enemies->ActiveCount());
    field.eng->Step();
  }
  state.counters["colliders"] = static_cast<double>(field.eng->physics().ColliderCount());
  state.counters["fewest enemies"] = static_cast<double>(fewest);
  state.counters["replaced/frame"] = static_cast<double>(field.replaced) / static_cast<double>(frame);
}
BENCHMARK(BM_CrowdedFrame)->Unit(benchmark::kMicrosecond);

// Seconds a physics step took by collider count, from the runs so far.
std::map<int, double>& StepSeconds() {
  static std::map<int, double> seconds;
  return seconds;
}

// The slope of log time against log count by least squares over the counts from 125 up to the largest
// run so far: 1 when the cost follows the count, 2 when it follows the pairs.
double FittedExponent(const std::map<int, double>& seconds) {
  double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (auto [count, s] : seconds) {
    if (count < 125) continue;
    const double x = std::log(count), y = std::log(s);
    n += 1;
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  return n < 2 ? 0 : (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

// The physics step alone over N colliders (two spheres to each box) at the density of a busy field, their
// boxes overlapping about once for every two colliders: its cost should follow N, not N². From 125 colliders up, each
// run's "exponent" is the fit of the runs from 125 to its own N, so the last one's is that of the whole range.
void BM_PhysicsStep(benchmark::State& state) {
  auto eng = bench::MakeHeadlessEngine("numbrook-bench-physics");
  const int n = static_cast<int>(state.range(0));
  const float side = std::sqrt(static_cast<float>(n)) * 5.0f;
  engine::Random random(11);
  for (int i = 0; i < n; ++i) {
    engine::GameObject& o = eng->world().CreateObject("C");
    o.SetLocalPosition({random.Range(0.0f, side), 0, random.Range(0.0f, side)});
    auto& c = o.AddComponent<engine::Collider>();
    c.shape = i % 3 ? engine::Collider::Shape::Sphere : engine::Collider::Shape::Box;
    c.radius = random.Range(0.5f, 2.0f);
    c.size = {random.Range(1.0f, 4.0f), 1, random.Range(1.0f, 4.0f)};
  }
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) eng->physics().Step();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  StepSeconds()[n] = took.count() / static_cast<double>(state.iterations());
  if (n >= 125) state.counters["exponent"] = FittedExponent(StepSeconds());
}
BENCHMARK(BM_PhysicsStep)
    ->Apply([](benchmark::internal::Benchmark* b) {
      b->Arg(100);
      for (int n = 125; n <= 32000; n *= 2) b->Arg(n);
    })
    ->Unit(benchmark::kMicrosecond);

// The whole program on stage 1, in play. A history that got past stage 1 starts on the pick of the stages
// reached: stage 1 is its first button.
struct StageOne {
  std::unique_ptr<engine::Engine> eng = bench::MakeHeadlessEngine("numbrook-bench-stage");
  stg01::SceneGameShooter* scene = nullptr;
  engine::Button* retry = nullptr;

  StageOne() {
    app::layout::BuildApp(eng->world(), {"shooter", "", ""});
    InstanceHolder<game::SceneManager>::Instance()->m_firstScene = game::eSceneType::GAME;
    scene = eng->world().Find("SceneGameShooter")->GetComponent<stg01::SceneGameShooter>();
    retry = eng->world().Find("SceneGameShooter/RetryButton")->GetComponent<engine::Button>();
    while (scene->GameState() != game::eRoundState::PLAY) {
      if (auto* first = eng->world().Find("StagePick/StageButtons0"); first && first->ActiveInHierarchy())
        first->GetComponent<engine::Button>()->Click();
      eng->Step();
    }
  }

  bool Finished() const { return scene->GameState() == game::eRoundState::FINISH; }

  // The castle is mended whenever it gets low, so the stage is played to its clear.
  void Step() {
    if (auto* castle = InstanceHolder<stg01::Catsle>::Instance(); castle->HP < 50) castle->HP = 100;
    eng->Step();
  }
};

// A frame of the whole program on a running stage 1: screens, overlay, cameras and the field, the stage's
// script and the director's spawns. A cleared stage is played again by its retry button (a fresh entry would
// stop at the pick of the stages reached).
void BM_RunningStage(benchmark::State& state) {
  StageOne stage;
  int restarts = 0;
  bool restarting = false;
  for (auto _ : state) {
    const bool finished = stage.Finished();
    if (finished && !restarting) {
      ++restarts;
      stage.retry->Click();
    }
    restarting = finished;
    stage.Step();
  }
  state.counters["restarts"] = restarts;
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RunningStage)->Unit(benchmark::kMicrosecond);

// A frame of the whole program on a cleared stage 1 once its result is up: the panel over the field that
// stands still under it, and the footer opened a second later.
void BM_FinishedStage(benchmark::State& state) {
  StageOne stage;
  constexpr int kMostFrames = 100000, kSettleFrames = 120;
  for (int frame = 0; !stage.Finished(); ++frame) {
    if (frame == kMostFrames) {
      state.SkipWithError("stage 1 did not end");
      return;
    }
    stage.Step();
  }
  for (int i = 0; i < kSettleFrames; ++i) stage.eng->Step();
  for (auto _ : state) stage.eng->Step();
}
BENCHMARK(BM_FinishedStage)->Unit(benchmark::kMicrosecond);

// The title's frame, for the finished stage's to be read against in the same run.
void BM_TitleFrame(benchmark::State& state) { bench::TitleFrames(state); }
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
