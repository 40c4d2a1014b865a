/*
 * Feeds queued pointer and wheel events to a scrolling text view and checks the offset it ends
 * with and where the text's top edge lands. The fixture builds a view with a text child, and each
 * test fills that text and steps a frame before it judges anything, so the new text has been
 * measured by then. Offsets grow as the content moves up, so the text's top is the negative of the
 * offset.
 */
#include <string>

#include "engine/core/RectMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/ui/DragScroll.h"
#include "support/EngineFixture.h"

namespace {

// A 400 x 300 view at the top-left of the canvas with a 30-pixel text inside.
class DragScrollTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::GameObject& view = world().CreateObject("View");
    view.rect = engine::RectTransform::Box({0, 0}, {0, 0}, {400, 300}, {0, 0});
    view.AddComponent<engine::RectMask>();
    view.AddComponent<engine::Image>().color = engine::Color::Clear();
    scroll = &view.AddComponent<game::DragScroll>();
    text = &view.AddChild("Text").AddComponent<engine::Text>();
    text->style.size = 30;
    scroll->content = text;
  }
  void Lines(int n) {
    text->text.clear();
    for (int i = 0; i < n; ++i) text->text += "line " + std::to_string(i) + "\n";
    Step();
  }
  // Drags from (200, fromY) to (200, toY) in one move.
  void Drag(float fromY, float toY) {
    // The whole gesture is queued before the single Step, so press, move and release are handled
    // in one frame.
    eng->QueuePointer({engine::PointerPhase::Down, {200, fromY}});
    eng->QueuePointer({engine::PointerPhase::Move, {200, toY}});
    eng->QueuePointer({engine::PointerPhase::Up, {200, toY}});
    Step();
  }
  float TextTop() { return text->gameObject().WorldRect().y; }

  game::DragScroll* scroll = nullptr;
  engine::Text* text = nullptr;
};

TEST_F(DragScrollTest, ATallTextFollowsTheDragWithinItsEnds) {
  Lines(40);
  ASSERT_GT(scroll->MaxOffset(), 1000);
  Drag(250, 150);
  EXPECT_FLOAT_EQ(scroll->Offset(), 100);
  EXPECT_FLOAT_EQ(TextTop(), -100);
  // Moving down by 80 takes the offset from 100 to 20; the next drag, 240 down, would give -220
  // and stops at 0.
  Drag(200, 280);
  EXPECT_FLOAT_EQ(scroll->Offset(), 20);
  Drag(50, 290);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0) << "not past the top";
  // Each pass asks for 280 more, 5600 in all, which is more than 40 lines can scroll.
  for (int i = 0; i < 20; ++i) Drag(290, 10);
  EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset()) << "not past the bottom";
}

TEST_F(DragScrollTest, TheWheelScrollsTheViewUnderThePointerWithinItsEnds) {
  Lines(40);
  auto scrollAt = [&](engine::Vec2 pos, float dy) {
    eng->QueueScroll({pos, dy});
    Step();
  };
  scrollAt({200, 150}, 120);
  EXPECT_FLOAT_EQ(scroll->Offset(), 120);
  EXPECT_FLOAT_EQ(TextTop(), -120);
  // The view ends at x = 400, so a pointer at 600 must leave the 120 alone.
  scrollAt({600, 150}, 120);
  EXPECT_FLOAT_EQ(scroll->Offset(), 120) << "outside the view";
  scrollAt({200, 150}, -500);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0);
  scrollAt({200, 150}, 1e6f);
  EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
}

TEST_F(DragScrollTest, AShortTextStaysAndANewTextStartsAtTheTop) {
  Lines(3);
  Drag(250, 50);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0);
  Lines(40);
  Drag(250, 50);
  EXPECT_GT(scroll->Offset(), 0);
  Lines(41);
  EXPECT_FLOAT_EQ(scroll->Offset(), 0);
  EXPECT_FLOAT_EQ(TextTop(), 0);
}

TEST_F(DragScrollTest, LongLinesCountAsWrapped) {
  text->text = std::string(200, 'x');  // about 3600 pixels wide at 30 px in a 400-pixel view
  Step();
  float wrapped = text->gameObject().rect.sizeDelta.y;
  text->text = std::string(1, 'x');  // not = "x": GCC 12's -Wrestrict misfires on it in a Release build
  Step();
  // About 3600 pixels in a 400-pixel view make nine rows; comparing with the height of one row
  // keeps the font's line height out of the test.
  EXPECT_GE(wrapped, 9 * text->gameObject().rect.sizeDelta.y);
}

}  // namespace
