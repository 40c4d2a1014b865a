/*
 * Sends lines through the engine's log and checks which of them a DebugConsoleHook keeps and what
 * it draws. The console listens to the log, so each test makes it before logging. Drawing goes to
 * a recorder in place of a screen, which notes texts, boxes and the order of calls. Drawing does
 * not need a Step(), but carrying out a destruction does.
 */
#include <vector>

#include "engine/render/Renderer.h"
#include "library/DebugConsoleHook.h"
#include "support/EngineFixture.h"

namespace {

// Keeps what it is asked to draw, in order: text lines in white (the console's), and filled rectangles.
class TextRecorder : public engine::Renderer {
 public:
  struct Line {
    std::string text;
    engine::RectF box;
    float size;
  };
  std::vector<Line> lines;
  std::vector<std::string> calls;  // "rect" or the line's text
  std::vector<engine::RectF> rects;

  // The colour and the last argument are dropped, as the tests compare only places and order.
  void FillRect(const engine::RectF& rect, engine::Color, float) override {
    rects.push_back(rect);
    calls.emplace_back("rect");
  }
  void FillCircle(engine::Vec2, float, engine::Color) override {}
  void FillTriangles(std::span<const engine::Vertex>) override {}
  void DrawPicture(const engine::Picture&, const engine::RectF&, const engine::RectF&, engine::Color) override {}
  void DrawText(std::string_view utf8, const engine::TextStyle& style, const engine::RectF& box,
                engine::Color color) override {
    // Text in another colour stays out of calls as well as lines, so the exact count of calls
    // checked below covers only rectangles and white text.
    if (color != engine::Color::White()) return;
    // The text is copied because a string_view does not own its characters, and the records are
    // read after the drawing is over.
    lines.push_back({std::string(utf8), box, style.size});
    calls.emplace_back(utf8);
  }
  void PushClip(const engine::RectF&) override {}
  void PopClip() override {}
};

class DebugConsoleHookTest : public testing_support::EngineFixture {
 protected:
  gamelib::DebugConsoleHook& MakeConsole(engine::GameObject& parent) {
    return parent.AddChild("Console").AddComponent<gamelib::DebugConsoleHook>();
  }
  TextRecorder Draw() {
    // A fresh recorder for each call lets a test draw several times and compare one drawing, not
    // the sum of them.
    TextRecorder recorder;
    eng->Draw(recorder);
    return recorder;
  }
  std::vector<TextRecorder::Line> Drawn() { return Draw().lines; }
};

TEST_F(DebugConsoleHookTest, KeepsOnlyErrorLines) {
  auto& console = MakeConsole(world().Root());
  engine::Log::Info("plain");
  engine::Log::Warning("warned");
  engine::Log::Error("broken");
  engine::Log::ErrorFormat("broken {0}", 2);
  // Called directly, past the log, to pass a trace as well; only the message is kept and "at
  // Foo()" is not.
  console.HandleLog("with trace", "at Foo()", engine::LogLevel::Error);
  EXPECT_EQ(console.Messages(), (std::deque<std::string>{"broken", "broken 2", "with trace"}));
}

TEST_F(DebugConsoleHookTest, KeepsTheLastTwentyThreeErrorsAndDrawsTheNewestLinesThatFit) {
  auto& console = MakeConsole(world().Root());
  for (int i = 0; i < 30; ++i) engine::Log::Error("error " + std::to_string(i));
  // Errors 0 to 29 are logged, so keeping 23 drops 0 to 6 and leaves error 7 in front.
  EXPECT_EQ(console.Messages().size(), 23u);
  EXPECT_EQ(console.Messages().front(), "error 7");
  auto lines = Drawn();
  ASSERT_EQ(lines.size(), gamelib::DebugConsoleHook::kMaxLines);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The newest message is error 29, so a first line of error 10 means 20 lines are drawn, the
    // oldest of them on top.
    EXPECT_EQ(lines[i].text, "error " + std::to_string(i + 10));
    EXPECT_FLOAT_EQ(lines[i].box.y, gamelib::DebugConsoleHook::kMargin + gamelib::DebugConsoleHook::kLineStep * i);
  }
}

// A script's error as the log has it: a long first line, then a traceback of tabbed lines.
TEST_F(DebugConsoleHookTest, WrapsLongLinesAndExpandsTabsOnABackingOverEverythingElse) {
  MakeConsole(world().Root());
  // A drawing of the GUI pass, subscribed after the console.
  auto late = eng->GuiSignal().Subscribe([](engine::Renderer* renderer) {
    renderer->FillRect({0, 0, 10, 10}, engine::Color::Black());
  });
  // The first expected line is 62 characters long and the next word would make it 66, so it must
  // break there. The 60 x's hold no blank and take 62 cells with their indent, which gives them a
  // line to themselves. A changed console width or font size can shift these breaks.
  const std::string where =
      "stage.lua:12: attempt to index a nil value (global 'enemies'), and more words " + std::string(60, 'x');
  engine::Log::Error(where + "\nstack traceback:\n\t[C]: in ?\n\tstage.lua:12: in function 'main'");
  TextRecorder drawn = Draw();
  std::vector<std::string> texts;
  for (const auto& line : drawn.lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "stage.lua:12: attempt to index a nil value (global 'enemies'),",
                       "  and more words",
                       "  " + std::string(60, 'x'),
                       "stack traceback:",
                       "    [C]: in ?",
                       "    stage.lua:12: in function 'main'",
                   }));
  // The backing is drawn after the rest of the GUI and reaches below the last line.
  ASSERT_EQ(drawn.calls.size(), 2 + texts.size());
  EXPECT_EQ(drawn.calls[0], "rect");
  EXPECT_EQ(drawn.calls[1], "rect");
  // rects[0] is the 10 by 10 square of the late subscriber, so the backing is at index 1.
  EXPECT_FLOAT_EQ(drawn.rects[1].w, 1080);
  EXPECT_GE(drawn.rects[1].h, drawn.lines.back().box.y + gamelib::DebugConsoleHook::kLineStep);
  EXPECT_EQ(drawn.calls[2], texts[0]);
}

TEST_F(DebugConsoleHookTest, ClearedItDrawsNothingUntilTheNextError) {
  auto& console = MakeConsole(world().Root());
  engine::Log::Error("old");
  console.Clear();
  EXPECT_TRUE(console.Messages().empty());
  // The calls are checked and not just the lines, because the backing must go away with the text.
  EXPECT_TRUE(Draw().calls.empty());
  engine::Log::Error("new");
  ASSERT_EQ(Drawn().size(), 1u);
  EXPECT_EQ(Drawn()[0].text, "new");
}

TEST_F(DebugConsoleHookTest, DrawsWhereverItSitsButOnlyWhileActive) {
  auto& holder = world().CreateObject("Deep").AddChild("Deeper");
  // The parent is far smaller than a line of text, and the console must draw all the same.
  holder.rect.sizeDelta = {10, 10};
  MakeConsole(holder);
  engine::Log::Error("visible");
  EXPECT_EQ(Drawn().size(), 1u);
  // The parent is switched off, not the console's own object, so the console must heed the state
  // it gets from above.
  holder.SetActive(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(DebugConsoleHookTest, StopsListeningOnceDestroyed) {
  auto& console = MakeConsole(world().Root());
  console.gameObject().Destroy();
  // Destroy() only marks the object; the step carries it out, so the error comes when the
  // component is really gone.
  Step();
  engine::Log::Error("after");  // would reach freed memory if the listener stayed
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
