#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "services/SocialEnums.h"
#include "shared/GameEnums.h"

namespace game {

// The game's calls to the games service: which service is current, the leaderboard id of a mode and
// difficulty, the leaderboard screen (signing in first when needed) and score reports.
class GameSocial {
 public:
  static gamelib::eSocialType CurrentSocial();
  static void SetCurrentSocial(gamelib::eSocialType type);

  static std::optional<std::string> GetRankingId(gamelib::eSocialType type, concent::eGameModeSelect mode,
                                                 concent::eGameDifficulty difficulty);
  static std::optional<std::string> GetRankingIdGpg(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty);
  static std::optional<std::string> GetRankingIdGameCenter(concent::eGameModeSelect mode,
                                                           concent::eGameDifficulty difficulty);

  static gamelib::eLoginState Login(std::function<void(gamelib::eLoginState)> callback);
  static void ShowLB();
  static void SendScore(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty, std::int32_t score);

 private:
  struct State;
  static State& S();
};

}  // namespace game
