/*
 * Runs badly behaved Lua scripts against the limits on instructions, time, memory, call depth and
 * log output, and checks the exact complaint. An error can surface in two ways: while the script
 * runs inside Run it reaches the caller as an exception, and after a wait it is raised inside a
 * frame, where it is logged once and the player stops. Many tests therefore run the same body
 * twice, with T.Wait() moving the second run into a frame. The gate decides when that wait ends,
 * and MakeReady must come before Step for players to be stepped. The ScriptArgs tests need no
 * engine and check argument conversion alone.
 */
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "script/ScriptFixture.h"

namespace script_test {
namespace {

using State = LuaPlayer::eState;

// Hostile and careless scripts: each must end in a clear error, never in a crash, a freeze or a leak.
class ContainmentTest : public ScriptFixture {};

TEST_F(ContainmentTest, ScriptsLoadTextOnly) {
  auto player = MakePlayer();
  // The text defines no main, so the asserts run while the chunk itself is executed, and an empty
  // result means they all held. A chunk with Lua's binary signature is refused even when mode 'b'
  // asks for it, while text loads under that same mode. The last assert tells an environment
  // passed as nil from one left out: the loaded code must then see nil, not the globals.
  EXPECT_EQ(RunError(*player,
                     "assert(string.dump == nil)\n"
                     "local f, err = load('\\27Lua\\84\\0\\25\\147', 'x', 'b')\n"
                     "assert(f == nil and err:find('binary'), err)\n"
                     "assert(load('return 1 + 1', 'x', 'b')() == 2)\n"
                     "assert(load('return _ENV', 'x', 'bt', nil)() == nil)"),
            "");
}

TEST_F(ContainmentTest, ByteOrderMarkAtTheStartIsAccepted) {
  auto player = MakePlayer();
  // The byte order mark is a literal of its own because a hex escape takes as many hex digits as
  // follow: joined to the next literal, \xBF would swallow the 'f' of "function".
  player->Run(
      "\xEF\xBB\xBF"
      "function main() T.Note(1) end");
  EXPECT_EQ(Notes(), std::vector<double>{1});
}

// A command that ends, restarts or forgets its own player: the request takes effect once the script returns.
TEST_F(ContainmentTest, RequestsOfTheRunningScriptWaitUntilItReturns) {
  MakeReady();
  struct Case {
    std::string name;
    std::function<void(std::shared_ptr<LuaPlayer>&)> act;
    State after;
  };
  // The replacement script waits twice so that it is still playing after the one Step below. When
  // it is asked for inside Run, it has already reached its first wait by then, and the frame
  // carries it to the second; with a single wait it would have ended.
  std::vector<Case> cases{
      {"reset", [](auto& p) { p->Reset(); }, State::IDLE},
      {"destroy", [](auto& p) { p->Destroy(); }, State::STOP},
      {"run again", [](auto& p) { p->Run("function main() T.Note(7) T.Wait() T.Wait() end"); }, State::PLAY},
  };
  reg->commands->gate = [] { return true; };
  for (auto& c : cases) {
    // Asked for inside Run, and inside a frame's step.
    for (const std::string text : {"function main() T.Act() T.Note(1) T.Wait() end",
                                   "function main() T.Wait() T.Act() T.Note(1) T.Wait() end"}) {
      // Forgets the player of the previous round, so that MakePlayer starts from a new one under
      // the same name.
      luaEngine->DestroyPlayer("P");
      auto player = MakePlayer();
      reg->commands->action = [&] { c.act(player); };
      player->Run(text);
      Step();
      ASSERT_FALSE(Notes().empty()) << c.name << ": " << text;
      // The restarted script notes a 7 of its own, so the first note is checked: a 1 there shows
      // that the old script finished its turn before the new one began.
      EXPECT_EQ(Notes().front(), 1) << c.name << ": the script goes on after its request";
      EXPECT_EQ(player->State(), c.after) << c.name << ": " << text;
      Notes().clear();
    }
  }
}

// A command that forgets its own player and one stepped after it: both live until the step is over.
TEST_F(ContainmentTest, PlayersForgottenDuringAStepLiveUntilItEnds) {
  MakeReady();
  auto player = MakePlayer("A");
  auto later = luaEngine->CreatePlayer("B");
  // A bare yield leaves no wait condition, so B stays suspended but alive while A is being
  // stepped.
  later->Run("function main() coroutine.yield() end");
  reg->commands->gate = [] { return true; };
  // Called from A's script in the middle of a step. It takes both players out of the engine and
  // drops the test's own pointers, so nothing here keeps them alive any longer, and creating C
  // changes the set of players while the step is still under way.
  reg->commands->action = [&] {
    luaEngine->DestroyPlayer("A");
    luaEngine->DestroyPlayer("B");
    player.reset();
    later.reset();
    luaEngine->CreatePlayer("C");
  };
  luaEngine->Run("A", "function main() T.Wait() T.Act() T.Note(1) end");
  Step(2);
  EXPECT_EQ(Notes(), std::vector<double>{1});
  EXPECT_FALSE(luaEngine->IsRunning("A"));
  EXPECT_FALSE(luaEngine->IsRunning("B"));
}

TEST_F(ContainmentTest, EndlessScriptsRunOutOfTheirBudget) {
  luaEngine->Limits.instructionBudget = 100'000;
  MakeReady();
  // The tail call never deepens the stack, so the instruction count has to end it. In the third
  // script the inner error is caught by pcall and the loop starts over, so the limit must also get
  // past a script that catches errors.
  for (const std::string body : {"while true do end", "local function f() return f() end f()",
                                 "while true do pcall(function() while true do end end) end"}) {
    auto player = MakePlayer();
    std::string error = RunError(*player, body);
    EXPECT_TRUE(Has(error, "hostile:1: script ran too long")) << error;
    // The same after a wait: the frame logs it once and goes on.
    reg->commands->gate = [] { return true; };
    player->Run("function main() T.Wait() " + body + " end", "hostile");
    logLines.clear();
    // The first frame raises the error; the other two would show a second line if the stopped
    // player were stepped again.
    Step(3);
    auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << body;
    EXPECT_TRUE(Has(errors[0], "hostile:1: script ran too long")) << errors[0];
    EXPECT_EQ(player->State(), State::STOP);
    // A fresh step has a fresh budget.
    player->Run("function main() T.Wait() for i = 1, 20000 do end T.Note(1) end", "hostile");
    Step();
    EXPECT_EQ(Notes(), std::vector<double>{1});
    Notes().clear();
    luaEngine->DestroyPlayer("P");
  }
}

TEST_F(ContainmentTest, EndlessAllocationGetsNotEnoughMemory) {
  // 4 << 20 is 4,194,304 bytes, or 4 MiB, which about a thousand of the 4,096-byte strings below
  // fill.
  luaEngine->Limits.memoryCap = 4u << 20;
  MakeReady();
  auto player = MakePlayer();
  std::string error = RunError(*player, "local t = {} while true do t[#t + 1] = string.rep('x', 4096) .. #t end");
  // The whole text is compared because Lua raises memory errors with a fixed message, without a
  // line number or a traceback.
  EXPECT_EQ(error, "hostile: not enough memory");
  reg->commands->gate = [] { return true; };
  player->Run("function main() T.Wait() local t = {} while true do t[#t + 1] = {} end end", "hostile");
  Step(2);
  auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Has(errors[0], "not enough memory")) << errors[0];
  EXPECT_EQ(player->State(), State::STOP);
  // One huge request is refused like many small ones.
  EXPECT_TRUE(Has(RunError(*player, "local s = string.rep('x', 1 << 30)"), "not enough memory"));
}

// Scripts that once got past the limits, each with the limit that must stop it, named with the script's line.
// Each runs as a chunk, and again in main after a wait, where the frame logs it once and the game goes on.
TEST_F(ContainmentTest, HostileScriptsStopAtTheirLimit) {
  // The number appears in the expected message below, so the two must change together.
  luaEngine->Limits.instructionBudget = 1'000'000;
  MakeReady();
  const std::string tooLong = "script ran too long: more than 1000000 instructions in one step";
  const std::string noFinalizers = "setmetatable: finalizers (__gc) are not available to scripts";
  // 100,000 letters without a 'b'. A pattern of four lazy gaps followed by 'b' makes the matcher
  // try a huge number of splits inside a single library call, which the budget has to count as
  // work.
  const std::string big = "local s = ('a'):rep(1000):rep(100)";
  struct Case {
    std::string body;
    std::string message;
  };
  // The first entries fail at setmetatable itself, so the rest of their text is not reached. In
  // the others the work sits inside library calls: a plain search for 99,999 letters and a 'b'
  // nearly matches before it fails, and table.move over a huge range is one call. The recursive
  // case must meet the depth limit before the instruction budget.
  const std::vector<Case> cases{
      // A finalizer that brings a host function back to life after its slot was freed.
      {"local h = setmetatable({w = T.Wait}, {__gc = function(o) KEEP = o.w end}) h = nil T = nil "
       "collectgarbage() collectgarbage() KEEP(100)",
       noFinalizers},
      // Finalizers and xpcall message handlers used to run with the hooks off.
      {"setmetatable({}, {__gc = function() while true do end end}) collectgarbage()", noFinalizers},
      {"xpcall(function() while true do end end, function(e) while true do end end)", tooLong},
      // One library call used to count as one instruction.
      {"for i = 1, 1e9 do string.rep('', math.maxinteger) end", tooLong},
      {big + " string.find(s, '.-.-.-.-b')", tooLong},
      {big + " string.match(s, '.-.-.-.-b')", tooLong},
      {big + " for m in s:gmatch('.-.-.-.-b') do end", tooLong},
      {big + " s:gsub('.-.-.-.-b', '')", tooLong},
      {big + " s:find(s:sub(2) .. 'b', 1, true) string.find(s:rep(10), s .. 'b', 1, true)", tooLong},
      {"table.move({}, 1, math.maxinteger, 1)", tooLong},
      {"local t = {} for i = 1, 100000 do t[i] = {} end for i = 1, 1e6 do collectgarbage() end", tooLong},
      {"local s = ('x'):rep(1000):rep(10000) for i = 1, 1e6 do s:upper() end", tooLong},
      {"local t = {} for i = 1, 1000 do t[i] = i end for i = 1, 1e6 do table.sort(t) end", tooLong},
      {"while true do pcall(nil) end", tooLong},
      // Deep recursion made each call slower than the last.
      {"function f() pcall(error) f() end f()", "script calls nested too deep: more than 1000 levels"},
  };
  reg->commands->gate = [] { return true; };
  for (const auto& c : cases) {
    luaEngine->DestroyPlayer("P");
    auto player = MakePlayer();
    std::string error = RunError(*player, c.body);
    EXPECT_TRUE(Has(error, "hostile:1: " + c.message)) << c.body << "\n" << error;
    // A body may leave globals behind, as the recursive one does with f, so the run in main gets a
    // new player.
    luaEngine->DestroyPlayer("P");
    player = MakePlayer();
    player->Run("function main() T.Wait() " + c.body + " end", "hostile");
    logLines.clear();
    // The second frame checks that the failure is not logged again.
    Step(2);
    auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << c.body;
    EXPECT_TRUE(Has(errors[0], "hostile:1: " + c.message)) << c.body << "\n" << errors[0];
    EXPECT_EQ(player->State(), State::STOP) << c.body;
  }
}

// Work that few instructions do (copies of long strings, errors raised in a loop) meets the step's clock.
TEST_F(ContainmentTest, LongStepsMeetTheDeadline) {
  // The instruction budget keeps its default here, and the message must name the time limit, so
  // the clock has to be what stops these scripts.
  luaEngine->Limits.stepDeadline = std::chrono::milliseconds(1);
  MakeReady();
  // The first loop copies ten million bytes for each concatenation. In the second, a and b are
  // separate long strings with equal contents, so == has to compare a million bytes each time
  // round. The third spends its time raising and catching errors.
  for (const std::string body :
       {"local s = ('x'):rep(1000):rep(10000) while true do local t = s .. 'x' end",
        "local a, b = ('x'):rep(1e6), ('x'):rep(1e6) while a == b do end", "while true do pcall(nil) end"}) {
    luaEngine->DestroyPlayer("P");
    std::string error = RunError(*MakePlayer(), body);
    EXPECT_TRUE(Has(error, "hostile:1: script ran too long: more than 1 ms in one step")) << body << "\n" << error;
  }
}

// The log takes a line of at most 1 KiB from a script and 64 KiB a second; the drop is said once.
TEST_F(ContainmentTest, ScriptOutputIsHeldToItsCaps) {
  MakeReady();
  auto player = MakePlayer();
  int seconds = 0;
  // With seconds at 0 the condition holds from the start, but no frame has asked yet. With seconds
  // at 1 it turns true at the 60th poll; at one poll a frame, the script stays waiting for 59
  // frames and goes on in the 60th, within the 61 stepped below.
  reg->commands->gate = [&] { return reg->commands->polls >= 60 * seconds; };
  player->Run(
      "function main()\n"
      "  print(('y'):rep(5000)) print('a\\0b', 'c') warn('w', ('z'):rep(2000))\n"
      "  for i = 1, 100 do print(('x'):rep(1000)) warn('loud') end\n"
      "  T.Wait() print('next second')\n"
      "end",
      "hostile");
  // Of the 5,000 bytes, 1,024 are kept and 3,976 are reported as cut. The warning joins 'w' and
  // 2,000 letters into 2,001 bytes, so 'w' and 1,023 letters stay and 977 go. A zero byte is
  // written as the two characters \0, so it cannot end the line early.
  EXPECT_TRUE(Logged(std::string(1024, 'y') + " [3976 more bytes cut]"));
  EXPECT_TRUE(Logged("a\\0b\tc"));
  EXPECT_TRUE(Logged("script warning: w" + std::string(1023, 'z') + " [977 more bytes cut]"));
  // 64 KiB hold some 65 of the hundred lines of 1,000 bytes.
  EXPECT_GT(LoggedCount(std::string(1000, 'x')), 60);
  // The range is loose because the three lines before the loop and the 'loud' warnings use up the
  // same allowance.
  EXPECT_LT(LoggedCount(std::string(1000, 'x')), 66);
  EXPECT_EQ(LoggedCount("hostile: script output over 65536 bytes a second: further print and warn lines are dropped"),
            1);
  // Lets a second of frames pass, after which the allowance is new and printing works again.
  seconds = 1;
  Step(61);
  EXPECT_TRUE(Logged("next second"));
}

// Smaller faults, each with the line the log must have.
TEST_F(ContainmentTest, CarelessScriptsGetAClearLine) {
  MakeReady();
  // Leaves '?' as the sole search path, the place where Lua puts the module's name, so that
  // 'nowhere' is looked up as written.
  luaEngine->ScriptLoader()->ModulePaths = {"?"};
  struct Case {
    std::string main;
    std::string line;
  };
  const std::vector<Case> cases{
      // The one-argument load read its own function as the chunk's name.
      {"T.Note(load('return 1')())", ""},
      {"error(setmetatable({}, {__tostring = function() error('no text') end}))",
       "hostile: (a table error object whose __tostring failed: hostile:1: no text)"},
      {"coroutine.yield()", "hostile:1: main yielded with no command waiting (as a bare coroutine.yield does)"},
      {"coroutine.wrap(function() T.Wait() end)()",
       "hostile:1: T.Wait waits, which only main's own thread can do, not a coroutine inside it"},
      {"require('nowhere')",
       "Cannot load script 'nowhere'. Scripts are text files read from the resource folder "
       "'Script/test'"},
  };
  reg->commands->gate = [] { return true; };
  for (const auto& c : cases) {
    luaEngine->DestroyPlayer("P");
    auto player = MakePlayer();
    player->Run("function main() T.Wait() " + c.main + " end", "hostile");
    logLines.clear();
    Step(2);
    auto errors = ErrorLines();
    // An empty line marks the script that must raise nothing. The continue is needed because the
    // checks after it read errors[0].
    if (c.line.empty()) {
      EXPECT_TRUE(errors.empty()) << c.main << "\n" << (errors.empty() ? "" : errors[0]);
      continue;
    }
    ASSERT_EQ(errors.size(), 1u) << c.main;
    EXPECT_TRUE(Has(errors[0], c.line)) << c.main << "\n" << errors[0];
    EXPECT_TRUE(Has(errors[0], "hostile:1:")) << errors[0];
  }
  // The sole note comes from the load case, which shows that its chunk really returned 1.
  EXPECT_EQ(Notes(), std::vector<double>{1});
}

TEST_F(ContainmentTest, GlobalsThatRaiseAreScriptErrors) {
  auto player = MakePlayer();
  // The chunk defines no main, so looking it up falls through to __index, which raises. That has
  // to come back as the script's error, and the player stays idle because nothing was started.
  std::string error = RunError(*player, "setmetatable(_G, {__index = function(_, k) error('no global ' .. k, 2) end})");
  EXPECT_TRUE(Has(error, "no global main")) << error;
  EXPECT_EQ(player->State(), State::IDLE);
}

TEST_F(ContainmentTest, RandomNumbersRepeatWithTheProgramsSeed) {
  // Returns a copy of the notes, so the first draw survives the Clear of the next one. A new
  // player is made for each draw, because a player already used would continue its own sequence.
  auto draw = [this](const std::string& tag) {
    Notes().clear();
    MakePlayer(tag)->Run("function main() T.Note(math.random(1, 1000000), math.random(1, 1000000)) end");
    return Notes();
  };
  auto first = draw("A");
  EXPECT_EQ(draw("B"), first);
  // The seed is read when a player is made, so changing it affects C, which is created afterwards.
  luaEngine->Limits.randomSeed += 1;
  EXPECT_NE(draw("C"), first);
}

TEST_F(ContainmentTest, ValuesCrossTheBoundaryWhole) {
  auto player = MakePlayer();
  // (1 << 53) + 1 is the first whole number a double cannot hold: passed through one it would come
  // back as 1 << 53. The length check catches a string cut at its zero byte, and the last assert
  // wants an integer result, since Lua prints a float zero as 0.0.
  EXPECT_EQ(RunError(*player,
                     "local i, s, f, b, n = T.Echo((1 << 53) + 1, 'a\\0b', 2.5, true, nil)\n"
                     "assert(math.type(i) == 'integer' and i == (1 << 53) + 1)\n"
                     "assert(s == 'a\\0b' and #s == 3)\n"
                     "assert(math.type(f) == 'float' and f == 2.5 and b == true and n == nil)\n"
                     "assert(tostring(T.Note(1)) == '0')"),
            "");
  EXPECT_TRUE(
      Has(RunError(*player, "T.Note(1, {})"), "hostile:1: T.Note: argument 2 must be a finite number, got table"));
}

// Numbers convert to a parameter's type as C++ converts them, a fraction toward zero; only what no value of
// the type stands for is the script's error.
TEST(ScriptArgsTest, NumbersConvertToTheParametersType) {
  // Builds an argument list of one value; arguments are numbered from 1, as in Lua.
  auto args = [](ScriptValue v) { return ScriptArgs("C", {{std::move(v), "number"}}); };
  for (auto [value, expected] :
       std::vector<std::pair<ScriptValue, int>>{{std::int64_t{500}, 500},
                                                {3.0, 3},
                                                {1000.0 / 3, 333},
                                                {1.5, 1},
                                                {-2.7, -2},
                                                {2147483647.9, 2147483647},
                                                {-2147483648.9, std::numeric_limits<int>::min()}})
    EXPECT_EQ(args(value).Int(1), expected) << testing::PrintToString(value);
  // 1 << 40 is too large for Int, yet it is a power of two and so exact as a float.
  EXPECT_EQ(args(std::int64_t{1} << 40).Float(1), 1099511627776.0f);
  EXPECT_EQ(args(2.5).Float(1), 2.5f);
  EXPECT_EQ(args(-3.4e38).Float(1), -3.4e38f);
  EXPECT_EQ(args(1e300).Number(1), 1e300);
}

TEST(ScriptArgsTest, AnArgumentNoValueOfTheTypeStandsForIsTheScriptsErrorNamingIt) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // The values sit just outside what the types hold: 2147483648 is one past the largest int, and
  // 1e39 is finite as a double but beyond a float. The list has seven entries, so reading argument
  // 8 must report no value.
  ScriptArgs args("STG.Wait", {{std::string("x"), "string"},
                               {std::numeric_limits<double>::quiet_NaN(), "number"},
                               {kInf, "number"},
                               {-kInf, "number"},
                               {2147483648.0, "number"},
                               {std::int64_t{1} << 40, "number"},
                               {1e39, "number"}});
  struct Case {
    std::function<void()> read;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {[&] { args.Int(1); }, "STG.Wait: argument 1 must be a 32-bit integer, got string"},
           {[&] { args.Int(2); }, "STG.Wait: argument 2 must be a 32-bit integer, got number nan"},
           {[&] { args.Int(3); }, "STG.Wait: argument 3 must be a 32-bit integer, got number inf"},
           {[&] { args.Float(4); }, "STG.Wait: argument 4 must be a finite number within ±3.4e38, got number -inf"},
           {[&] { args.Int(5); }, "STG.Wait: argument 5 must be a 32-bit integer, got number 2147483648"},
           {[&] { args.Int(6); }, "STG.Wait: argument 6 must be a 32-bit integer, got number 1099511627776"},
           {[&] { args.Float(7); }, "STG.Wait: argument 7 must be a finite number within ±3.4e38, got number 1e+39"},
           {[&] { args.Number(3); }, "STG.Wait: argument 3 must be a finite number, got number inf"},
           {[&] { args.Number(8); }, "STG.Wait: argument 8 must be a finite number, got no value"},
           {[&] { args.String(2); }, "STG.Wait: argument 2 must be a string, got number nan"},
       }) {
    try {
      c.read();
      ADD_FAILURE() << "no error: " << c.message;
    } catch (const ScriptArgumentError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // The failed reads before this must leave the arguments as they were.
  EXPECT_EQ(args.String(1), "x");
}

TEST_F(ContainmentTest, ThrowingWaitConditionStopsItsPlayerWithOneLine) {
  MakeReady();
  auto player = MakePlayer();
  // A C++ exception from the wait condition, not a Lua error. It must stop the player in the first
  // frame; if the condition were asked again, the five frames would give more than one line.
  reg->commands->gate = []() -> bool { throw std::runtime_error("broken gate"); };
  player->Run("function main() T.Wait() end", "hostile");
  Step(5);
  auto errors = ErrorLines();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(Has(errors[0], "hostile") && Has(errors[0], "broken gate")) << errors[0];
  EXPECT_EQ(player->State(), State::STOP);
}

TEST_F(ContainmentTest, WarningsGoToTheLog) {
  auto player = MakePlayer();
  // Lua treats a lone warning that starts with '@' as a control message, so '@on' must not appear
  // as text, while the pieces of an ordinary warning are joined.
  player->Run("warn('careful', ' now') warn('@on') function main() end");
  EXPECT_TRUE(Logged("script warning: careful now"));
  EXPECT_EQ(LoggedCount("script warning: @on"), 0);
}

TEST_F(ContainmentTest, ErrorsCarryNameLineAndTraceback) {
  MakeReady();
  auto player = MakePlayer();
  std::string error =
      RunError(*player, "local function inner()\n  error('bad wave')\nend\nfunction main() inner() end");
  EXPECT_TRUE(Has(error, "hostile:2: bad wave")) << error;
  EXPECT_TRUE(Has(error, "stack traceback:") && Has(error, "hostile:4: in function 'main'")) << error;
  struct Case {
    std::string raise;
    std::string shown;
  };
  // Lua adds a position to string messages only, so for these values the chunk's name stands
  // without a line number.
  for (const Case& c : std::vector<Case>{{"error({})", "table: "},
                                         {"error(setmetatable({}, {__tostring = function() return 'odd' end}))", "odd"},
                                         {"error(42)", "42"}}) {
    EXPECT_TRUE(Has(RunError(*player, "function main() " + c.raise + " end"), "hostile: " + c.shown)) << c.raise;
    reg->commands->gate = [] { return true; };
    player->Run("function main() T.Wait() " + c.raise + " end", "hostile");
    logLines.clear();
    Step();
    auto errors = ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << c.raise;
    EXPECT_TRUE(Has(errors[0], "hostile: " + c.shown) && Has(errors[0], "in function 'main'")) << errors[0];
  }
}

}  // namespace
}  // namespace script_test
