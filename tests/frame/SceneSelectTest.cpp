/*
 * Follows a choice on the select screen from the tapped tab to the game that opens. A tab's tint
 * tells what is selected, Info() tells what the start button stored, and the scene manager tells
 * which screen came up. The second fixture adds the row of games, where starting can also replace
 * the screen in the GAME slot. Both fixtures enter the select screen in SetUp(), so a test that
 * builds a new engine must go there again.
 */
#include "app/GameTable.h"
#include "engine/core/PointerTarget.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AppFixture.h"
#include "frame/GameScene.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/HowToPlay.h"
#include "text/TextDatabase.h"

namespace {

using app::GameTable;
using concent::eGameDifficulty;
using concent::eGameMode;
using concent::eGameModeSelect;
using concent::eGameTime;
using game::eSceneType;
using Strings = std::vector<std::string>;

class SceneSelectTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    GoTo(eSceneType::SELECT);
  }
  engine::Color TabColor(const std::string& query) {
    return Obj("SceneSelect/" + query).GetComponent<engine::Image>()->color;
  }
  // Which tabs of a group show the selected tint.
  std::vector<bool> Selected(const std::string& group) {
    std::vector<bool> on;
    // Counts up until a name is not found, so it fits a group of any size but needs numbering
    // without gaps. A group that does not exist gives an empty list, which fails a comparison with
    // the expected tabs.
    for (int i = 0; world().Find("SceneSelect/" + group + "/Buttons" + std::to_string(i)); ++i) {
      engine::Color c = TabColor(group + "/Buttons" + std::to_string(i));
      // Rules out a third colour, so false in the list means an untinted tab.
      EXPECT_TRUE(c == game::SceneSelect::SELECT_COLOR || c == engine::Color::White());
      on.push_back(c == game::SceneSelect::SELECT_COLOR);
    }
    return on;
  }
};

TEST_F(SceneSelectTest, FirstVisitStartsTheOneMatchGameOnTheFirstDifficulty) {
  EXPECT_EQ(Selected("Difficulty"), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(Selected("GameMode"), (std::vector<bool>{true, false, false, false}));
  Info().GameMode = eGameMode::TIME_LIMIT;  // something to overwrite
  TapAndStep("SceneSelect/GameStartButton");
  EXPECT_EQ(Info().Difficulty, eGameDifficulty::EASY);
  EXPECT_EQ(Info().GameModeSelect, eGameModeSelect::NORMAL);
  EXPECT_EQ(Info().GameMode, eGameMode::ONE_MATCH);
  EXPECT_EQ(Info().GameTime, eGameTime::NONE);
  EXPECT_EQ(Manager().CurrentScene, eSceneType::GAME);
}

TEST_F(SceneSelectTest, StartAndBackWithoutASceneManagerSayWhatIsMissingAndStayOnTheScreen) {
  // The reference is taken before the registration is cleared, because the checks at the end still
  // need the manager object.
  game::SceneManager& manager = Manager();
  gamelib::InstanceHolder<game::SceneManager>::SetInstance(nullptr);
  TapAndStep("SceneSelect/GameStartButton");
  EXPECT_EQ(Info().GameMode, eGameMode::ONE_MATCH) << "the choice is still stored";
  TapAndStep("BackButton");
  // One line for the start button and one for the back button: both ask for the manager, and
  // neither gives up silently.
  EXPECT_EQ(LoggedCount("no game::SceneManager is registered"), 2);
  EXPECT_EQ(manager.CurrentScene, eSceneType::SELECT);
  EXPECT_TRUE(Obj("SceneSelect").ActiveInHierarchy());
}

TEST_F(SceneSelectTest, EachModeTabSetsItsModeAndTime) {
  // Tab 0 comes last on purpose. By then Info() holds the five-minute values of the pass before,
  // so ONE_MATCH, NONE and 0 seconds appear only if the start button overwrites all of them.
  struct Case {
    int tab;
    eGameMode mode;
    eGameTime time;
    float seconds;
  } cases[] = {{1, eGameMode::TIME_LIMIT, eGameTime::MIN_1, 60},
               {2, eGameMode::TIME_LIMIT, eGameTime::MIN_3, 180},
               {3, eGameMode::TIME_LIMIT, eGameTime::MIN_5, 300},
               {0, eGameMode::ONE_MATCH, eGameTime::NONE, 0}};
  for (const Case& c : cases) {
    // The pass before ended on the game screen, so the tabs have to be brought back before they
    // can be tapped.
    GoTo(eSceneType::SELECT);
    TapAndStep("SceneSelect/Difficulty/Buttons3", 1);
    TapAndStep("SceneSelect/GameMode/Buttons" + std::to_string(c.tab), 1);
    TapAndStep("SceneSelect/GameStartButton");
    EXPECT_EQ(Info().GameMode, c.mode) << "tab " << c.tab;
    EXPECT_EQ(Info().GameTime, c.time) << "tab " << c.tab;
    // The cast relies on the enum's values following the tab order, so tab 2 must store the value
    // 2.
    EXPECT_EQ(Info().GameModeSelect, static_cast<eGameModeSelect>(c.tab));
    EXPECT_EQ(Info().GameTimeLimitSec(), c.seconds);
    EXPECT_EQ(Info().Difficulty, eGameDifficulty::RANDOM);
  }
}

TEST_F(SceneSelectTest, ChoicesSurviveLeavingAndComingBackAndEntryIsSilent) {
  // Covers the entry made in SetUp(). Entering selects tabs just as a tap does, but must not play
  // the tap's sound.
  EXPECT_TRUE(TakeSounds().empty());
  TapAndStep("SceneSelect/Difficulty/Buttons2", 1);
  TapAndStep("SceneSelect/GameMode/Buttons1", 1);
  EXPECT_EQ(TakeSounds(), (Strings{"select", "select"})) << "one sound per tap, for the tab turned on";
  GoTo(eSceneType::TITLE);
  // Drops what the trip to the title played, so the next check hears only the return to this
  // screen.
  TakeSounds();
  GoTo(eSceneType::SELECT);
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(Selected("Difficulty"), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(Selected("GameMode"), (std::vector<bool>{false, true, false, false}));
}

TEST_F(SceneSelectTest, TappingTheSelectedTabKeepsItAndSounds) {
  // Tab 0 is selected already. Tapping it must not switch it off, which would leave the group
  // without a choice.
  TapAndStep("SceneSelect/GameMode/Buttons0", 1);
  EXPECT_EQ(Selected("GameMode"), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(TakeSounds(), Strings{"select"});
  TapAndStep("SceneSelect/GameStartButton");
  // Only the first sound is compared, since these steps go on into the game screen, which may play
  // sounds of its own.
  EXPECT_EQ(TakeSounds().front(), "decision");
}

TEST_F(SceneSelectTest, AModeOutsideTheTableStartsWithoutModeOrTime) {
  auto& scene = *dynamic_cast<game::SceneSelect*>(Manager().GetScene(eSceneType::SELECT));
  Info().GameModeSelect = eGameModeSelect::MIN_5;
  Info().GameTime = eGameTime::MIN_5;
  // The mode group has tabs 0 to 3, so no tap can produce 7 and the field is set directly. The two
  // five-minute values above are leftovers that show which fields the start resets and which it
  // leaves alone.
  scene.m_gameMode.LastSelectId = 7;
  TapAndStep("SceneSelect/GameStartButton");
  EXPECT_EQ(Info().GameMode, eGameMode::NONE);
  EXPECT_EQ(Info().GameTime, eGameTime::NONE);
  EXPECT_EQ(Info().GameModeSelect, eGameModeSelect::MIN_5) << "left as it was";
}

TEST_F(SceneSelectTest, TheBackButtonReturnsToTheTitle) {
  // The button lives under OverlayUI and not under the select screen, so leaving the screen does
  // not hide it by itself. That is why its state is checked again on the title.
  ASSERT_TRUE(Obj("OverlayUI/BackButton").ActiveInHierarchy());
  TakeSounds();
  TapAndStep("OverlayUI/BackButton");
  EXPECT_EQ(Manager().CurrentScene, eSceneType::TITLE);
  EXPECT_EQ(TakeSounds(), Strings{"cancel"});
  EXPECT_FALSE(Obj("OverlayUI/BackButton").ActiveInHierarchy()) << "the title hides it";
}

// The game row: each game's screen takes the GAME slot when started from here, and the one it replaced is gone.
class GameRowTest : public SceneSelectTest {
 protected:
  // False both for a screen that is hidden and for one that does not exist. Tests that need to
  // know a screen is gone also check Find() for null.
  bool Shown(const std::string& root) {
    engine::GameObject* o = world().Find(root);
    return o && o->ActiveInHierarchy();
  }
  std::string Note() { return Obj("SceneSelect/GameNote").GetComponent<engine::Text>()->text; }
};

// Every game of the table, from the second on and the first last, so that each pick replaces another game.
TEST_F(GameRowTest, EachGameTabStartsItsGameAndTheNextPickReplacesIt) {
  const auto games = GameTable::All();
  const auto& texts = *gamelib::InstanceHolder<concent::TextDatabase>::Instance();
  // Kept as a copy of the name, because the screen it belongs to is expected to be gone when the
  // name is looked up below.
  std::string previous = Manager().GetScene(eSceneType::GAME)->gameObject().Name();
  for (std::size_t n = 1; n <= games.size(); ++n) {
    // With three games, n runs 1, 2, 3 and the tabs come out as 1, 2, 0.
    const std::size_t tab = n % games.size();
    const concent::GameKind& kind = games[tab].kind;
    SCOPED_TRACE(std::string(kind.name));
    TapAndStep("SceneSelect/Game/Buttons" + std::to_string(tab), 1);
    EXPECT_EQ(Note(), texts.GetText(kind.noteKey));
    TapAndStep("SceneSelect/GameStartButton");
    // Compares addresses, not contents: the pick must be the table's own entry, and the new screen
    // must point to that same entry.
    EXPECT_EQ(Info().PickedGame, &kind);
    EXPECT_EQ(Manager().CurrentScene, eSceneType::GAME);
    auto* screen = dynamic_cast<game::GameScene*>(Manager().GetScene(eSceneType::GAME));
    // Stops the test here, as the lines below use the pointer.
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_gameKind, &kind);
    EXPECT_TRUE(screen->gameObject().ActiveInHierarchy());
    // The replaced screen must have left the world altogether; a merely hidden one would still be
    // found.
    EXPECT_EQ(world().Find(previous), nullptr);
    EXPECT_EQ(gamelib::InstanceHolder<game::HowToPlay>::Instance()->textKey, kind.helpKey);
    previous = screen->gameObject().Name();
    GoTo(eSceneType::SELECT);
    // The row has to remember the pick across the visit to the game, although the screen in the
    // slot was exchanged meanwhile.
    EXPECT_TRUE(Selected("Game")[tab]);
  }
}

TEST_F(GameRowTest, TheTitlesStartOpensTheCommandLinesGameWhateverTheRowPicked) {
  TapAndStep("SceneSelect/Game/Buttons2", 1);
  TapAndStep("SceneSelect/GameStartButton");
  ASSERT_TRUE(Shown("SceneGamePuzzle"));
  GoTo(eSceneType::TITLE);
  // This change comes from TITLE, and that puts the command line's game back in the slot. The one
  // further down comes from GAME itself and must leave the slot as it is.
  Manager().ChangeScene(eSceneType::GAME);
  Step(3);
  EXPECT_TRUE(Shown("SceneGameNumbrook"));
  EXPECT_EQ(world().Find("SceneGamePuzzle"), nullptr);
  // A retry keeps the game in play.
  Manager().ChangeScene(eSceneType::GAME);
  Step(3);
  EXPECT_TRUE(Shown("SceneGameNumbrook"));
}

TEST_F(GameRowTest, TheCommandLinesGameIsTheFirstPickAndStartingItKeepsItsScreen) {
  // SetUp() has already built an application without this option, so a new engine is needed before
  // building again.
  MakeEngine();
  app::layout::AppOptions options;
  options.game = "puzzle";
  Build(options);
  GoTo(eSceneType::SELECT);
  std::vector<bool> puzzleOnly(GameTable::All().size());
  // Find() points into the table's own storage, so the difference is the entry's index: a game in
  // third place gives 2. at() throws if the index falls outside the row.
  puzzleOnly.at(GameTable::Find("puzzle") - GameTable::All().data()) = true;
  EXPECT_EQ(Selected("Game"), puzzleOnly);
  EXPECT_EQ(Note(), "The puzzle takes its own choices: the board's size and what its pieces show.");
  // Remembered so that the last check can tell the same screen from a new one of the same game:
  // picking what is already in the slot must not rebuild it.
  game::Scene* built = Manager().GetScene(eSceneType::GAME);
  TapAndStep("SceneSelect/GameStartButton");
  EXPECT_TRUE(Shown("SceneGamePuzzle"));
  EXPECT_EQ(Manager().GetScene(eSceneType::GAME), built);
}

TEST_F(GameRowTest, TheKeyboardReachesTheGameTabs) {
  auto* navigator = world().Root().GetComponentInChildren<engine::FocusNavigator>();
  ASSERT_NE(navigator, nullptr);
  bool reached = false;
  // One reachable target directly under the game row is enough; the test does not ask for all of
  // its tabs.
  for (engine::PointerTarget* t : navigator->Reachable())
    reached = reached || t->gameObject().Parent() == world().Find("SceneSelect/Game");
  EXPECT_TRUE(reached);
}

}  // namespace
