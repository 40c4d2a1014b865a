#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "services/ISocialSystem.h"

namespace gamelib {

// Keeps one games service per kind and passes each call to the one named; a kind with none does nothing.
class SocialManager : public engine::Component {
 public:
  void Awake() override;

  eLoginState LoginState(eSocialType type) const;
  eLoginState Login(eSocialType type, std::function<void(eLoginState)> callback);
  void ShowLB(eSocialType type, const std::string& rankingId);
  void SendScore(eSocialType type, const std::string& rankingId, std::int32_t score,
                 std::function<void(bool)> callback);

 private:
  ISocialSystem* Find(eSocialType type) const;

  std::map<eSocialType, std::unique_ptr<ISocialSystem>> systems;
};

}  // namespace gamelib
