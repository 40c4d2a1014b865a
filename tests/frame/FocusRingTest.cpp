#include <string>

#include "engine/core/PointerTarget.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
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

// Tab walks every stop in turn: it brings the focus to any control a test names.
class ArrowTest : public FocusRingTest {
 protected:
  void FocusOn(const std::string& query) {
    const engine::GameObject& target = Obj(query);
    for (int i = 0; i < 40 && !(Navigator().Focused() && &Navigator().Focused()->gameObject() == &target); ++i)
      Key(engine::Key::Tab);
    ASSERT_TRUE(Navigator().Focused() && &Navigator().Focused()->gameObject() == &target) << query;
  }
  std::string FocusedName() {
    engine::PointerTarget* t = Navigator().Focused();
    return t ? t->gameObject().Name() : "none";
  }
};

// Each arrow goes to the nearest control in its direction, measured between edges: a row of tabs right above
// a wide button leads to it from every column, nothing lies beside that button, and a wide field between tabs
// and switches is a stop both ways.
TEST_F(ArrowTest, ArrowsMoveToTheNearestControlThatWay) {
  using K = engine::Key;
  using game::eSceneType;
  struct Case {
    eSceneType screen;
    const char* from;
    K key;
    const char* to;
  };
  const Case cases[] = {
      {eSceneType::SELECT, "GameMode/Buttons0", K::Down, "GameStartButton"},
      {eSceneType::SELECT, "GameMode/Buttons1", K::Down, "GameStartButton"},
      {eSceneType::SELECT, "GameMode/Buttons3", K::Down, "GameStartButton"},
      {eSceneType::SELECT, "GameMode/Buttons3", K::Right, "GameMode/Buttons3"},
      {eSceneType::SELECT, "GameMode/Buttons2", K::Left, "GameMode/Buttons1"},
      {eSceneType::SELECT, "GameMode/Buttons0", K::Up, "Difficulty/Buttons0"},
      {eSceneType::SELECT, "GameStartButton", K::Right, "GameStartButton"},
      {eSceneType::SELECT, "GameStartButton", K::Left, "GameStartButton"},
      {eSceneType::SELECT, "GameStartButton", K::Up, "GameMode/Buttons1"},
      {eSceneType::SELECT, "GameStartButton", K::Down, "UIFotter/Buttons1"},
      {eSceneType::SELECT, "UIFotter/Buttons0", K::Up, "GameStartButton"},
      {eSceneType::SELECT, "UIFotter/Buttons3", K::Up, "GameStartButton"},
      {eSceneType::SELECT, "Game/Buttons0", K::Up, "BackButton"},
      {eSceneType::CONFIG, "Language/Buttons1", K::Down, "PlayerNameField"},
      {eSceneType::CONFIG, "PlayerNameField", K::Down, "Bgm"},
      {eSceneType::CONFIG, "Se", K::Up, "Bgm"},
      {eSceneType::CONFIG, "Bgm", K::Up, "PlayerNameField"},
      {eSceneType::CONFIG, "PlayerNameField", K::Up, "Language/Buttons0"},
  };
  // The select screen as the card game has it; the quiz's practice row has arrows of its own (PracticePanelTest).
  GoTo(eSceneType::SELECT);
  TapAndStep("SceneSelect/Game/Buttons1", 1);
  for (const Case& c : cases) {
    if (Manager().CurrentScene != c.screen) GoTo(c.screen);
    FocusOn(c.from);
    Key(c.key);
    EXPECT_EQ(Navigator().Focused(), Obj(c.to).GetComponent<engine::PointerTarget>())
        << c.from << " key " << static_cast<int>(c.key) << " went to " << FocusedName();
  }
}

// The title's tap area covers the screen: the ring goes around its label, on screen, and the arrows start there.
TEST_F(ArrowTest, TheTitlesRingShowsAroundTheStartLabel) {
  Step(30);
  Key(engine::Key::Tab);
  ASSERT_EQ(FocusedName(), "TapToStart");
  const auto ring = Navigator().RingFrame();
  ASSERT_TRUE(ring);
  EXPECT_EQ(*ring, Obj("SceneTitle/TapToStartLabel").WorldRect());
  const engine::RectF canvas = engine::World::Canvas();
  EXPECT_TRUE(ring->x > 0 && ring->y > 0 && ring->x + ring->w < canvas.w && ring->y + ring->h < canvas.h);
  Key(engine::Key::Down);
  EXPECT_EQ(FocusedName(), "PrivacyPolicyButton");
  Key(engine::Key::Up);
  EXPECT_EQ(FocusedName(), "TapToStart");
}

// On the card board the first key lands on a card, not on the help or pause button beside the board.
TEST_F(ArrowTest, TheFirstArrowOnTheCardBoardLandsOnACard) {
  BuildWithGame("cards");
  GoTo(game::eSceneType::GAME);
  Step(200);
  ASSERT_TRUE(Obj("BoardGrid/Cards0").ActiveInHierarchy());
  Key(engine::Key::Right);
  EXPECT_EQ(FocusedName(), "Cards0");
  Key(engine::Key::Right);
  EXPECT_EQ(FocusedName(), "Cards1");
}

// The result comes up over the operator that had the focus: the ring moves to RETRY, never marking a button
// that Enter would not press, and Enter retries.
TEST_F(ArrowTest, AResultOverTheFocusedButtonTakesTheRingToRetry) {
  GoTo(game::eSceneType::GAME);
  Step(120);
  FocusOn("ButtonPlus");
  Step(70 * 60);
  ASSERT_TRUE(Obj("SceneResult").ActiveInHierarchy());
  EXPECT_EQ(FocusedName(), "RetryButton");
  const auto ring = Navigator().RingFrame();
  ASSERT_TRUE(ring);
  EXPECT_EQ(*ring, Obj("RetryButton").WorldRect());
  Key(engine::Key::Return);
  Step(60);
  EXPECT_FALSE(Obj("SceneResult").ActiveInHierarchy());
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
