#include "engine/core/PointerTarget.h"
#include "engine/ui/FocusNavigator.h"
#include "frame/AppFixture.h"

namespace {

// The ring is the keyboard's: a mouse player, or one who turns back to the mouse, never sees it.
class FocusRingTest : public testing_support::AppFixture {
 protected:
  engine::FocusNavigator& Navigator() { return *world().Root().GetComponentInChildren<engine::FocusNavigator>(); }
  void Key(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
    Step(2);
  }
};

TEST_F(FocusRingTest, ShowsFromTheFirstKeyAndGoesWithAPointerPress) {
  GoTo(game::eSceneType::CONFIG);
  EXPECT_FALSE(Navigator().RingShown());
  Key(engine::Key::Tab);
  ASSERT_TRUE(Navigator().RingShown());
  for (engine::PointerTarget* t : Navigator().Reachable())
    EXPECT_TRUE(t->gameObject().ActiveInHierarchy()) << t->gameObject().Name();

  // Space presses the focused tab as a tap would, and the ring stays for the next key.
  Key(engine::Key::Space);
  EXPECT_TRUE(Navigator().RingShown());
  TapAndStep("SceneConfig/Bgm");
  EXPECT_FALSE(Navigator().RingShown());
}

TEST_F(FocusRingTest, ShiftTabWalksTheStopsBackwards) {
  GoTo(game::eSceneType::CONFIG);
  Key(engine::Key::Tab);  // the first key only shows the ring on the screen's first stop
  const engine::PointerTarget* first = Navigator().Focused();
  ASSERT_NE(first, nullptr);
  Key(engine::Key::Tab);
  const engine::PointerTarget* second = Navigator().Focused();
  EXPECT_NE(second, first);
  Key(engine::Key::BackTab);
  EXPECT_EQ(Navigator().Focused(), first);
  Key(engine::Key::BackTab);  // back from the first stop wraps to the last
  EXPECT_EQ(Navigator().Focused(), Navigator().Reachable().back());
}

// The puzzle slides and the shooter steers with the arrows: while either plays, they do not move the ring.
class ArrowGamesTest : public FocusRingTest, public testing::WithParamInterface<const char*> {
 protected:
  ArrowGamesTest() { startGame = GetParam(); }
};

TEST_P(ArrowGamesTest, ArrowsPlayTheGameAndTabStillMovesTheFocus) {
  GoTo(game::eSceneType::GAME);
  Step(60);
  for (engine::Key key : {engine::Key::Left, engine::Key::Up, engine::Key::Right, engine::Key::Down}) Key(key);
  EXPECT_FALSE(Navigator().RingShown());
  Key(engine::Key::Tab);
  EXPECT_TRUE(Navigator().RingShown());
  GoTo(game::eSceneType::TITLE);
  Key(engine::Key::Right);  // the claim ends with the screen
  EXPECT_TRUE(Navigator().RingShown());
}

INSTANTIATE_TEST_SUITE_P(PuzzleAndShooter, ArrowGamesTest, testing::Values("puzzle", "shooter"));

}  // namespace
