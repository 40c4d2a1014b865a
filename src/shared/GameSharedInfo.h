#pragma once

#include "engine/core/Component.h"
#include "engine/streams/Subject.h"
#include "shared/GameEnums.h"
#include "shared/GameKind.h"
#include "shared/PracticeSetup.h"

namespace concent {

// The run-wide choices made on the mode-select screen, and the display language.
class GameSharedInfo : public engine::Component {
 public:
  eGameDifficulty Difficulty = eGameDifficulty::EASY;
  eGameMode GameMode = eGameMode::NONE;
  eGameTime GameTime = eGameTime::NONE;
  eGameModeSelect GameModeSelect = eGameModeSelect::NORMAL;
  eGameDifficulty CurrentBoardDifficulty = eGameDifficulty::EASY;
  // The game the mode-select screen starts; the app sets it to the command line's game at start-up.
  const GameKind* PickedGame = nullptr;
  // The slide puzzle's board: its side (3 is the standard board) and the face on its pieces. The puzzle's part
  // of the mode-select screen loads the stored choice and the command line may give another side.
  std::int32_t PuzzleSide = 3;
  std::int32_t PuzzleFace = 0;
  // The quiz's practice set-up, and whether the quiz plays it instead of the standard round.
  PracticeSetup Practice{};
  bool PracticeOn = false;

  void Awake() override;

  // The stored language, or the device's when none is stored (English when the device's is unknown).
  int Lang() const;
  // Stores the language (Unknown is stored as "follow the device"), saves, and tells the labels.
  void SetLang(int language);
  // Raised after every language write; the text table relabels from it.
  engine::Subject<engine::Unit>& LanguageChanged() { return languageChanged_; }

  // Reads the practice choice from the settings; StorePractice writes it back and saves.
  void LoadPractice();
  void StorePractice();

  // Seconds of a time-limit game; 0 for a game without a limit.
  float GameTimeLimitSec() const;

 private:
  engine::Subject<engine::Unit> languageChanged_;
};

}  // namespace concent
