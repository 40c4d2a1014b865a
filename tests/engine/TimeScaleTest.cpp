#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "support/EngineFixture.h"

namespace {

// Sets the time scale from its update in the frames given, as a game's pause or end does.
class ScaleSetter : public engine::Component {
 public:
  std::map<std::int64_t, double> scaleAtFrame;
  void Update() override {
    if (auto it = scaleAtFrame.find(engine().time().frameCount); it != scaleAtFrame.end())
      engine().SetTimeScale(it->second);
  }
};

// Updated after the setter: what it sees is what the rest of a frame sees.
class Watcher : public engine::Component {
 public:
  std::vector<double> deltas;
  int contacts = 0;
  bool waited = false;
  void Start() override { StartRoutine(Wait()); }
  void Update() override { deltas.push_back(engine().time().deltaTime); }
  void OnTriggerEnter(engine::Collider& /*other*/) override { ++contacts; }

 private:
  engine::Routine Wait() {
    co_await engine::Seconds(1.0 / 60);
    waited = true;
  }
};

class TimeScaleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    setter = &world().CreateObject("Setter").AddComponent<ScaleSetter>();
    engine::GameObject& o = world().CreateObject("Watcher");
    o.AddComponent<engine::Collider>();
    watcher = &o.AddComponent<Watcher>();
  }
  // A collider over the watcher's, made between frames.
  void Touch() { world().CreateObject("Other").AddComponent<engine::Collider>(); }

  ScaleSetter* setter = nullptr;
  Watcher* watcher = nullptr;
};

TEST_F(TimeScaleTest, AScaleSetDuringAFrameHoldsForTheRestOfThatFrame) {
  constexpr double dt = 1.0 / 60;
  setter->scaleAtFrame = {{2, 0}, {4, 1}};
  Step(3);
  EXPECT_FALSE(watcher->waited) << "the frozen frames add nothing to a wait";
  Step(2);
  EXPECT_EQ(watcher->deltas, (std::vector<double>{dt, 0, 0, dt, dt}));
  EXPECT_TRUE(watcher->waited);
}

TEST_F(TimeScaleTest, NothingTouchesWhileNoTimePasses) {
  setter->scaleAtFrame = {{1, 0}, {3, 1}};
  Step();
  Touch();
  Step();
  EXPECT_EQ(watcher->contacts, 0);
  Step();  // the physics step comes before the update that lets time run again
  EXPECT_EQ(watcher->contacts, 0);
  Step();
  EXPECT_EQ(watcher->contacts, 1);
}

}  // namespace
