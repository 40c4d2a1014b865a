#include <vector>

#include "engine/render/Renderer.h"
#include "library/DebugConsoleHook.h"
#include "support/EngineFixture.h"

namespace {

// Keeps the text lines it is asked to draw in white (the readable copy, not its shadow).
class TextRecorder : public engine::Renderer {
 public:
  struct Line {
    std::string text;
    engine::RectF box;
    float size;
  };
  std::vector<Line> lines;

  void FillRect(const engine::RectF&, engine::Color, float) override {}
  void FillCircle(engine::Vec2, float, engine::Color) override {}
  void FillTriangles(std::span<const engine::Vertex>) override {}
  void DrawPicture(const engine::Picture&, const engine::RectF&, const engine::RectF&, engine::Color) override {}
  void DrawText(std::string_view utf8, const engine::TextStyle& style, const engine::RectF& box,
                engine::Color color) override {
    if (color == engine::Color::White()) lines.push_back({std::string(utf8), box, style.size});
  }
  void PushClip(const engine::RectF&) override {}
  void PopClip() override {}
};

class DebugConsoleHookTest : public testing_support::EngineFixture {
 protected:
  gamelib::DebugConsoleHook& MakeConsole(engine::GameObject& parent) {
    return parent.AddChild("Console").AddComponent<gamelib::DebugConsoleHook>();
  }
  std::vector<TextRecorder::Line> Drawn() {
    TextRecorder recorder;
    eng->Draw(recorder);
    return recorder.lines;
  }
};

TEST_F(DebugConsoleHookTest, KeepsOnlyErrorLines) {
  auto& console = MakeConsole(world().Root());
  engine::Log::Info("plain");
  engine::Log::Warning("warned");
  engine::Log::Error("broken");
  engine::Log::ErrorFormat("broken {0}", 2);
  console.HandleLog("with trace", "at Foo()", engine::LogLevel::Error);
  EXPECT_EQ(console.Messages(), (std::deque<std::string>{"broken", "broken 2", "with trace"}));
}

TEST_F(DebugConsoleHookTest, AfterThirtyErrorsShowsTheLastTwentyThreeOldestFirst) {
  MakeConsole(world().Root());
  for (int i = 0; i < 30; ++i) engine::Log::Error("error " + std::to_string(i));
  auto lines = Drawn();
  ASSERT_EQ(lines.size(), 23u);
  const float scale = 1920.0f / 2048;  // the 1152 x 2048 layout on the 1080 x 1920 canvas
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].text, "error " + std::to_string(i + 7));
    EXPECT_FLOAT_EQ(lines[i].box.y, 90 * i * scale);
    EXPECT_FLOAT_EQ(lines[i].box.h, 70 * scale);
  }
  EXPECT_FLOAT_EQ(lines[0].box.x, 0);
  EXPECT_FLOAT_EQ(lines[0].box.w, 3100 * 1080.0f / 1152);
  EXPECT_FLOAT_EQ(lines[0].size, 40 * scale);
}

TEST_F(DebugConsoleHookTest, DrawsWhereverItSitsButOnlyWhileActive) {
  auto& holder = world().CreateObject("Deep").AddChild("Deeper");
  holder.rect.sizeDelta = {10, 10};
  MakeConsole(holder);
  engine::Log::Error("visible");
  EXPECT_EQ(Drawn().size(), 1u);
  holder.SetActive(false);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(DebugConsoleHookTest, StopsListeningOnceDestroyed) {
  auto& console = MakeConsole(world().Root());
  console.gameObject().Destroy();
  Step();
  engine::Log::Error("after");  // would reach freed memory if the listener stayed
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace
