/*
 * Runs one card's state and shows it by switching its three images on and off. A click is checked
 * with the board, which has a say in whether a card may turn and is told about each card that
 * does; the other On... methods then set the outcome on the card.
 */
#include "cards/Card.h"

#include <cstdio>

#include "cards/SceneGameBoard.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "library/InstanceHolder.h"

namespace concent {

using gamelib::InstanceHolder;

engine::RectTransform& Card::Trn() const { return gameObject().rect; }

// Type 7 loads "card/card07". A picture that fails to load leaves the list empty, and the face
// then keeps the sprite it had.
void Card::Init(std::int32_t cardType) {
  CardType = cardType;
  if (auto* effect = gameObject().FindDescendant("effect_correct"))
    correctEffect = std::make_unique<gamelib::ParticlePlayer>(effect->GetComponent<engine::ParticleSystem>());
  char path[32];
  std::snprintf(path, sizeof path, "card/card%02d", static_cast<int>(cardType));
  m_sprites.clear();
  if (auto picture = engine().resources().LoadPicture(path)) m_sprites.push_back(picture);
  if (!m_sprites.empty()) ChangeFacial();
}

// Every facial type shows the set's first picture: the sets hold one picture each.
void Card::ChangeFacial(eFacialType) {
  if (auto* face = m_frontImage.Get(); face && !m_sprites.empty()) face->sprite = m_sprites.front();
}

void Card::OnClick() {
  auto* board = InstanceHolder<SceneGameBoard>::Instance();
  if (!board || !board->CanFlipCard() || m_flipState != eFlipState::BACK) return;
  // The side changes before the board hears of it, so the board sees a card already face up and a
  // second click is turned away.
  m_flipState = eFlipState::FRONT;
  SetImageShown(m_backImage, false);
  m_openCount += 1;
  board->OnFrontFlipCard(this);
}

void Card::OnCollect() {
  m_eState = eState::COLLECT;
  m_flipState = eFlipState::FRONT;
  ChangeFacial();
}

void Card::OnErase() {
  m_eState = eState::ERASE;
  m_flipState = eFlipState::FRONT;
  SetImageShown(m_backImage, false);
  SetImageShown(m_frontImage, false);
  SetImageShown(m_baseImage, false);
}

// Leaves the back image as it is: showing it again is left to OnBackFlip.
void Card::OnIncollect() {
  m_eState = eState::IDLE;
  m_flipState = eFlipState::BACK;
  ChangeFacial();
}

void Card::OnBackFlip() {
  m_eState = eState::IDLE;
  m_flipState = eFlipState::BACK;
  SetImageShown(m_backImage, true);
  ChangeFacial();
}

void Card::Update() {
  if (correctEffect) correctEffect->Update(engine().time());
}

void Card::SetImageShown(const engine::Ref<engine::Image>& image, bool shown) {
  if (auto* i = image.Get()) i->SetEnabled(shown);
}

}  // namespace concent
