#pragma once

#include "services/ISocialSystem.h"

namespace gamelib {

// The Google Play Games service behind the games-service interface.
class SocialGooglePlayGameService : public ISocialSystem {
 public:
  SocialGooglePlayGameService();

  eLoginState LoginState() const override { return loginState_; }
  void SetLoginState(eLoginState state) override { loginState_ = state; }
  // Starts signing in and answers INVALID at once; the callback gets the state once sign-in ends.
  eLoginState Login(std::function<void(eLoginState)> callback) override;
  // Opens the service's leaderboard screen on the board `rankingId` (empty: one with scores); the player
  // moves to the others from there.
  void ShowLB(const std::string& rankingId) override;
  void SendScore(const std::string& rankingId, std::int32_t score, std::function<void(bool)> callback) override;

 private:
  eLoginState loginState_ = eLoginState::INVALID;
};

}  // namespace gamelib
