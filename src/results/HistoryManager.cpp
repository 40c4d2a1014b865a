#include "results/HistoryManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "library/InstanceHolder.h"
#include "platform/games/GamesService.h"
#include "services/GameSocial.h"
#include "shared/GameSharedInfo.h"

namespace concent {

using gamelib::InstanceHolder;

namespace {

const char* GameName(eGameKind game) {
  switch (game) {
    case eGameKind::QUIZ:
      return "quiz";
    case eGameKind::CARDS:
      return "cards";
    case eGameKind::PUZZLE:
      return "puzzle";
    case eGameKind::SHOOTER:
      return "shooter";
  }
  return "quiz";
}

}  // namespace

void HistoryManager::Awake() { InstanceHolder<HistoryManager>::SetInstance(this); }
void HistoryManager::OnDestroy() { InstanceHolder<HistoryManager>::ClearInstance(this); }

platform::PlayRound HistoryManager::RoundOf(eHistoryType type, const History& data, const RoundDetails& details) {
  auto* info = InstanceHolder<GameSharedInfo>::Instance();
  const eGameKind game = details.game.value_or(info ? info->PickedGame : eGameKind::QUIZ);
  platform::PlayRound round;
  round.game = GameName(game);
  round.mode = game == eGameKind::CARDS && info ? game::GameSocial::ChoicesName(info->GameModeSelect, info->Difficulty)
                                                : "NORMAL";
  round.historyType = static_cast<std::int32_t>(type);
  round.score = data.score;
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
  if (!games) {
    engine::Log::DeveloperWarning("a round finished without the games service; the play history does not keep it");
    if (details.done) details.done(platform::RoundOutcome{});
    return;
  }
  games->RecordRound(RoundOf(type, data, details), std::move(details.done));
}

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
