/*
 * Turns a finished or abandoned round into a platform::PlayRound and hands it to the games service
 * for the play history. Callers go through Record, which finds the registered manager; AddHistory
 * then builds the round, logs it, ends the recording and passes the round on from the recorder's
 * callback. Results come back through callbacks, and a request to read or clear the history
 * without a service is answered at once.
 */
#include "results/HistoryManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "frame/RoundRecorder.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"

namespace concent {

using gamelib::InstanceHolder;

void HistoryManager::Awake() { InstanceHolder<HistoryManager>::SetInstance(this); }
void HistoryManager::OnDestroy() { InstanceHolder<HistoryManager>::ClearInstance(this); }

platform::PlayRound HistoryManager::RoundOf(eHistoryType type, const History& data, const RoundDetails& details) {
  auto* info = InstanceHolder<GameSharedInfo>::Instance();
  // The caller's game wins over the picked one; with neither, the name stays empty and AddHistory
  // does not keep the round.
  const GameKind* game = details.game ? details.game : info ? info->PickedGame : nullptr;
  platform::PlayRound round;
  round.game = game ? std::string(game->name) : "";
  round.fewerIsBetter = game && game->fewerIsBetter;
  const bool perChoice = game && game->boards == eScoreBoards::PER_CHOICE && info;
  // An explicit mode wins, such as a practice round's; otherwise a game with boards per choice is
  // named by its mode and difficulty, and the rest share NORMAL.
  round.mode = !details.mode.empty() ? details.mode
               : perChoice           ? game::GameSocial::ChoicesName(info->GameModeSelect, info->Difficulty)
                                     : "NORMAL";
  round.historyType = static_cast<std::int32_t>(type);
  round.score = data.score;
  // Falls back to the whole seconds of clearTimeSec when the caller gave no exact time.
  round.seconds = details.seconds.value_or(data.clearTimeSec);
  round.abandoned = details.abandoned;
  round.eraseCount = data.eraseCount;
  round.missCount = data.missCount;
  round.maxChain = data.maxChain;
  round.clearTimeSec = data.clearTimeSec;
  round.answers = details.answers;
  round.shooter = details.shooter;
  return round;
}

void HistoryManager::AddHistory(eHistoryType type, const History& data, RoundDetails details) {
  auto* games = InstanceHolder<platform::GamesService>::Instance();
  platform::PlayRound round = RoundOf(type, data, details);
  // Every game's outcome in one line: what a replay must end on, whichever game it plays.
  engine::Log::InfoFormat("round: {0} {1} score {2} seconds {3}{4}", round.game, round.mode, round.score, round.seconds,
                          round.abandoned ? " abandoned" : "");
  if (!games || round.game.empty()) {
    engine::Log::DeveloperWarning(
        "a round finished without the games service or a game; the play history does not keep it");
    // The recording is taken on this path too, with no callback, and the caller still gets an
    // outcome, an empty one.
    game::RoundRecorder::TakeRound(round.game, round.mode, nullptr);
    if (details.done) details.done(platform::RoundOutcome{});
    return;
  }
  // The recording ends with the round either way; only a finished one can be a best to keep.
  const std::string game = round.game, mode = round.mode;  // before the round moves into the callback
  game::RoundRecorder::TakeRound(
      game, mode, [round = std::move(round), done = std::move(details.done)](std::string replay) mutable {
        if (!round.abandoned) round.replay = std::move(replay);
        // Looked up afresh instead of capturing `games`, so if the service is gone when the
        // callback runs, `done` still gets an empty outcome.
        if (auto* service = InstanceHolder<platform::GamesService>::Instance())
          service->RecordRound(std::move(round), std::move(done));
        else if (done)
          done(platform::RoundOutcome{});
      });
}

// Without a registered manager the round is dropped and `done` is not called.
void HistoryManager::Record(eHistoryType type, const History& data, RoundDetails details) {
  if (auto* manager = InstanceHolder<HistoryManager>::Instance()) manager->AddHistory(type, data, std::move(details));
}

void HistoryManager::ReadStats(std::function<void(const std::optional<std::vector<platform::ModeStats>>&)> done) {
  if (auto* games = InstanceHolder<platform::GamesService>::Instance())
    games->ReadHistory(std::move(done));
  else if (done)
    done(std::nullopt);
}

void HistoryManager::ResetHistory(std::function<void(bool)> done) {
  if (auto* games = InstanceHolder<platform::GamesService>::Instance())
    games->ClearHistory(std::move(done));
  else if (done)
    done(false);
}

}  // namespace concent
