/*
 * Cuts a text into characters and adds one to the label each time the interval has passed.
 * StartTalk sets up the run, Update advances it, and Skip jumps to its end.
 */
#include "library/TalkText.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"

namespace gamelib {

namespace {

// UTF-8 bytes after a character's first have the top bits 10. In C3 A9, C3 starts a character and
// A9 joins it.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> characters;
  for (char byte : text) {
    if (characters.empty() || !ContinuesCharacter(byte)) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

}  // namespace

void TalkText::Awake() {
  if (!m_dispText) m_dispText = gameObject().GetComponent<engine::Text>();
}

void TalkText::Start() {
  m_state = EState::Idle;
  m_textBuilder.clear();
}

void TalkText::StartTalk(const std::string& text, double updateInterval) {
  if (text.empty()) {
    m_state = EState::Idle;
    if (m_dispText) m_dispText->text.clear();
    return;
  }
  m_state = EState::Show;
  m_textBuilder.clear();
  m_targetTextIndex = 0;
  m_textCharas = SplitCharacters(text);
  if (m_dispText) m_dispText->text.clear();
  m_updateInterval = updateInterval;
  m_updateWait.Reset();
  m_updateWait.Add(updateInterval);  // the first character shows in the next frame
  // Update calls this without a check, and calling an empty std::function throws.
  if (!onTextUpdate) onTextUpdate = [] {};
}

void TalkText::Update() {
  if (m_state != EState::Show || !m_dispText) return;
  m_updateWait.Add(engine().time().deltaTime);
  if (!m_updateWait.Reached(m_updateInterval)) return;
  // Ending takes a step of its own: "ab" shows "a", then "ab", then turns Idle on the third.
  if (m_targetTextIndex < static_cast<int>(m_textCharas.size()))
    m_textBuilder += m_textCharas[m_targetTextIndex++];
  else
    m_state = EState::Idle;
  ShowBuilder();
  // Time beyond the interval is dropped, so at most one character appears per frame.
  m_updateWait.Reset();
  onTextUpdate();
}

void TalkText::Skip() {
  m_state = EState::Idle;
  m_textBuilder.clear();
  for (auto& character : m_textCharas) m_textBuilder += character;
  m_targetTextIndex = static_cast<int>(m_textCharas.size());
  ShowBuilder();
}

void TalkText::ShowBuilder() {
  if (m_dispText) m_dispText->text = m_textBuilder;
}

}  // namespace gamelib
