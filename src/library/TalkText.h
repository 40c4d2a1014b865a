#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ElapsedTime.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace gamelib {

// A typewriter label: shows a text one character at a time, a fixed time apart.
class TalkText : public engine::Component {
 public:
  enum class EState { Idle = 0, Show = 1 };

  engine::Ref<engine::Text> m_dispText;
  // Run after every step of a talk, the one that ends it included; a skip does not run it.
  std::function<void()> onTextUpdate;

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartTalk(const std::string& text, double updateInterval);
  // Shows the whole text at once.
  void Skip();
  EState State() const { return m_state; }

 private:
  void ShowBuilder();

  EState m_state = EState::Idle;
  // One entry per character, each the UTF-8 bytes of that character, so a label never shows half of one.
  std::vector<std::string> m_textCharas;
  std::string m_textBuilder;
  double m_updateInterval = 0;       // seconds per character
  engine::ElapsedTime m_updateWait;  // gathered towards the next one
  int m_targetTextIndex = 0;
};

}  // namespace gamelib
