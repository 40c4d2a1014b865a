/*
 * Runs the mode-select screen: Begin connects three tab groups and the start button, and a newly
 * selected game tab updates the note, the practice row and the choice cards. Nothing is written to
 * GameSharedInfo by the tabs themselves; StartGame copies the selections there just before asking
 * for the GAME screen. enableSe keeps the tabs silent until Begin has set them up.
 */
#include "frame/scenes/SceneSelect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/SceneManager.h"
#include "frame/scenes/PracticePanel.h"
#include "frame/ui/OverlayUI.h"
#include "frame/ui/ToggleButton.h"
#include "library/InstanceHolder.h"
#include "shared/GameSharedInfo.h"
#include "shared/ModeFacts.h"
#include "sound/SoundUtil.h"
#include "text/UILocalizeText.h"

namespace game {

using gamelib::InstanceHolder;

engine::Routine SceneSelect::Begin() {
  if (auto* overlay = InstanceHolder<OverlayUI>::Instance()) {
    overlay->BackButtonAction = [] {
      if (auto* manager = InstanceHolder<SceneManager>::Required()) manager->ChangeScene(eSceneType::TITLE);
    };
    overlay->SetBackButtonVisible(true);
  }
  // Captures this rather than the flag's value, so the tabs set up silently here do play the sound
  // once enableSe turns true.
  auto style = [this](ToggleButton& tab) { StyleTab(tab, enableSe); };
  // Starting from LastSelectId brings back the player's earlier choice when the screen is entered
  // again.
  m_game.InitUI(m_game.LastSelectId, [this](ToggleButton& tab) {
    StyleTab(tab, enableSe);
    // The tab being turned off is only restyled; the one turned on decides what is shown.
    if (!tab.ToggleOn) return;
    ShowGameNote(tab.ButtonId);
    ShowChoices(tab.ButtonId);
  });
  m_difficulty.InitUI(m_difficulty.LastSelectId, style);
  m_gameMode.InitUI(m_gameMode.LastSelectId, style);
  if (engine::Button* start = m_gameStartButton.Get()) {
    start->OnClickAsObservable()
        .Subscribe([this](const engine::Unit&) {
          SoundUtil::PlaySe(gamelib::SE::decision);
          StartGame();
        })
        .AddTo(Disposer());
  }
  // Set last, so that setting up the groups above is silent.
  enableSe = true;
  co_return;
}

engine::Routine SceneSelect::End() {
  m_game.TermUI();
  m_difficulty.TermUI();
  m_gameMode.TermUI();
  // Closing also clears the back-key action that points at the panel, so it does not outlast this
  // screen.
  if (auto* practice = m_practice.Get()) practice->Close();
  enableSe = false;
  co_return;
}

void SceneSelect::StyleTab(ToggleButton& tab, bool sound) {
  auto* image = tab.gameObject().GetComponent<engine::Image>();
  if (!image) return;
  if (tab.ToggleOn) {
    image->color = SELECT_COLOR;
    if (sound) SoundUtil::PlaySe(gamelib::SE::select);
  } else {
    image->color = engine::Color::White();
  }
}

void SceneSelect::ShowGameNote(std::int32_t tab) {
  auto* note = m_gameNote.Get();
  const concent::GameKind* game = GameOfTab(tab);
  if (!note || !game) return;
  note->key = game->noteKey;
  note->UpdateText();
  if (auto* practice = m_practice.Get()) {
    practice->ShowFor(game);
    // The practice row and the note share one place, so exactly one of them is shown for the
    // picked game.
    note->gameObject().SetActive(!game->practice);
  }
}

void SceneSelect::ShowChoices(std::int32_t tab) {
  bool own = false;
  for (std::size_t i = 0; i < m_setups.size(); ++i) {
    // A tab counts as picked only if it has a set-up object. With tab 1 selected and m_setups[1]
    // set, that object shows and the shared cards hide; with m_setups[1] empty, own stays false
    // and the shared cards show.
    const bool picked = static_cast<std::int32_t>(i) == tab && m_setups[i];
    engine::SetShown(m_setups[i], picked);
    own = own || picked;
  }
  for (auto& card : m_sharedCards) engine::SetShown(card, !own);
}

const concent::GameKind* SceneSelect::GameOfTab(std::int32_t tab) const {
  // The sign is checked before the cast, since a negative tab would turn into a huge index.
  if (tab < 0 || tab >= static_cast<std::int32_t>(m_games.size())) return nullptr;
  return m_games[static_cast<std::size_t>(tab)];
}

void SceneSelect::StartGame() {
  // The choice must be stored before the change is requested, so that it is in place when the game
  // screen begins.
  if (auto* info = InstanceHolder<concent::GameSharedInfo>::Instance()) StoreChoice(*info);
  if (auto* manager = InstanceHolder<SceneManager>::Required()) manager->ChangeScene(eSceneType::GAME);
}

void SceneSelect::StoreChoice(concent::GameSharedInfo& info) const {
  info.Difficulty = static_cast<concent::eGameDifficulty>(m_difficulty.LastSelectId);
  // A tab without a game leaves the earlier pick standing.
  if (const concent::GameKind* game = GameOfTab(m_game.LastSelectId)) info.PickedGame = game;
  std::int32_t index = m_gameMode.LastSelectId;
  // One table row sets the mode and the time together, so the two always match; an index outside
  // the table sets both to NONE.
  if (index >= 0 && index < static_cast<std::int32_t>(concent::kModeFacts.size())) {
    const concent::ModeFacts& mode = concent::kModeFacts[static_cast<std::size_t>(index)];
    info.GameModeSelect = mode.mode;
    info.GameMode = mode.gameMode;
    info.GameTime = mode.time;
  } else {
    info.GameMode = concent::eGameMode::NONE;
    info.GameTime = concent::eGameTime::NONE;
  }
}

}  // namespace game
