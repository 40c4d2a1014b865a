#include "app/layout/SelectLayout.h"

#include "app/GameTable.h"
#include "app/layout/PracticeLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frame/scenes/SceneSelect.h"
#include "frame/ui/Style.h"
#include "frame/ui/ToggleButton.h"
#include "frame/ui/Widgets.h"
#include "shared/DifficultyFacts.h"
#include "shared/ModeFacts.h"
#include "text/UILocalizeText.h"

namespace app::layout {

using game::LabelOf;
using game::Localize;
using game::MakeButton;
using game::MakeChoiceCard;
using game::MakeLabel;
using game::MakePanel;
namespace style = game::style;

namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr float kCardHeight = 280;
constexpr float kCardStep = kCardHeight + 20;
constexpr float kFirstCard = 390;

// The tab labels of a choice, one per row of its table.
template <typename Facts, std::size_t N>
std::vector<std::string> LabelKeys(const std::array<Facts, N>& table) {
  std::vector<std::string> keys;
  for (const Facts& row : table) keys.emplace_back(row.labelKey);
  return keys;
}

// The card of the game tabs, one per game of the table, in its order.
void BuildGameRow(GameObject& root, game::SceneSelect& scene) {
  std::vector<std::string> labelKeys;
  for (const concent::GameKind* game : GameTable::Kinds()) {
    scene.m_games.push_back(game);
    labelKeys.emplace_back(game->labelKey);
  }
  MakeChoiceCard(root, "Game", "SELECT_GAME_TITLE", labelKeys, kFirstCard, kCardHeight, scene.m_game);
}

// The choices every game may use, and the choices of its own of each game that has them, which take their place
// while that game is picked.
void BuildChoices(GameObject& root, game::SceneSelect& scene) {
  scene.m_sharedCards = {
      &MakeChoiceCard(root, "Difficulty", "SELECT_DIFFICULTY_TITLE", LabelKeys(concent::kDifficultyFacts),
                      kFirstCard + kCardStep, kCardHeight, scene.m_difficulty),
      &MakeChoiceCard(root, "GameMode", "SELECT_MODE_TITLE", LabelKeys(concent::kModeFacts), kFirstCard + 2 * kCardStep,
                      kCardHeight, scene.m_gameMode)};
  for (const GameEntry& game : GameTable::All()) {
    GameObject* setup =
        game.buildSetup ? &game.buildSetup(root, kFirstCard + kCardStep, kCardStep, kCardHeight) : nullptr;
    if (setup) setup->SetActive(false);
    scene.m_setups.emplace_back(setup);
  }
}

// The line under the tabs saying which choices the picked game uses; the screen sets its text key.
void BuildGameNote(GameObject& root, game::SceneSelect& scene) {
  engine::Text& note =
      MakeLabel(root, "GameNote", "",
                RectTransform::Box({0.5f, 0}, {0, kFirstCard + 3 * kCardStep}, {style::kCardWidth, 100}, {0.5f, 0}),
                style::kSmallSize, style::kText);
  note.style.valign = engine::TextVAlign::Top;
  // The first game's note until the screen begins and shows the picked one.
  Localize(note, std::string(scene.m_games.front()->noteKey));
  scene.m_gameNote = note.gameObject().GetComponent<concent::UILocalizeText>();
}

}  // namespace

// The cards start below the overlay's back button, which this screen shows at the top left.
game::SceneSelect& BuildSelect(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneSelect", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<game::SceneSelect>();
  BuildGameRow(root, scene);
  BuildChoices(root, scene);
  BuildGameNote(root, scene);
  BuildPracticeRow(root, scene, kFirstCard + 3 * kCardStep);
  scene.m_gameStartButton =
      &MakeButton(root, "GameStartButton", "", RectTransform::Box({0.5f, 0}, {0, 1400}, {720, 150}, {0.5f, 0}),
                  style::kButton, style::kHeadingSize);
  Localize(LabelOf(*scene.m_gameStartButton), "SELECT_GAME_START");
  scene.m_gameStartButton->firstFocus = true;  // Enter starts with the tabs as they are
  BuildPracticePanel(root, scene);
  root.SetActive(false);
  return scene;
}

}  // namespace app::layout
