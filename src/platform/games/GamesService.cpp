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

void GamesService::OnDestroy() {
  if (pending_.empty() || StorePending()) return;
  engine::Log::Error("the games service could not store " + std::to_string(pending_.size()) +
                     " score(s) before exit; they are lost");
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

ScoreStore& GamesService::Store() {
  if (!store_) store_ = std::make_unique<ScoreStore>(databasePath.empty() ? ScoreStore::DefaultPath() : databasePath);
  return *store_;
}

void GamesService::ReportScore(std::int64_t score, const std::string& board, std::function<void(bool)> done) {
  if (!authenticated_) {
    engine::Log::DeveloperWarning("a score was reported while signed out of the games service");
    if (done) done(false);
    return;
  }
  pending_.push_back({board, score, LocalTimeNow()});
  bool stored = StorePending();
  if (!stored)
    engine::Log::Warning("the games service keeps " + std::to_string(pending_.size()) + " score(s) to store later");
  if (done) done(stored);
}

bool GamesService::StorePending() {
  while (!pending_.empty()) {
    const ScoreStore::Entry& next = pending_.front();
    if (!Store().Add(next.board, next.score, next.sentAt)) return false;
    pending_.pop_front();
  }
  return true;
}

std::vector<ScoreStore::Entry> GamesService::BestScores() {
  StorePending();
  return Store().Best(kScoresPerBoard);
}

}  // namespace platform
