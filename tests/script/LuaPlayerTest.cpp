/*
 * Checks the life of a single script player: what starts it, when a frame resumes it and what ends
 * it. Run executes the script up to its first wait or its end, and from then on Step asks the
 * wait's condition and resumes the thread once it is true. Frames reach the players only after
 * MakeReady, so tests that step call it first, except the one that shows what happens without it.
 * The gate supplies the condition, polls counts how often it was asked, and the notes record how
 * far the script came.
 */
#include <string>
#include <vector>

#include "script/ScriptFixture.h"

namespace script_test {
namespace {

using State = LuaPlayer::eState;

class LuaPlayerTest : public ScriptFixture {};

// A main that returns inside Run does not stop the player there; the next frame notices that the
// thread is finished and changes the state.
TEST_F(LuaPlayerTest, MainThatEndsAtOnceIsPlayingUntilTheNextStep) {
  MakeReady();
  auto player = MakePlayer();
  player->Run("function main() T.Note(1, 2.5) end");
  EXPECT_EQ(Notes(), (std::vector<double>{1, 2.5}));
  EXPECT_TRUE(player->IsRunning());
  Step();
  EXPECT_EQ(player->State(), State::STOP);
  EXPECT_FALSE(luaEngine->IsRunning("P"));
}

TEST_F(LuaPlayerTest, NothingToRunIsLoggedAndKeepsTheState) {
  auto player = MakePlayer();
  struct Case {
    std::string text;
    std::string log;
  };
  // The second text is valid Lua but defines no main. An empty byte span has its own message,
  // checked after the loop.
  for (const Case& c : std::vector<Case>{{"", "luaScriptText not found."}, {"x = 1", "main func not found."}}) {
    player->Run(c.text);
    EXPECT_TRUE(Logged(c.log)) << c.log;
    EXPECT_EQ(player->State(), State::IDLE) << c.text;
  }
  player->Run(std::span<const std::uint8_t>());
  EXPECT_TRUE(Logged("luaScriptBinary not found."));
  EXPECT_EQ(player->State(), State::IDLE);
}

TEST_F(LuaPlayerTest, BinaryIsRunAsItsText) {
  auto player = MakePlayer();
  std::string text = "function main() T.Note(3) end";
  // The bytes are a view of text, which must outlive the call.
  player->Run(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  EXPECT_EQ(Notes(), std::vector<double>{3});
  EXPECT_TRUE(player->IsRunning());
}

TEST_F(LuaPlayerTest, WaitThatIsTrueAtOnceResumesInTheFirstStepNotInsideRun) {
  MakeReady();
  auto player = MakePlayer();
  reg->commands->gate = [] { return true; };
  // select('#', ...) counts the values that the wait hands back, so the note is 0 when there are
  // none.
  player->Run("function main() T.Note(1) local n = select('#', T.Wait()) T.Note(n) end");
  EXPECT_EQ(Notes(), std::vector<double>{1});
  EXPECT_EQ(reg->commands->polls, 0);
  Step();
  // The waiting call gives the script no values.
  EXPECT_EQ(Notes(), (std::vector<double>{1, 0}));
  EXPECT_EQ(player->State(), State::STOP);
}

TEST_F(LuaPlayerTest, WaitIsAskedOncePerFrameUntilItAnswersTrue) {
  MakeReady();
  auto player = MakePlayer();
  // Polls 1 and 2 answer false and poll 3 resumes the script. Its second wait is not asked in that
  // same frame, although the condition is already true: it takes poll 4 in the next one.
  reg->commands->gate = [this] { return reg->commands->polls >= 3; };
  player->Run("function main() T.Wait() T.Note(2) T.Wait() T.Note(3) end");
  Step(2);
  EXPECT_TRUE(Notes().empty());
  Step();
  EXPECT_EQ(Notes(), std::vector<double>{2});
  Step();
  EXPECT_EQ(Notes(), (std::vector<double>{2, 3}));
  EXPECT_EQ(reg->commands->polls, 4);
}

TEST_F(LuaPlayerTest, EngineWithoutCommonScriptsNeverStepsItsPlayers) {
  // MakeReady is left out on purpose, so even a condition that is true is not asked.
  auto player = MakePlayer();
  reg->commands->gate = [] { return true; };
  player->Run("function main() T.Wait() T.Note(1) end");
  Step(5);
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(reg->commands->polls, 0);
  EXPECT_TRUE(player->IsRunning());
}

TEST_F(LuaPlayerTest, ResetKeepsAPendingWaitThatResumesOnlyTheNextRunsThread) {
  MakeReady();
  auto player = MakePlayer();
  player->Run("function main() T.Wait() T.Note(1) end");
  // Reset replaces the context but keeps the wait's condition. An idle player is not polled, so
  // the condition lies unused until another run suspends, and then it resumes that new thread.
  player->Reset();
  EXPECT_EQ(player->State(), State::IDLE);
  EXPECT_EQ(reg->registered, 2);  // the fresh context has the commands again
  reg->commands->gate = [] { return true; };
  Step(2);
  EXPECT_EQ(reg->commands->polls, 0);
  // The interpreter's own yield leaves no predicate; the old one resumes this thread.
  player->Run("function main() T.Note(5) coroutine.yield() T.Note(6) end");
  Step();
  EXPECT_EQ(Notes(), (std::vector<double>{5, 6}));
  EXPECT_EQ(player->State(), State::STOP);
}

TEST_F(LuaPlayerTest, ThreadSuspendedWithoutPredicateIsNeverResumed) {
  MakeReady();
  auto player = MakePlayer();
  // Without a player to hand the condition to, the wait can only be logged. The thread is then
  // suspended with nothing that could resume it, and the player goes on counting as running.
  reg->commands->helper = LuaEngineHelper::Build(LuaEngineHelper::eType::EVENT);  // knows no player
  player->Run("function main() T.Wait() T.Note(1) end");
  EXPECT_TRUE(Logged("DynValue Yield (m_playerInstance == null)"));
  Step(3);
  EXPECT_TRUE(Notes().empty());
  EXPECT_TRUE(player->IsRunning());
}

TEST_F(LuaPlayerTest, DestroyedPlayerHasNoContext) {
  auto player = MakePlayer();
  player->Run("function main() coroutine.yield() end");
  EXPECT_TRUE(player->Destroy());
  EXPECT_EQ(player->State(), State::STOP);
  // Destroying took the context away for good, so a later Run logs the problem and leaves the
  // state at STOP.
  player->Run("function main() end");
  EXPECT_TRUE(Logged("script player not found."));
  EXPECT_EQ(player->State(), State::STOP);
}

TEST_F(LuaPlayerTest, ScriptErrorsInsideRunReachItsCaller) {
  auto player = MakePlayer();
  struct Case {
    std::string text;
    std::string message;
  };
  // The four texts fail at different stages: parsing, running the chunk, running main, and
  // checking a command's argument.
  for (const Case& c : std::vector<Case>{
           {"function main(", "expected"},
           {"error('at load')", "at load"},
           {"function main() error('in main') end", "in main"},
           {"function main() T.Note('x') end", "T.Note: argument 1 must be a finite number, got string"}}) {
    try {
      player->Run(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // Even the scripts that failed inside main leave the player idle, so the state may change to
  // PLAY only after the first stretch of main has run without an error.
  EXPECT_EQ(player->State(), State::IDLE);
}

TEST_F(LuaPlayerTest, PrintWritesTheInformationLog) {
  auto player = MakePlayer();
  player->Run("function main() print('hello world.', 2, nil) end");
  ASSERT_TRUE(Logged("hello world.\t2\tnil"));
}

TEST_F(LuaPlayerTest, ScriptsCannotReachFilesPastTheLoader) {
  auto player = MakePlayer();
  // The note is 1 only if all four names are nil.
  player->Run("function main() T.Note(io == nil and os == nil and dofile == nil and loadfile == nil and 1 or 0) end");
  EXPECT_EQ(Notes(), std::vector<double>{1});
}

TEST_F(LuaPlayerTest, SecondRunReplacesTheThread) {
  MakeReady();
  auto player = MakePlayer();
  player->Run("function main() T.Wait() T.Note(1) end");
  // The second Run drops the first thread together with its wait, so the frames resume the new
  // thread alone and 1 is not noted.
  player->Run("function main() T.Wait() T.Note(2) end");
  reg->commands->gate = [] { return true; };
  Step(2);
  EXPECT_EQ(Notes(), std::vector<double>{2});
}

TEST(LuaEngineHelperTest, MillisecondsToSeconds) {
  // Negative times are converted like others: -1 gives -0.001 and is not raised to zero.
  for (auto [ms, sec] : std::vector<std::pair<int, float>>{{1500, 1.5f}, {-1, -0.001f}, {0, 0.0f}})
    EXPECT_FLOAT_EQ(LuaEngineHelper::Ms2Sec(ms), sec) << ms;
}

}  // namespace
}  // namespace script_test
