#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/SocialEnums.h"
#include "shared/GameEnums.h"
#include "shared/GameKind.h"

namespace game {

// The game's calls to the games service: which service is current, the leaderboard id of a game, mode and
// difficulty, the leaderboard screen (signing in first when needed) and score reports.
//
// Each game that reports scores has boards of its own, as its kind says: one for a game that ignores the
// mode-select choices (the quiz), one per difficulty and mode for one that plays by them (the cards). On Google
// Play Games their ids are the configured leaderboard id followed by the game's name and those choices
// ("numbrook_ranking.quiz", "numbrook_ranking.cards.EASY.MIN_1"); the configured id alone is the board every
// game shared before. Game Center keeps only boards per difficulty and mode, under the card game's older ids.
class GameSocial {
 public:
  // What a board holds; no game: the board every game shared before boards were per game.
  struct Board {
    const concent::GameKind* game = nullptr;
    std::optional<concent::eGameModeSelect> mode;
    std::optional<concent::eGameDifficulty> difficulty;
  };

  static gamelib::eSocialType CurrentSocial();
  static void SetCurrentSocial(gamelib::eSocialType type);

  static std::optional<std::string> GetRankingId(gamelib::eSocialType type, const concent::GameKind& game,
                                                 concent::eGameModeSelect mode, concent::eGameDifficulty difficulty);
  static std::optional<std::string> GetRankingIdGpg(const concent::GameKind& game, concent::eGameModeSelect mode,
                                                    concent::eGameDifficulty difficulty);
  // The card game's boards (Game Center has no others).
  static std::optional<std::string> GetRankingIdGameCenter(concent::eGameModeSelect mode,
                                                           concent::eGameDifficulty difficulty);
  // Every Google Play Games board of `games`, in the order a player moves through them.
  static std::vector<std::string> BoardsGpg(concent::GameKinds games);
  // What the Google Play Games board `rankingId` holds, or none when it is not one of the boards of `games`.
  static std::optional<Board> BoardOfGpg(const std::string& rankingId, concent::GameKinds games);

  // The difficulty and mode as a board id names them: "EASY.MIN_1".
  static std::string ChoicesName(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty);

  static gamelib::eLoginState Login(std::function<void(gamelib::eLoginState)> callback);
  // Opens the leaderboard on the board of the last score sent in this run, else on the board of the game
  // and choices picked on the mode-select screen.
  static void ShowLB();
  static void SendScore(const concent::GameKind& game, concent::eGameModeSelect mode,
                        concent::eGameDifficulty difficulty, std::int32_t score);

 private:
  struct State;
  static State& S();
};

}  // namespace game
