/*
 * Draws the leaderboard panel from what GamesService holds and turns taps and Escape into calls on
 * that service. LateUpdate asks the service whether the leaderboard is shown; while it is, Show
 * picks the board and rebuilds the list if something it depends on has changed. The shown board is
 * kept in the service, so the arrows only set it there and a later LateUpdate draws it.
 */
#include "platform/games/LeaderboardView.h"

#include <algorithm>
#include <set>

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

// An unset button is skipped, so a layout may leave it out.
void OnClick(engine::Ref<engine::Button>& button, std::function<void()> action, engine::SubscriptionCollection& owned) {
  if (engine::Button* b = button.Get())
    b->OnClick().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }).AddTo(owned);
}

}  // namespace

void LeaderboardView::Start() {
  OnClick(
      closeButton,
      [] {
        if (auto* service = Service()) service->CloseLeaderboardUI();
      },
      Owned());
  OnClick(
      previousButton, [this] { Move(-1); }, Owned());
  OnClick(
      nextButton, [this] { Move(1); }, Owned());
  // Escape closes it like its button; the screen's back button below it is covered meanwhile.
  engine()
      .input()
      .KeyPressed()
      .Subscribe([](const engine::Key& key) {
        // The subscription hears keys while the panel is hidden too, so Escape acts only when the
        // leaderboard is shown.
        if (auto* service = Service(); key == engine::Key::Escape && service && service->LeaderboardShown())
          service->CloseLeaderboardUI();
      })
      .AddTo(Owned());
}

void LeaderboardView::LateUpdate() {
  GamesService* service = Service();
  bool shown = service && service->LeaderboardShown();
  if (shown) Show(*service);
  // Hiding forgets the drawing, so the next opening fills the list again even for the same board.
  drawn_ = drawn_ && shown;
  panel->SetActive(shown);
}

void LeaderboardView::Show(GamesService& service) {
  const std::vector<std::string> boards = Boards(service.Scores(), service.ShownBoard());
  // With no board asked for, the first in order becomes the service's choice, which gives Move a
  // place to start from.
  if (service.ShownBoard().empty() && !boards.empty()) service.SetShownBoard(boards.front());
  const std::string& board = service.ShownBoard();
  // The title follows the language on its own; the rest changes only with the board and what was read.
  if (boardTitle) {
    if (std::string title = titleOf ? titleOf(board) : board; title != boardTitle->text) boardTitle->text = title;
  }
  // The notes and arrows below depend on these same values, so they can be skipped together with
  // the list.
  if (drawn_ && drawnBoard_ == board && drawnRead_ == service.ScoresRead() && drawnBusy_ == service.StoreBusy()) return;
  drawn_ = true;
  drawnBoard_ = board;
  drawnRead_ = service.ScoresRead();
  drawnBusy_ = service.StoreBusy();
  list->text = Describe(service.Scores(), board);
  // While the store is busy an empty list may only mean that nothing was read, so the note waits.
  if (emptyNote) emptyNote->SetActive(list->text.empty() && !service.StoreBusy());
  if (busyNote) busyNote->SetActive(service.StoreBusy());
  for (auto* arrow : {previousButton.Get(), nextButton.Get()})
    if (arrow) arrow->gameObject().SetActive(boards.size() > 1);
}

void LeaderboardView::Move(int step) {
  GamesService* service = Service();
  if (!service) return;
  const std::vector<std::string> boards = Boards(service->Scores(), service->ShownBoard());
  if (boards.empty()) return;
  auto at = std::find(boards.begin(), boards.end(), service->ShownBoard()) - boards.begin();
  const auto count = static_cast<std::ptrdiff_t>(boards.size());
  // In C++ the remainder keeps the sign of the left side, hence the added count. With 3 boards,
  // back from 0 gives -1, then 2; forward from 2 gives 0.
  service->SetShownBoard(boards[static_cast<std::size_t>(((at + step) % count + count) % count)]);
}

std::vector<std::string> LeaderboardView::Boards(const std::vector<ScoreStore::Entry>& scores,
                                                 const std::string& asked) const {
  std::set<std::string> wanted;
  for (const auto& entry : scores) wanted.insert(entry.board);
  if (!asked.empty()) wanted.insert(asked);
  std::vector<std::string> boards;
  // erase both tests and removes, so no board is listed twice and the set keeps just the unlisted
  // ones, sorted by id. Order b, a with boards a, b, c gives b, a, c.
  for (const std::string& board : boardOrder)
    if (wanted.erase(board)) boards.push_back(board);
  boards.insert(boards.end(), wanted.begin(), wanted.end());
  return boards;
}

std::string LeaderboardView::Describe(const std::vector<ScoreStore::Entry>& scores, const std::string& board) {
  std::string text;
  int rank = 0;
  // Nothing is sorted here: ranks count the board's rows in the order given, so the scores must
  // come best first. Equal scores get different ranks.
  for (const auto& entry : scores)
    if (entry.board == board)
      text += entry.player.empty()
                  ? engine::Format("{0,2}.  {1,8}   {2}\n", ++rank, entry.score, entry.sentAt)
                  : engine::Format("{0,2}.  {1,8}   {2}   {3}\n", ++rank, entry.score, entry.player, entry.sentAt);
  return text;
}

}  // namespace platform
