/*
 * Works out which leaderboard a round belongs to and passes logins, scores and the leaderboard
 * screen to the registered SocialManager. SendScore and ShowLB settle the board id first, then act
 * at once if the player is signed in, or from the login callback if not. The board of the last
 * score is kept in a shared state, where ShowLB looks first. The same state caches the id tables,
 * so the deployment configuration must be loaded before the first Google Play Games id is asked
 * for.
 */
#include "services/GameSocial.h"

#include "library/InstanceHolder.h"
#include "services/DeploymentConfig.h"
#include "services/SocialManager.h"
#include "shared/DifficultyFacts.h"
#include "shared/GameSharedInfo.h"
#include "shared/ModeFacts.h"

namespace game {

using gamelib::eLoginState;
using gamelib::eSocialType;

namespace {

// Does not check for NONE: callers leave out games without boards before building an id. Mode and
// difficulty are ignored unless the kind is PER_CHOICE, which is why AllBoards can pass empty ones
// for a single board.
std::string BoardId(const std::string& base, const concent::GameKind& game, concent::eGameModeSelect mode,
                    concent::eGameDifficulty difficulty) {
  std::string id = base + "." + std::string(game.name);
  if (game.boards == concent::eScoreBoards::PER_CHOICE) id += "." + GameSocial::ChoicesName(mode, difficulty);
  return id;
}

// Every board of `games` below `base`, in order, with what each holds.
std::vector<std::pair<std::string, GameSocial::Board>> AllBoards(const std::string& base, concent::GameKinds games) {
  std::vector<std::pair<std::string, GameSocial::Board>> boards;
  for (const concent::GameKind* game : games) {
    if (game->boards == concent::eScoreBoards::ONE)
      boards.push_back({BoardId(base, *game, {}, {}), {game, std::nullopt, std::nullopt}});
    // Games with no boards add nothing. Difficulty is the outer loop, so all modes of one
    // difficulty come before the next difficulty.
    if (game->boards != concent::eScoreBoards::PER_CHOICE) continue;
    for (const auto& difficulty : concent::kDifficultyFacts)
      for (const auto& mode : concent::kModeFacts)
        boards.push_back(
            {BoardId(base, *game, mode.mode, difficulty.difficulty), {game, mode.mode, difficulty.difficulty}});
  }
  return boards;
}

std::map<std::string, std::string> GameCenterIds() {
  // Keys join the two names without a dot, as in "EASYMIN_1", unlike ChoicesName.
  // GetRankingIdGameCenter must build its key the same way or it finds nothing.
  std::map<std::string, std::string> ids;
  for (const auto& difficulty : concent::kDifficultyFacts)
    for (const auto& mode : concent::kModeFacts)
      ids[std::string(difficulty.idName) + mode.idName] =
          std::string("concentration_") + difficulty.gameCenterName + "_" + mode.gameCenterName;
  return ids;
}

std::optional<std::string> Lookup(const std::map<std::string, std::string>& table, const std::string& key) {
  auto it = table.find(key);
  return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
}

gamelib::SocialManager* Manager() { return gamelib::InstanceHolder<gamelib::SocialManager>::Instance(); }

}  // namespace

struct GameSocial::State {
  eSocialType currentSocial = eSocialType::NONE;
  // Built the first time they are needed, then fixed for the run.
  std::optional<std::map<std::string, std::string>> gpgRankingIds;
  std::optional<std::map<std::string, std::string>> gamecenterRankingIds;
  std::string lastBoard;  // of the last score sent
};

GameSocial::State& GameSocial::S() {
  static State state;
  // Runs once, on the first call, and hands the registry a function that puts the state back to
  // its initial values: no service, no last board, and id tables to be built afresh.
  static bool tracked = (gamelib::InstanceRegistry::Track([] { state = {}; }), true);
  (void)tracked;
  return state;
}

eSocialType GameSocial::CurrentSocial() { return S().currentSocial; }
void GameSocial::SetCurrentSocial(eSocialType type) { S().currentSocial = type; }

std::optional<std::string> GameSocial::GetRankingId(eSocialType type, const concent::GameKind& game,
                                                    concent::eGameModeSelect mode,
                                                    concent::eGameDifficulty difficulty) {
  switch (type) {
    case eSocialType::GAMECENTER:
      // A game with a single board gets no id here, so its scores are not given the id of a card
      // board.
      return game.boards == concent::eScoreBoards::PER_CHOICE ? GetRankingIdGameCenter(mode, difficulty) : std::nullopt;
    case eSocialType::GOOGLEPLAYGAMES:
      return GetRankingIdGpg(game, mode, difficulty);
    default:
      return std::nullopt;
  }
}

namespace {

std::optional<std::string> GpgBase(std::optional<std::map<std::string, std::string>>& ids) {
  // The table has one entry, "0". The configured id is read when the table is first built, so
  // later changes to leaderboardId have no effect until the state is reset.
  if (!ids) ids = std::map<std::string, std::string>{{"0", gamelib::DeploymentConfig::Current().leaderboardId}};
  return Lookup(*ids, "0");
}

}  // namespace

std::optional<std::string> GameSocial::GetRankingIdGpg(const concent::GameKind& game, concent::eGameModeSelect mode,
                                                       concent::eGameDifficulty difficulty) {
  auto base = GpgBase(S().gpgRankingIds);
  if (!base || game.boards == concent::eScoreBoards::NONE) return std::nullopt;
  return BoardId(*base, game, mode, difficulty);
}

std::vector<std::string> GameSocial::BoardsGpg(concent::GameKinds games) {
  std::vector<std::string> ids;
  if (auto base = GpgBase(S().gpgRankingIds))
    for (auto& [id, board] : AllBoards(*base, games)) ids.push_back(id);
  return ids;
}

std::optional<GameSocial::Board> GameSocial::BoardOfGpg(const std::string& rankingId, concent::GameKinds games) {
  auto base = GpgBase(S().gpgRankingIds);
  if (!base) return std::nullopt;
  // An empty Board, with game null, means the shared board, while nullopt means no match. Callers
  // must test game before using it.
  if (rankingId == *base) return Board{};
  // Ids are rebuilt and compared rather than parsed, so the lookup follows BoardId without a
  // second copy of its format.
  for (auto& [id, board] : AllBoards(*base, games))
    if (id == rankingId) return board;
  return std::nullopt;
}

std::optional<std::string> GameSocial::GetRankingIdGameCenter(concent::eGameModeSelect mode,
                                                              concent::eGameDifficulty difficulty) {
  auto& ids = S().gamecenterRankingIds;
  if (!ids) ids = GameCenterIds();
  return Lookup(*ids,
                std::string(concent::DifficultyFacts::Of(difficulty).idName) + concent::ModeFacts::Of(mode).idName);
}

std::string GameSocial::ChoicesName(concent::eGameModeSelect mode, concent::eGameDifficulty difficulty) {
  return std::string(concent::DifficultyFacts::Of(difficulty).idName) + "." + concent::ModeFacts::Of(mode).idName;
}

eLoginState GameSocial::Login(std::function<void(eLoginState)> callback) {
  auto* manager = Manager();
  // Without a manager the callback is not called; the returned INVALID is the only answer.
  return manager ? manager->Login(CurrentSocial(), std::move(callback)) : eLoginState::INVALID;
}

void GameSocial::ShowLB() {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  // Settled before any login, so choices changed while the player signs in do not alter which
  // board opens.
  std::string board = S().lastBoard;
  if (auto* info = gamelib::InstanceHolder<concent::GameSharedInfo>::Instance();
      board.empty() && info && info->PickedGame)
    board = GetRankingId(type, *info->PickedGame, info->GameModeSelect, info->Difficulty).value_or("");
  if (manager->LoginState(type) == eLoginState::LOGIN) {
    manager->ShowLB(type, board);
    return;
  }
  manager->Login(type, [type, board](eLoginState state) {
    if (state != eLoginState::LOGIN) return;
    // Looked up again because the manager may be gone when the login answers.
    if (auto* m = Manager()) m->ShowLB(type, board);
  });
}

void GameSocial::SendScore(const concent::GameKind& game, concent::eGameModeSelect mode,
                           concent::eGameDifficulty difficulty, std::int32_t score) {
  auto* manager = Manager();
  if (!manager) return;
  eSocialType type = CurrentSocial();
  std::string rankingId = GetRankingId(type, game, mode, difficulty).value_or("");
  // A score without a board id leaves the previous board for ShowLB to open.
  if (!rankingId.empty()) S().lastBoard = rankingId;
  if (manager->LoginState(type) == eLoginState::LOGIN) {
    manager->SendScore(type, rankingId, score, [](bool) {});
    return;
  }
  // The service drops scores from a player who is not signed in: sign in first so the round is kept.
  manager->Login(type, [type, rankingId, score](eLoginState state) {
    if (state != eLoginState::LOGIN) return;
    if (auto* m = Manager()) m->SendScore(type, rankingId, score, [](bool) {});
  });
}

}  // namespace game
