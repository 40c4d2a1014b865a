#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "frame/Scene.h"
#include "frame/ui/TabSelector.h"

namespace engine {
class TextField;
class Toggle;
}  // namespace engine
namespace game {
class ToggleButton;
}
namespace gamelib {
class Sound;
}

namespace concent {

// The settings screen: the text language, the player's name and the music and effect switches, each stored as
// it changes.
class SceneConfig : public game::Scene {
 public:
  game::TabSelector m_language;  // button 0 Japanese, button 1 English
  engine::Ref<engine::Toggle> m_bgm;
  engine::Ref<engine::Toggle> m_se;
  engine::Ref<engine::TextField> m_playerName;

  static constexpr engine::Color kChosenColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

  void Awake() override;
  engine::Routine Begin() override;
  engine::Routine End() override;

 private:
  void OnLanguageButton(game::ToggleButton& button);
  void OnBgmChanged(bool on);
  void OnSeChanged(bool on);
  void OnSwitch(bool on, const char* key, void (*apply)(gamelib::Sound&, bool));
  void SetUpPlayerName();
  void OnPlayerNameKept(const std::string& typed);
  static void GoBack();
  void SetUpToggle(engine::Toggle* toggle, const char* key, void (SceneConfig::*handler)(bool));

  bool m_initialized = false;
};

}  // namespace concent
