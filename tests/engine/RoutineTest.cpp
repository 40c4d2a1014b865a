/*
 * Pins down when a routine runs: at once up to its first wait, then again in later steps as
 * frames, seconds, a condition or the end of a frame allow, until it ends or its object is
 * deactivated or destroyed or the routine is stopped. The tests start coroutine lambdas on the
 * fixture's Host, move the engine with Step and read what the lambdas left in a trace, flag or
 * counter. Calling a lambda makes a routine without running it; StartRoutine sets it going.
 */
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;

class Host : public engine::Component {};

class RoutineTest : public testing_support::EngineFixture {
 protected:
  // The base comes first, since it sets up the engine whose world the object is made in.
  void SetUp() override {
    EngineFixture::SetUp();
    object = &world().CreateObject("Host");
    host = &object->AddComponent<Host>();
  }
  std::vector<std::string> trace;
  engine::GameObject* object = nullptr;
  Host* host = nullptr;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndResumesOnLaterFrames) {
  // The captures live in the lambda object and not in the coroutine, so the lambda is a named
  // local that outlasts the steps. Started as a temporary, it would leave the routine reading dead
  // captures after its first wait.
  auto routine = [this]() -> Routine {
    trace.push_back("start");
    co_await engine::NextFrame();
    trace.push_back("frame " + std::to_string(eng->time().frameCount));
    co_await engine::Frames(3);
    trace.push_back("frame " + std::to_string(eng->time().frameCount));
  };
  host->StartRoutine(routine());
  EXPECT_EQ(trace, std::vector<std::string>{"start"});
  Step(5);
  // Resumed in frame 1, a wait of 3 frames ends in frame 4; the fifth step adds nothing.
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "frame 1", "frame 4"}));
}

TEST_F(RoutineTest, SecondsAddEachFrameTimeAndFollowTheTimeScale) {
  bool done = false;
  auto routine = [&]() -> Routine {
    co_await engine::Seconds(0.1);  // six frames of 1/60 s
    done = true;
  };
  host->StartRoutine(routine());
  // Five frames make about 0.083 s, short of 0.1.
  Step(5);
  EXPECT_FALSE(done);
  Step(1);
  EXPECT_TRUE(done);

  done = false;
  eng->SetTimeScale(0);
  host->StartRoutine(routine());
  // At normal speed these 30 frames would be half a second, five times the wait.
  Step(30);
  EXPECT_FALSE(done) << "scaled waits stand still while time is stopped";
  // The scaled routine is still waiting, but with time stopped it cannot set the flag, so only
  // this one can.
  auto real = [&]() -> Routine {
    co_await engine::RealSeconds(0.1);
    done = true;
  };
  host->StartRoutine(real());
  Step(6);
  EXPECT_TRUE(done) << "real-time waits ignore the time scale";
}

TEST_F(RoutineTest, UntilIsCheckedOncePerFrameAndEndOfFrameResumesInTheSameFrame) {
  int checks = 0;
  bool open = false;
  std::int64_t endFrame = -1;
  auto until = [&]() -> Routine {
    co_await engine::Until([&] {
      ++checks;
      return open;
    });
    trace.push_back("opened");
  };
  auto end = [&]() -> Routine {
    co_await engine::EndOfFrame();
    endFrame = eng->time().frameCount;
  };
  host->StartRoutine(until());
  Step(3);
  // Three steps give three checks, so starting the routine does not test the condition by itself.
  EXPECT_EQ(checks, 3);
  open = true;
  Step(1);
  EXPECT_EQ(trace, std::vector<std::string>{"opened"});
  host->StartRoutine(end());
  // Started between frames, the routine waits for the end of the next one, so the marker is still
  // unset.
  EXPECT_EQ(endFrame, -1);
  Step(1);
  EXPECT_EQ(endFrame, eng->time().frameCount);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndTheOuterGoesOnInTheSameStep) {
  auto inner = [this]() -> Routine {
    trace.push_back("inner start");
    co_await engine::NextFrame();
    trace.push_back("inner end " + std::to_string(eng->time().frameCount));
  };
  auto outer = [&]() -> Routine {
    trace.push_back("outer start");
    co_await inner();
    trace.push_back("outer after " + std::to_string(eng->time().frameCount));
    // An awaitable that is already done gives up no frame: "outer end" appears in the same step.
    co_await Routine::Done();
    trace.push_back("outer end");
  };
  host->StartRoutine(outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
  Step(1);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"outer start", "inner start", "inner end 1", "outer after 1", "outer end"}));
}

TEST_F(RoutineTest, StopsForGoodWhenItsObjectIsDeactivatedDestroyedOrStopped) {
  int ticks = 0;
  auto ticking = [&]() -> Routine {
    for (;;) {
      co_await engine::NextFrame();
      ++ticks;
    }
  };
  host->StartRoutine(ticking());
  Step(2);
  // The object is active again before the next step, so what ends the routine is the deactivation
  // itself, not the state the step finds.
  object->SetActive(false);
  object->SetActive(true);
  Step(3);
  EXPECT_EQ(ticks, 2) << "deactivation stops it; activation does not restart it";

  auto handle = host->StartRoutine(ticking());
  Step(1);
  host->StopRoutine(handle);
  Step(3);
  EXPECT_EQ(ticks, 3);

  host->StartRoutine(ticking());
  object->Destroy();
  Step(3);
  // The routine gets one more tick in the frame of the destruction, 3 + 1, and none in the two
  // after. The empty scheduler then shows that none of the three routines was left behind.
  EXPECT_EQ(ticks, 4) << "destruction takes effect at the end of the frame";
  EXPECT_EQ(eng->scheduler().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepSafely) {
  auto self = [&]() -> Routine {
    co_await engine::NextFrame();
    // This call comes from inside the running routine, so its frame must not be freed before it
    // reaches its next wait.
    object->SetActive(false);
    trace.push_back("after deactivation");
    co_await engine::NextFrame();
    trace.push_back("never");
  };
  host->StartRoutine(self());
  Step(3);
  EXPECT_EQ(trace, std::vector<std::string>{"after deactivation"});
}

TEST_F(RoutineTest, AnInactiveObjectStartsNoRoutineAndAFailureIsLogged) {
  object->SetActive(false);
  bool ran = false;
  auto routine = [&]() -> Routine {
    ran = true;
    co_return;
  };
  // The refused routine gives a handle that tests false, and its body has not run at all.
  EXPECT_FALSE(host->StartRoutine(routine()));
  EXPECT_FALSE(ran);

  object->SetActive(true);
  auto failing = []() -> Routine {
    co_await engine::NextFrame();
    // Thrown after a wait, so it surfaces inside Step, which must log it instead of letting it
    // out.
    throw std::runtime_error("boom");
  };
  host->StartRoutine(failing());
  Step(1);
  EXPECT_TRUE(Logged("routine failed: boom"));
}

}  // namespace
