#include "app/layout/SelectLayout.h"

#include "app/layout/Style.h"
#include "app/layout/Widgets.h"
#include "engine/ui/Button.h"
#include "frame/scenes/SceneSelect.h"

namespace app::layout {

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kCardHeight = 340;

// A card with a heading above a row of tabs; `top` is the card's top edge on the canvas.
void BuildGroup(GameObject& root, const std::string& name, const std::string& heading,
                const std::vector<std::string>& labels, float top, game::TabSelector& group) {
  GameObject& card = MakeCard(root, name, heading, top, kCardHeight);
  MakeTabRow(card, name, labels,
             RectTransform::Box({0.5f, 0}, {0, 160}, {style::kCardWidth - 2 * style::kCardInset, 140}, {0.5f, 0}),
             group);
}

}  // namespace

game::SceneSelect& BuildSelect(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneSelect", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<game::SceneSelect>();
  BuildGroup(root, "Difficulty", "Difficulty", {"16P", "26P", "36P", "Random"}, 300, scene.m_difficulty);
  BuildGroup(root, "GameMode", "GameMode", {"1TIME", "1MIN", "3MIN", "5MIN"}, 700, scene.m_gameMode);
  scene.m_gameStartButton =
      &MakeButton(root, "GameStartButton", "Game Start",
                  RectTransform::Box({0.5f, 0}, {0, 1160}, {720, 180}, {0.5f, 0}), style::kButton, style::kHeadingSize);
  root.SetActive(false);
  return scene;
}

}  // namespace app::layout
