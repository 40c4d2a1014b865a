#include "platform/games/LeaderboardView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"

namespace platform {

namespace {

GamesService* Service() { return gamelib::InstanceHolder<GamesService>::Instance(); }

}  // namespace

void LeaderboardView::Start() {
  closeButton->OnClick()
      .Subscribe([](const engine::Unit&) {
        if (auto* service = Service()) service->CloseLeaderboardUI();
      })
      .AddTo(Owned());
  // Escape closes it like its button; the screen's back button below it is covered meanwhile.
  engine()
      .input()
      .KeyPressed()
      .Subscribe([](const engine::Key& key) {
        if (auto* service = Service(); key == engine::Key::Escape && service && service->LeaderboardShown())
          service->CloseLeaderboardUI();
      })
      .AddTo(Owned());
}

void LeaderboardView::LateUpdate() {
  GamesService* service = Service();
  bool shown = service && service->LeaderboardShown();
  if (shown && !panel->ActiveSelf()) {
    const auto best = service->BestScores();
    list->text = Describe(best);
    if (emptyNote) emptyNote->SetActive(best.empty());
  }
  panel->SetActive(shown);
}

std::string LeaderboardView::Describe(const std::vector<ScoreStore::Entry>& best) {
  std::string text;
  std::string board;
  int rank = 0;
  for (const auto& entry : best) {
    if (entry.board != board) {
      board = entry.board;
      rank = 0;
      text += (text.empty() ? "" : "\n") + board + "\n";
    }
    text += engine::Format("{0,2}.  {1,8}   {2}\n", ++rank, entry.score, entry.sentAt);
  }
  return text;
}

}  // namespace platform
