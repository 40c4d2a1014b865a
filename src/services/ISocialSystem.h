#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/SocialEnums.h"

namespace gamelib {

// One online games service: its login state, login, the leaderboard screen and score reports.
class ISocialSystem {
 public:
  virtual ~ISocialSystem() = default;

  virtual eLoginState LoginState() const = 0;
  virtual void SetLoginState(eLoginState state) = 0;
  virtual eLoginState Login(std::function<void(eLoginState)> callback) = 0;
  virtual void ShowLB(const std::string& rankingId) = 0;
  virtual void SendScore(const std::string& rankingId, std::int32_t score, std::function<void(bool)> callback) = 0;
};

}  // namespace gamelib
