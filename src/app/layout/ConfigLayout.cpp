#include "app/layout/ConfigLayout.h"

#include "engine/core/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "frame/scenes/SceneConfig.h"
#include "frame/ui/DragScroll.h"
#include "frame/ui/Style.h"
#include "frame/ui/Widgets.h"

namespace app::layout {

using game::Localize;
using game::MakeCard;
using game::MakeLabel;
using game::MakePanel;
using game::MakeSwitch;
using game::MakeTabRow;
namespace style = game::style;

namespace {

using engine::GameObject;
using engine::RectTransform;

// The rows' height in the player and sound cards, and where a card's first row begins below its heading.
constexpr float kRowHeight = 110;
constexpr float kFirstRow = 130;
constexpr float kFieldInset = 28;

// The player's name, in a field as wide as the card so that sixteen full-width characters fit.
engine::TextField& BuildPlayerNameCard(GameObject& root) {
  GameObject& card = MakeCard(root, "Player", "CONFIG_PLAYER_TITLE", 470, 260);
  GameObject& face =
      MakePanel(card, "PlayerNameField",
                RectTransform::Box({0.5f, 0}, {0, kFirstRow}, {style::kCardInnerWidth, kRowHeight}, {0.5f, 0}),
                style::kBackground, style::kCorner);
  face.AddComponent<engine::Button>();
  auto& field = face.AddComponent<engine::TextField>();
  engine::Text& label = MakeLabel(face, "PlayerNameText", "",
                                  RectTransform::Box({0, 0.5f}, {kFieldInset, 0},
                                                     {style::kCardInnerWidth - 2 * kFieldInset, kRowHeight}, {0, 0.5f}),
                                  style::kBodySize, style::kText, engine::TextAlign::Left);
  label.style.wrap = false;
  field.label = &label;
  return field;
}

// One labelled switch row of the sound card; `y` is the row's top inside the card.
engine::Toggle& BuildSwitchRow(GameObject& card, const std::string& name, const std::string& labelKey, float y) {
  GameObject& row = card.AddChild(name + "Row");
  row.rect = RectTransform::Box({0.5f, 0}, {0, y}, {style::kCardInnerWidth, kRowHeight}, {0.5f, 0});
  Localize(MakeLabel(row, name + "Label", "", RectTransform::Box({0, 0.5f}, {0, 0}, {500, kRowHeight}, {0, 0.5f}),
                     style::kBodySize, style::kText, engine::TextAlign::Left),
           labelKey);
  return MakeSwitch(row, name, RectTransform::Box({1, 0.5f}, {0, 0}, {200, 100}, {1, 0.5f}));
}

void BuildCredit(GameObject& root) {
  GameObject& card = MakeCard(root, "Credit", "CONFIG_CREDIT_TITLE", 1140, 430);
  GameObject& view = card.AddChild("CreditView");
  view.rect = RectTransform::Box({0.5f, 0}, {0, kFirstRow}, {style::kCardInnerWidth, 290}, {0.5f, 0});
  view.AddComponent<engine::RectMask>();
  view.AddComponent<engine::Image>().color = engine::Color::Clear();  // catches the drags
  auto& scroll = view.AddComponent<game::DragScroll>();
  engine::Text& credit = MakeLabel(view, "Credit", "", RectTransform::Stretch(), style::kSmallSize, style::kMutedText,
                                   engine::TextAlign::Left);
  credit.style.valign = engine::TextVAlign::Top;
  // The credit text's own key is the same in both languages; this one has an English column too.
  Localize(credit, "CONFIG_CREDIT_TEXT");
  scroll.content = &credit;
}

}  // namespace

concent::SceneConfig& BuildConfig(GameObject& screens) {
  GameObject& root = MakePanel(screens, "SceneConfig", RectTransform::Stretch(), style::kBackground);
  auto& scene = root.AddComponent<concent::SceneConfig>();

  GameObject& language = MakeCard(root, "Lang", "CONFIG_LANG_TITLE", 180, 270);
  MakeTabRow(language, "Language", {"日本語", "English"},
             RectTransform::Box({0.5f, 0}, {0, kFirstRow}, {style::kCardInnerWidth, 120}, {0.5f, 0}), scene.m_language);
  scene.m_playerName = &BuildPlayerNameCard(root);

  GameObject& sound = MakeCard(root, "Sound", "CONFIG_SOUND_TITLE", 750, 370);
  scene.m_bgm = &BuildSwitchRow(sound, "Bgm", "CONFIG_BGM", kFirstRow);
  scene.m_se = &BuildSwitchRow(sound, "Se", "CONFIG_SE", kFirstRow + kRowHeight + 5);
  BuildCredit(root);

  root.SetActive(false);
  return scene;
}

}  // namespace app::layout
