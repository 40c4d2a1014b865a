#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Graphic;
class Image;
}  // namespace engine

namespace game {

// The footer bar: buttons to the title (0), mode select (1), leaderboard (2) and settings (3), on a base
// image whose colour slowly walks round the hues.
class UIFotter : public engine::Component {
 public:
  UIFotter(engine::Ref<engine::Image> baseImage, std::vector<engine::Ref<engine::Button>> buttons)
      : m_baseImage(std::move(baseImage)), m_buttons(std::move(buttons)) {}

  float m_colorSt = 0.0f;
  float m_colorEd = 1.0f;
  float colorH = 0.0f;

  void Awake() override;
  void Start() override;

  void Open();
  void Close();
  void OnFooterButton(int index);
  void AddColorSyncGraphic(engine::Ref<engine::Graphic> graphic) { graphics.push_back(std::move(graphic)); }
  void ClearColorSyncGraphic() { graphics.clear(); }
  void SetupUpdateColor();

 private:
  void StepColor();
  void ApplyColor();

  engine::Ref<engine::Image> m_baseImage;
  std::vector<engine::Ref<engine::Button>> m_buttons;
  std::vector<engine::Ref<engine::Graphic>> graphics;
};

}  // namespace game
