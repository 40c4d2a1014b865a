#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One question of a quiz round, as the player answered it.
struct QuizAnswer {
  std::int32_t left = 0;
  std::int32_t right = 0;
  std::int32_t shown = 0;  // the result on screen
  char op = '+';           // the operator the question was made with: + - * /
  char tapped = '+';       // the operator the player tapped
  bool correct = false;
  double seconds = 0;  // from the question on screen to the tap
};

// How a stage of the shooter ended.
struct ShooterOutcome {
  std::string stage;  // "1-1"
  bool cleared = false;
  std::int32_t castleHp = 0;
  std::int32_t enemies = 0;  // destroyed
};

// A finished (or abandoned) round as the play history keeps it. `score` is the game's own measure: right
// answers in the quiz, points in the cards, enemies destroyed in the shooter, moves in the puzzle, where
// fewer are better.
struct PlayRound {
  std::string game;  // quiz, cards, puzzle, shooter
  std::string mode;  // NORMAL, or the card game's difficulty and mode: EASY.MIN_1
  std::int32_t historyType = 0;
  std::int64_t score = 0;
  double seconds = 0;
  std::int64_t playedAtMs = 0;  // when it ended, milliseconds since 1970 UTC
  bool abandoned = false;       // left by the exit question
  bool fewerIsBetter = false;   // the best is the lowest score
  std::int32_t eraseCount = 0;
  std::int32_t missCount = 0;
  std::int32_t maxChain = 0;
  std::int32_t clearTimeSec = 0;
  // Filled by the store: the best score and the sum of the scores of the game and mode, this round included.
  std::int64_t highScore = 0;
  std::int64_t totalScore = 0;
  std::vector<QuizAnswer> answers;        // the quiz's
  std::optional<ShooterOutcome> shooter;  // the shooter's
  // The round's recording from its start, kept as its game and mode's replay when it is a new best.
  std::string replay;
};

// Whether a round is a best after `previousBest`: the first finished round of its game and mode is; an
// abandoned one, or one that only equals the best, is not.
inline bool IsNewBest(const PlayRound& round, const std::optional<std::int64_t>& previousBest) {
  if (round.abandoned) return false;
  if (!previousBest) return true;
  return round.fewerIsBetter ? round.score < *previousBest : round.score > *previousBest;
}

// What storing a round found: the best of its game and mode before it, from the rounds stored so far.
struct RoundOutcome {
  bool stored = false;
  bool bestKnown = false;                    // false when the history could not be read (locked)
  std::optional<std::int64_t> previousBest;  // none: the first finished round of the game and mode
  bool newBest = false;                      // beats the previous best (an equal score does not)
};

}  // namespace platform
