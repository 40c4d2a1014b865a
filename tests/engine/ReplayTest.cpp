#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/replay/Recorder.h"
#include "engine/replay/RecordingCodec.h"
#include "engine/replay/Replayer.h"
#include "engine/streams/Subscription.h"
#include "support/EngineFixture.h"

namespace {

// Plays as a game does: each key draws a number and logs it as a question line, a pad plug pauses the clock.
class KeyDrawer : public engine::Component {
 public:
  void Start() override {
    keys_ = engine().input().KeyPressed().Subscribe([this](const engine::Key& key) {
      engine::Log::InfoFormat("exp: {0} {1}", static_cast<int>(key), engine().random().Range(0, 1000));
    });
  }

 private:
  engine::Subscription keys_;
};

class ReplayTest : public testing_support::EngineFixture {
 protected:
  static constexpr std::uint64_t kSeed = 7;

  void Play() { world().CreateObject("Drawer").AddComponent<KeyDrawer>(); }
  void Press(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
  }
  std::vector<std::string> PlayLines() {
    std::lock_guard lock(logMutex);
    std::vector<std::string> lines;
    for (auto& l : logLines)
      if (l.text.starts_with("exp:")) lines.push_back(l.text);
    logLines.clear();
    return lines;
  }

  // 700 steps with keys at steps 10 and 350, recorded from the start.
  engine::Recording Record() {
    MakeEngine(10, kSeed);
    engine::Recorder recorder(*eng, {});
    Play();
    Step(9);
    Press(engine::Key::Return);
    Step(340);
    Press(engine::Key::Y);
    Step(351);
    return recorder.Finish();
  }

  // Replays to the end on a fresh engine; the replayer's verdict.
  struct Outcome {
    std::int64_t played;
    std::optional<std::int64_t> mismatch;
    std::int64_t lastMatch;
  };
  Outcome Replay(engine::Recording recording, std::uint64_t seed = kSeed) {
    MakeEngine(10, seed);
    engine::Replayer replayer(*eng, std::move(recording));
    Play();
    bool heard = false;
    for (int i = 0; !replayer.Done() && i < 10000; ++i) {
      if (i == 100) Press(engine::Key::N);  // the player's own keys do not reach a replay
      eng->Step();
      for (const auto& k : replayer.LiveInput().keys) heard = heard || k.key == engine::Key::N;
    }
    EXPECT_TRUE(heard) << "but the program around it still hears them";
    return {replayer.Played(), replayer.MismatchStep(), replayer.LastMatch()};
  }
};

TEST_F(ReplayTest, AReplayDoesWhatTheRecordingDidToItsEnd) {
  engine::Recording recording = Record();
  const std::vector<std::string> recorded = PlayLines();
  ASSERT_EQ(recorded.size(), 2u);
  EXPECT_EQ(recording.totalSteps, 700);
  std::vector<std::int64_t> checks;
  for (auto& s : recording.steps)
    if (s.check) checks.push_back(s.step);
  EXPECT_EQ(checks, (std::vector<std::int64_t>{300, 600, 700}));

  const Outcome outcome = Replay(recording);
  EXPECT_EQ(outcome.played, 700);
  EXPECT_FALSE(outcome.mismatch);
  EXPECT_EQ(outcome.lastMatch, 700);
  EXPECT_EQ(PlayLines(), recorded);
}

TEST_F(ReplayTest, AReplayThatGoesAnotherWayNamesTheCheckWhereItStoppedMatching) {
  engine::Recording recording = Record();
  engine::Recording lostKey = recording;
  for (auto& s : lostKey.steps)
    if (s.step == 350) s.input.keys.clear();
  const Outcome lost = Replay(lostKey);
  EXPECT_EQ(lost.mismatch, 600);
  EXPECT_EQ(lost.lastMatch, 300);
  EXPECT_EQ(lost.played, 600) << "a replay stops where it stopped matching";

  EXPECT_EQ(Replay(recording, kSeed + 1).mismatch, 300) << "another seed draws other numbers";
}

// A recording may begin in the middle of a run: its steps count from its own first one.
TEST_F(ReplayTest, ARecordingBegunLaterCountsItsStepsFromItsStart) {
  MakeEngine(10, kSeed);
  Play();
  Step(50);
  std::optional<engine::Recorder> recorder;
  recorder.emplace(*eng, engine::RecordingHeader{});
  Step(4);
  Press(engine::Key::P);
  Step(2);
  engine::Recording recording = recorder->Finish();
  ASSERT_EQ(recording.steps.size(), 2u);
  EXPECT_EQ(recording.steps[0].step, 5);
  EXPECT_EQ(recording.steps[1].step, 6);
  EXPECT_EQ(recording.totalSteps, 6);
}

}  // namespace

// Begun by a component in the middle of a step (a round starting from a tap): that step is not the
// recording's, which still reads back whole.
TEST_F(ReplayTest, ARecordingBegunWithinAStepLeavesThatStepOut) {
  class Starter : public engine::Component {
   public:
    std::optional<engine::Recorder>* recorder = nullptr;
    void Update() override {
      if (!*recorder) recorder->emplace(engine(), engine::RecordingHeader{});
    }
  };
  MakeEngine(10, kSeed);
  Play();
  std::optional<engine::Recorder> recorder;
  world().CreateObject("Starter").AddComponent<Starter>().recorder = &recorder;
  Step(engine::Recorder::kCheckEvery + 2);
  ASSERT_TRUE(recorder);
  const engine::Recording recording = recorder->Finish();
  EXPECT_EQ(recording.totalSteps, engine::Recorder::kCheckEvery + 1);
  for (const engine::RecordedStep& step : recording.steps) EXPECT_GE(step.step, 1);
  const auto decoded = engine::RecordingCodec::Decode(engine::RecordingCodec::Encode(recording));
  ASSERT_TRUE(decoded.recording) << decoded.problem;
  EXPECT_EQ(decoded.recording->totalSteps, recording.totalSteps);
}
