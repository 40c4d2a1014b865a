#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The statistics of one game and mode, as the play history adds them up.
struct ModeStats {
  struct Operator {
    char op = '+';
    std::int64_t asked = 0;
    std::int64_t correct = 0;
    double meanSeconds = 0;
  };
  struct Missed {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t shown = 0;
    char op = '+';
    std::int64_t misses = 0;
  };
  struct Stage {
    std::string stage;
    std::int64_t played = 0;
    std::int64_t cleared = 0;
    std::optional<double> bestSeconds;
  };

  std::string game;
  std::string mode;
  std::int64_t rounds = 0;  // finished
  std::int64_t abandoned = 0;
  bool fewerIsBetter = false;  // the best is the lowest score
  double secondsPlayed = 0;    // abandoned rounds too
  std::optional<std::int64_t> best;
  std::optional<double> averageLast10;
  std::vector<std::int64_t> lastScores;  // up to 50, oldest first
  std::int64_t bestChain = 0;            // the cards
  double missesPerRound = 0;             // the cards
  std::optional<double> bestSeconds;     // the puzzle: the fastest finished round
  std::vector<Operator> operators;       // the quiz, by the question's operator
  std::vector<Missed> missedMost;        // the quiz, most missed first
  std::vector<Stage> stages;             // the shooter, by stage
  bool replayKept = false;               // the best round's replay is kept and can be watched
};

}  // namespace platform
