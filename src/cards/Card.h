/*
 * Holds a card's picture type, state and side, with references to the images that show them. The
 * layout code fills the references, Init then sets the type and picture, and the click and outcome
 * methods move state and side from there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Picture.h"
#include "library/ParticlePlayer.h"

namespace engine {
class Image;
}

namespace concent {

// One card of the matching board: which picture pair it belongs to, whether it is face up, and how far it
// has got towards being collected.
class Card : public engine::Component {
 public:
  enum class eState : std::int32_t { IDLE = 0, FLIP = 1, COLLECT = 2, INCOLLECT = 3, ERASE = 4 };
  enum class eFlipState : std::int32_t { FRONT = 0, BACK = 1 };
  enum class eFacialType : std::int32_t {
    NORMAL = 0,
    ANGRY = 1,
    SAD = 2,
    DAMAGE = 3,
    JOY = 4,
    QUESTION = 5,
    SURPRISE = 6,
    SPECIAL = 7,
    MAX = 8
  };

  // Set by the card template.
  engine::Ref<engine::Image> m_baseImage;
  engine::Ref<engine::Image> m_backImage;
  engine::Ref<engine::Image> m_frontImage;

  // Made by Init only if the object has an "effect_correct" descendant; Update skips it while
  // null.
  std::unique_ptr<gamelib::ParticlePlayer> correctEffect;
  std::int32_t CardType = 0;

  std::int32_t OpenCount() const { return m_openCount; }
  eState State() const { return m_eState; }
  eFlipState FlipState() const { return m_flipState; }
  engine::RectTransform& Trn() const;
  // True both for a matched card still in view (COLLECT) and for one whose images are hidden
  // (ERASE).
  bool IsCorrected() const { return m_eState == eState::COLLECT || m_eState == eState::ERASE; }
  bool IsFlipTarget() const { return !IsCorrected(); }

  void Init(std::int32_t cardType);
  void ChangeFacial(eFacialType type = eFacialType::NORMAL);
  void OnClick();
  void OnCollect();
  void OnErase();
  void OnIncollect();
  void OnBackFlip();
  void Update() override;

 private:
  void SetImageShown(const engine::Ref<engine::Image>& image, bool shown);

  eState m_eState = eState::FLIP;
  eFlipState m_flipState = eFlipState::BACK;
  std::vector<engine::PicturePtr> m_sprites;
  // Counts turns to the front made by clicks; going back or being collected does not lower it.
  std::int32_t m_openCount = 0;
};

}  // namespace concent
