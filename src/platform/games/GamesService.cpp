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

void GamesService::InitializeInstance(const PlayGamesClientConfiguration&) { configured_ = true; }

void GamesService::Activate() { activated_ = configured_; }

void GamesService::Authenticate(std::function<void(bool, const std::string&)> done) {
  StartRoutine(SignIn(std::move(done)));
}

engine::Routine GamesService::SignIn(std::function<void(bool, const std::string&)> done) {
  co_await engine::Seconds(kSignInSeconds);
  std::string failure = !activated_                                ? "the games service is not activated"
                        : failSignIn                               ? "sign-in refused by the deployment configuration"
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
  bool kept = authenticated_ && Store().Add(board, score, LocalTimeNow());
  if (!authenticated_) engine::Log::Warning("a score was reported while signed out of the games service");
  if (done) done(kept);
}

std::vector<ScoreStore::Entry> GamesService::BestScores() { return Store().Best(kScoresPerBoard); }

}  // namespace platform
