/*
 * Taps through the mode-select screen to check how the puzzle's side and face choices travel: from
 * a tapped button into the settings file, from there into the next run's Info(), and on to the
 * board the game scene builds. Each test starts on the select screen and has to pick the puzzle
 * before its choices can be tapped. Results are read from button colours, from the file itself and
 * from the finished board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTable.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Image.h"
#include "frame/AppFixture.h"
#include "frame/scenes/SceneSelect.h"
#include "puzzle/QuestionViewControllerSlidePazzle.h"
#include "shared/PrefKeys.h"

namespace {

using game::eSceneType;

// The puzzle's own choices on the mode-select screen.
class PuzzleSetupTest : public testing_support::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    OpenSelect();
  }
  void OpenSelect() {
    GoTo(eSceneType::SELECT);
    Step(30);
  }
  void PickGame(const std::string& name) {
    // Find points into the array behind All(), so the subtraction gives the entry's index, which
    // is also the number in its button's name.
    const auto index = app::GameTable::Find(name) - app::GameTable::All().data();
    TapAndStep("SceneSelect/Game/Buttons" + std::to_string(index));
  }
  bool Selected(const std::string& tab) {
    return Obj("SceneSelect/" + tab).GetComponent<engine::Image>()->color == game::SceneSelect::SELECT_COLOR;
  }
  bool Active(const std::string& query) { return Obj(query).ActiveInHierarchy(); }
  slide::QuestionViewControllerSlidePazzle& Board() {
    return *Obj("QuestionViewArea").GetComponent<slide::QuestionViewControllerSlidePazzle>();
  }
  // Each call opens the file anew, so the tests see what was really saved and not the running
  // engine's own values.
  engine::SettingsStore StoredSettings() const { return engine::SettingsStore(SettingsPath()); }
};

TEST_F(PuzzleSetupTest, ThePuzzlesChoicesTakeThePlaceOfDifficultyAndModeWhileItIsPicked) {
  EXPECT_TRUE(Active("SceneSelect/DifficultyCard"));
  EXPECT_FALSE(Active("SceneSelect/PuzzleSetup"));
  PickGame("puzzle");
  EXPECT_TRUE(Active("SceneSelect/PuzzleSetup"));
  EXPECT_FALSE(Active("SceneSelect/DifficultyCard"));
  EXPECT_FALSE(Active("SceneSelect/GameModeCard"));
  EXPECT_TRUE(Selected("PuzzleSide/Buttons0")) << "the standard 3 x 3 at first";
  EXPECT_TRUE(Selected("PuzzleFace/Buttons0"));
  EXPECT_FALSE(Selected("PuzzleSide/Buttons1"));
  PickGame("cards");
  EXPECT_FALSE(Active("SceneSelect/PuzzleSetup"));
  EXPECT_TRUE(Active("SceneSelect/DifficultyCard"));
  EXPECT_TRUE(Active("SceneSelect/GameModeCard"));
}

TEST_F(PuzzleSetupTest, TheChoiceBuildsTheNextBoardAndIsRememberedAcrossRuns) {
  PickGame("puzzle");
  // The buttons count up from side 3, so Buttons2 is side 5 and Buttons1 is side 4.
  TapAndStep("SceneSelect/PuzzleSide/Buttons2");
  TapAndStep("SceneSelect/PuzzleFace/Buttons2");
  EXPECT_TRUE(Selected("PuzzleSide/Buttons2"));
  EXPECT_FALSE(Selected("PuzzleSide/Buttons0"));
  EXPECT_EQ(StoredSettings().GetInt(concent::PrefKeys::PUZZLE_SIDE, 0), 5);
  EXPECT_EQ(StoredSettings().GetInt(concent::PrefKeys::PUZZLE_FACE, 0), 2);

  TapAndStep("SceneSelect/GameStartButton");
  // Board() dereferences its object at once, so Find has to come first in the condition. The loop
  // gives up after 120 frames, and the assertion below tells a ready board from a timeout.
  for (int i = 0; i < 120 && !(world().Find("QuestionViewArea") && Board().IsEnableTouch); ++i) Step();
  ASSERT_TRUE(Board().IsEnableTouch);
  EXPECT_EQ(Board().Columns(), 5);
  EXPECT_EQ(Board().Panels().size(), 25u);
  ASSERT_TRUE(Board().Picture());
  EXPECT_EQ(Board().Picture()->Name(), "puzzle numbers 5");

  Restart();
  EXPECT_EQ(Info().PuzzleSide, 5);
  EXPECT_EQ(Info().PuzzleFace, 2);
  OpenSelect();
  PickGame("puzzle");
  EXPECT_TRUE(Selected("PuzzleSide/Buttons2"));
  EXPECT_TRUE(Selected("PuzzleFace/Buttons2"));
}

// The command line's side is this run's only: the stored choice stays for the next run.
TEST_F(PuzzleSetupTest, TheCommandLinesSideIsPickedForTheRunWithoutBeingStored) {
  PickGame("puzzle");
  // Storing 5 first keeps the three cases apart: 4 can only come from the options, 5 from the file
  // and 3 from the default.
  TapAndStep("SceneSelect/PuzzleSide/Buttons2");
  MakeEngine();
  app::layout::AppOptions options;
  options.puzzleSide = 4;
  Build(options);
  EXPECT_EQ(Info().PuzzleSide, 4);
  OpenSelect();
  PickGame("puzzle");
  EXPECT_TRUE(Selected("PuzzleSide/Buttons1"));
  EXPECT_EQ(StoredSettings().GetInt(concent::PrefKeys::PUZZLE_SIDE, 0), 5);
}

// A stored side or face that is not one of the choices (an older or edited file) is the standard board.
TEST_F(PuzzleSetupTest, AStoredChoiceOutOfRangeReadsAsTheStandardBoard) {
  {
    // One value lies above the largest side, 5, and the other below the first face, 0. Both must
    // be saved before the restart reads them.
    engine::SettingsStore settings(SettingsPath());
    settings.SetInt(concent::PrefKeys::PUZZLE_SIDE, 9);
    settings.SetInt(concent::PrefKeys::PUZZLE_FACE, -1);
    ASSERT_TRUE(settings.Save());
  }
  Restart();
  EXPECT_EQ(Info().PuzzleSide, 3);
  EXPECT_EQ(Info().PuzzleFace, 0);
}

}  // namespace
