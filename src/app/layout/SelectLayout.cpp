#include "app/layout/SelectLayout.h"

#include "app/layout/Style.h"
#include "app/layout/Widgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/ToggleButton.h"

namespace app::layout {

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kCardHeight = 340;

// A card with a heading above a row of tabs, all labels bound to text keys; `top` is the card's top edge.
void BuildGroup(GameObject& root, const std::string& name, const std::string& headingKey,
                const std::vector<std::string>& tabKeys, float top, game::TabSelector& group) {
  GameObject& card = MakeCard(root, name, headingKey, top, kCardHeight);
  MakeTabRow(card, name, std::vector<std::string>(tabKeys.size()),
             RectTransform::Box({0.5f, 0}, {0, 160}, {style::kCardWidth - 2 * style::kCardInset, 140}, {0.5f, 0}),
             group);
  for (std::size_t i = 0; i < tabKeys.size(); ++i) Localize(LabelOf(*group.m_buttons[i]), tabKeys[i]);
}

}  // namespace

// The cards start below the overlay's back button, which this screen shows at the top left.
game::SceneSelect& BuildSelect(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneSelect", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<game::SceneSelect>();
  BuildGroup(root, "Difficulty", "SELECT_DIFFICULTY_TITLE",
             {"SELECT_DIFFICULTY_p16", "SELECT_DIFFICULTY_p26", "SELECT_DIFFICULTY_p36", "SELECT_DIFFICULTY_RANDOM"},
             400, scene.m_difficulty);
  BuildGroup(root, "GameMode", "SELECT_MODE_TITLE",
             {"SELECT_MODE_NORMAL", "SELECT_MODE_1MIN", "SELECT_MODE_3MIN", "SELECT_MODE_5MIN"}, 780, scene.m_gameMode);
  scene.m_gameStartButton =
      &MakeButton(root, "GameStartButton", "", RectTransform::Box({0.5f, 0}, {0, 1220}, {720, 180}, {0.5f, 0}),
                  style::kButton, style::kHeadingSize);
  Localize(LabelOf(*scene.m_gameStartButton), "SELECT_GAME_START");
  scene.m_gameStartButton->firstFocus = true;  // Enter starts with the tabs as they are
  root.SetActive(false);
  return scene;
}

}  // namespace app::layout
