#include "platform/games/GamesService.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "library/InstanceHolder.h"

namespace platform {

namespace {

std::string LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

void GamesService::Awake() { gamelib::InstanceHolder<GamesService>::SetInstance(this); }

void GamesService::Update() {
  if (!worker_) return;
  // Settled again after each delivery, as a result may post the next job (a score sent meanwhile).
  while (settleEachFrame && worker_->Settle()) worker_->Deliver();
  worker_->Deliver();
}

void GamesService::OnDestroy() {
  if (!worker_) return;
  closing_ = true;
  // What runs now finishes first, so the last attempt below stores each waiting score once; with nothing
  // to store, no lock is waited for.
  worker_->Finish(pending_.empty() ? std::chrono::milliseconds(0) : kExitWait);
  if (!pending_.empty()) {
    Sync(false);
    worker_->Finish(kExitWait);
  }
  worker_.reset();
  if (pending_.empty()) return;
  engine::Log::Error("the games service could not store " + std::to_string(pending_.size()) +
                     " score(s) before exit; they are lost");
  engine().services().FailExit();
}

void GamesService::InitializeInstance(const PlayGamesClientConfiguration&) { configured_ = true; }

void GamesService::Activate() { activated_ = configured_; }

void GamesService::Authenticate(std::function<void(bool, const std::string&)> done) {
  StartRoutine(SignIn(std::move(done)));
}

engine::Routine GamesService::SignIn(std::function<void(bool, const std::string&)> done) {
  co_await engine::Seconds(kSignInSeconds);
  std::string failure = !activated_                               ? "the games service is not activated"
                        : failSignIn                              ? "sign-in refused by the deployment configuration"
                        : !engine().services().NetworkReachable() ? "the network is unreachable"
                                                                  : "";
  authenticated_ = authenticated_ || failure.empty();
  if (!failure.empty()) engine::Log::Warning("games service sign-in failed: " + failure);
  if (done) done(failure.empty(), failure.empty() ? "signed in" : failure);
}

void GamesService::ShowLeaderboardUI(const std::string& board) {
  leaderboardShown_ = true;
  shownBoard_ = board;
  Refresh();
}

void GamesService::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
  if (!authenticated_) {
    engine::Log::DeveloperWarning("a score was reported while signed out of the games service");
    if (done) done(false);
    return;
  }
  pending_.push_back({{board, score, LocalTimeNow()}, std::move(done)});
  Refresh();
}

void GamesService::Refresh() { Sync(true); }

StoreWorker& GamesService::Worker() {
  if (!worker_)
    worker_ = std::make_unique<StoreWorker>(databasePath.empty() ? ScoreStore::DefaultPath() : databasePath,
                                            busyMilliseconds);
  return *worker_;
}

void GamesService::Sync(bool read) {
  if (syncing_) {
    syncAgain_ = true;
    return;
  }
  syncing_ = true;
  std::vector<ScoreStore::Entry> batch;
  for (const Waiting& waiting : pending_) batch.push_back(waiting.entry);
  Worker().Post([this, batch = std::move(batch), read](ScoreStore& store) -> StoreWorker::Result {
    Synced synced;
    while (synced.stored < batch.size()) {
      const ScoreStore::Entry& next = batch[synced.stored];
      if (!store.Add(next.board, next.score, next.sentAt)) break;
      ++synced.stored;
    }
    // After a failed write the read would only wait for the same lock again.
    if (read && synced.stored == batch.size()) synced.best = store.Best(kScoresPerBoard);
    return [this, sent = batch.size(), synced = std::move(synced)] { OnSynced(sent, synced); };
  });
}

void GamesService::OnSynced(std::size_t sent, const Synced& synced) {
  // Taken out first: a callback may report the next score at once.
  std::vector<std::pair<std::function<void(bool)>, bool>> outcomes;
  for (std::size_t i = 0; i < sent; ++i) {
    Waiting& waiting = pending_[i];
    if (waiting.done) outcomes.emplace_back(std::exchange(waiting.done, nullptr), i < synced.stored);
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(synced.stored));
  if (synced.stored < sent)
    engine::Log::Warning("the games service keeps " + std::to_string(pending_.size()) + " score(s) to store later");
  storeBusy_ = !synced.best;
  if (synced.best) {
    scores_ = *synced.best;
    ++scoresRead_;
  }
  syncing_ = false;
  if (std::exchange(syncAgain_, false) && !closing_) Sync(true);
  for (auto& [done, stored] : outcomes) done(stored);
}

}  // namespace platform
