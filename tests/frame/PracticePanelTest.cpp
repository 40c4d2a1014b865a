/*
 * Works the quiz's practice panel on the select screen by taps and keys, and checks that a choice
 * shows in the tab colours, in the set-up's text form and in the note on the row. One test
 * restarts the app to find the same choices again. The keyboard tests first walk with Tab to a
 * known control, because what an arrow or Return does depends on where the focus stands.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/core/PointerTarget.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"
#include "frame/scenes/SceneSelect.h"
#include "text/TextDatabase.h"

namespace {

using game::eSceneType;

// The quiz's practice set-up on the mode-select screen.
class PracticePanelTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GoTo(eSceneType::SELECT);
  }
  bool Shown(const std::string& query) { return Obj(query).ActiveInHierarchy(); }
  std::string RowNote() { return Obj("SceneSelect/PracticeRowNote").GetComponent<engine::Text>()->text; }
  // Reads the colour the player sees, not the stored choice, so a tab that was not redrawn after a
  // change fails here.
  bool On(const std::string& tab) {
    return Obj("PracticePanel/" + tab).GetComponent<engine::Image>()->color == game::SceneSelect::SELECT_COLOR;
  }
  // A failed ASSERT leaves only this helper: the calling test records the failure and carries on.
  void OpenPanel() {
    TapAndStep("SceneSelect/PracticeButton");
    ASSERT_TRUE(Shown("PracticePanel"));
  }
  void Key(engine::Key key) {
    eng->QueueKey({key, true});
    eng->QueueKey({key, false});
    Step(2);
  }
  engine::FocusNavigator& Navigator() { return *world().Root().GetComponentInChildren<engine::FocusNavigator>(); }
};

TEST_F(PracticePanelTest, ThePracticeRowStandsInTheNotesPlaceForTheQuizOnly) {
  EXPECT_TRUE(Shown("SceneSelect/PracticeRow"));
  EXPECT_FALSE(Shown("SceneSelect/GameNote"));
  EXPECT_EQ(RowNote(), "The quiz ignores these choices: a round is 60 seconds.");
  EXPECT_FALSE(Shown("PracticePanel"));
  TapAndStep("SceneSelect/Game/Buttons1", 1);  // the cards
  EXPECT_FALSE(Shown("SceneSelect/PracticeRow"));
  EXPECT_TRUE(Shown("SceneSelect/GameNote"));
  // Back to the quiz, to see that the swap is undone and not just made once.
  TapAndStep("SceneSelect/Game/Buttons0", 1);
  EXPECT_TRUE(Shown("SceneSelect/PracticeRow"));
}

// Every change is kept at once: in the run's choice, in the settings file for the next run, and in the row.
TEST_F(PracticePanelTest, ASetUpIsStoredAsItChangesAndTheNextRunStartsWithIt) {
  OpenPanel();
  EXPECT_TRUE(On("Round/Buttons0")) << "the standard round until the player picks practice";
  // All four operators start on, so tapping buttons 0 and 2 turns those two off and leaves minus
  // and divide, the "ops=-/" below. The other taps give max=20, untimed and whole.
  for (const char* tap :
       {"Round/Buttons1", "Operators/Buttons0", "Operators/Buttons2", "Largest/Buttons1", "Time/Buttons2", "Whole"})
    TapAndStep(std::string("PracticePanel/") + tap, 2);
  EXPECT_TRUE(Info().PracticeOn);
  EXPECT_EQ(Info().Practice.ToString(), "ops=-/,max=20,whole,untimed");
  TapAndStep("PracticePanel/PracticeDone");
  EXPECT_FALSE(Shown("PracticePanel"));
  EXPECT_EQ(Manager().CurrentScene, eSceneType::SELECT);
  EXPECT_EQ(RowNote(), "Practice  \u00b7  \u2212 \u00f7  \u00b7  up to 20  \u00b7  whole \u00f7  \u00b7  Untimed");

  Restart();
  EXPECT_TRUE(Info().PracticeOn);
  EXPECT_EQ(Info().Practice.ToString(), "ops=-/,max=20,whole,untimed");
  // The restarted app does not open on the select screen, so it has to be entered again before the
  // panel can be opened.
  GoTo(eSceneType::SELECT);
  OpenPanel();
  EXPECT_TRUE(On("Round/Buttons1"));
  EXPECT_EQ((std::vector<bool>{On("Operators/Buttons0"), On("Operators/Buttons1"), On("Operators/Buttons2"),
                               On("Operators/Buttons3")}),
            (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(On("Largest/Buttons1"));
  EXPECT_TRUE(On("Time/Buttons2"));
  // The start plays the practice round.
  TapAndStep("PracticePanel/PracticeDone");
  TapAndStep("SceneSelect/GameStartButton", 30);
  EXPECT_TRUE(Shown("SceneGameNumbrook/PracticeLabel"));
  // Plus was turned off in the set-up, so its missing button shows that the choice of operators
  // reached the round.
  EXPECT_FALSE(Shown("SceneGameNumbrook/ButtonPlus"));
}

TEST_F(PracticePanelTest, TheLastOperatorOnStaysOn) {
  OpenPanel();
  // The first three taps each turn an operator off; the fourth meets the only one left and is
  // refused. The text form then names the operators alone, since the choices still at their
  // defaults are left out of it.
  for (int op = 0; op < 4; ++op) TapAndStep("PracticePanel/Operators/Buttons" + std::to_string(op), 2);
  EXPECT_TRUE(On("Operators/Buttons3"));
  EXPECT_EQ(Info().Practice.ToString(), "ops=/");
}

// The row lies across the screen between the mode tabs and the start: the arrows pass through it both ways.
TEST_F(PracticePanelTest, TheArrowsGoThroughThePracticeRow) {
  // Both outer tabs lead down to the row, but the way up from it goes to Buttons1 whichever tab
  // the focus came from.
  struct Case {
    const char* from;
    engine::Key key;
    const char* to;
  } cases[] = {{"GameMode/Buttons0", engine::Key::Down, "PracticeButton"},
               {"GameMode/Buttons3", engine::Key::Down, "PracticeButton"},
               {"PracticeButton", engine::Key::Down, "GameStartButton"},
               {"GameStartButton", engine::Key::Up, "PracticeButton"},
               {"PracticeButton", engine::Key::Up, "GameMode/Buttons1"}};
  // The first key only brings up the ring; the Tabs in the loop then move it.
  Key(engine::Key::Tab);
  for (const Case& c : cases) {
    const engine::PointerTarget* from = Obj("SceneSelect/" + std::string(c.from)).GetComponent<engine::PointerTarget>();
    // The limit of 40 turns a control that Tab cannot reach into a failed ASSERT instead of an
    // endless loop.
    for (int i = 0; i < 40 && Navigator().Focused() != from; ++i) Key(engine::Key::Tab);
    ASSERT_EQ(Navigator().Focused(), from) << c.from;
    Key(c.key);
    EXPECT_EQ(Navigator().Focused(), Obj("SceneSelect/" + std::string(c.to)).GetComponent<engine::PointerTarget>())
        << c.from << " went to " << (Navigator().Focused() ? Navigator().Focused()->gameObject().Name() : "none");
  }
}

TEST_F(PracticePanelTest, TheKeyboardReachesEveryControlAndEscapeClosesThePanelOnly) {
  Key(engine::Key::Tab);
  for (int i = 0; i < 30 && !(Navigator().Focused() && Navigator().Focused()->gameObject().Name() == "PracticeButton");
       ++i)
    Key(engine::Key::Tab);
  Key(engine::Key::Return);
  ASSERT_TRUE(Shown("PracticePanel"));
  // Names are joined with the parent's because Buttons0 occurs in several groups, and a set takes
  // in the stops that Tab meets again on its next round.
  std::set<std::string> focused;
  for (int i = 0; i < 40; ++i) {
    Key(engine::Key::Tab);
    if (engine::PointerTarget* t = Navigator().Focused())
      focused.insert(t->gameObject().Parent()->Name() + "/" + t->gameObject().Name());
  }
  for (const char* control :
       {"Round/Buttons0", "Round/Buttons1", "Operators/Buttons0", "Operators/Buttons3", "Largest/Buttons0",
        "Largest/Buttons3", "Time/Buttons0", "Time/Buttons2", "WholeRow/Whole", "PracticeCard/PracticeDone"})
    EXPECT_TRUE(focused.count(control)) << control;
  EXPECT_FALSE(focused.count("SceneSelect/GameStartButton")) << "the panel keeps the focus to itself";
  Key(engine::Key::Escape);
  EXPECT_FALSE(Shown("PracticePanel"));
  EXPECT_EQ(Manager().CurrentScene, eSceneType::SELECT);
  // Half a second more would bring out a scene change that the same Escape had started behind the
  // closing panel.
  Step(30);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::SELECT);
  EXPECT_TRUE(Shown("BackButton"));
}

}  // namespace
